"""Expands the SVG templates of pictures/ into one SVG document for each picture. README.md describes the language."""

import builtins
import math
import re
import types

from manifest import ASSETS

SHARED = ("palette", "paint")  # what these define is known in every template without a prefix
EXPRESSION = re.compile(r"\{((?:[^{}]|\{[^{}]*\})+)\}")  # may hold an f-string's braces


def is_markup(line):
    return line.lstrip().startswith(("<", "{"))


def is_unfinished(line):
    if line.lstrip().startswith("#"):
        return False
    if is_markup(line):
        tags = EXPRESSION.sub("", line)
        return "{" in tags or tags.rfind("<") > tags.rfind(">")
    return sum(map(line.count, "([{")) > sum(map(line.count, ")]}"))


def to_python(template):
    """Turns each line of markup into a call that emits it. Lines keep their numbers, for the sake of tracebacks."""
    code, open_blocks = [], []
    lines = iter(template.splitlines())
    for line in lines:
        joined = 0
        while is_unfinished(line):
            line += " " + next(lines).strip()
            joined += 1
        text = line.strip()
        if text and not text.startswith("#"):
            indent = len(line) - len(line.lstrip())
            open_blocks = [block for block in open_blocks if block < indent]
            margin = " " * len(open_blocks)
            if is_markup(text):
                parts = EXPRESSION.split(text)
                text = "_emit(" + ", ".join(f"({p})" if i % 2 else repr(p) for i, p in enumerate(parts)) + ")"
            elif text.endswith(":"):
                open_blocks.append(indent)
            text = margin + text
        code += [text] + [""] * joined
    return "\n".join(code)


class Studio(dict):
    """Holds the loaded templates and draws pictures. As a mapping, it gives a picture's markup by its constant."""

    def __init__(self, pictures):
        super().__init__()
        self.pictures = {picture.constant: picture for picture in pictures}
        self.markup = []
        self.definitions = {}
        self.names = {**vars(builtins), **vars(math), "pow": pow, "_emit": self.emit, "define": self.define}
        paths = sorted((ASSETS / "pictures").glob("*.svgt"), key=lambda path: (*SHARED, path.stem).index(path.stem))
        for path in paths:
            self.load(path)

    def load(self, path):
        module = types.ModuleType(path.stem)
        scope = vars(module)
        scope["__builtins__"] = self.names
        exec(compile(to_python(path.read_text("utf-8")), str(path), "exec"), scope)
        for name, value in scope.items():
            if isinstance(value, types.FunctionType) and value.__globals__ is scope:
                scope[name] = self.collecting(value)
        self.names[path.stem] = module
        if path.stem in SHARED:
            self.names.update({name: value for name, value in scope.items() if not name.startswith("_")})

    def collecting(self, function):
        def draw(*args, **kwargs):
            outer, self.markup = self.markup, []
            result = function(*args, **kwargs)
            inner, self.markup = self.markup, outer
            return "\n".join(inner) if result is None else result

        return draw

    def emit(self, *parts):
        self.markup.append("".join(str(round(part, 4) if isinstance(part, float) else part) for part in parts))

    def define(self, element):
        """Puts a gradient, filter, mask or the like among the picture's definitions, once, and refers to it."""
        return f"url(#d{self.definitions.setdefault(element, len(self.definitions))})"

    def __missing__(self, constant):
        return eval(self.pictures[constant].drawing, {"__builtins__": self.names}, self)

    def document(self, picture, scale=1):
        self.definitions = {}
        self.names.update(W=picture.width, H=picture.height)
        body = self[picture.constant]
        definitions = [re.sub(r"<\w+", rf'\g<0> id="d{i}"', text, count=1) for text, i in self.definitions.items()]
        return svg(picture.width, picture.height, "\n".join(["<defs>", *definitions, "</defs>", body]), scale)


def svg(width, height, body, scale=1):
    """A document of width x height units, rendered at `scale` pixels a unit."""
    size = f'width="{width}" height="{height}"'
    if scale != 1:
        size = f'width="{width * scale}" height="{height * scale}" viewBox="0 0 {width} {height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n{body}\n</svg>\n'

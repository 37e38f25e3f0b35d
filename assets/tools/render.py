"""Renders SVG documents through the rasterise tool, keeping each result under a digest of what it was made from."""

import hashlib
import os
import subprocess
import sys
from pathlib import Path

from manifest import ASSETS


class Renderer:
    def __init__(self, build):
        self.tool = build / "rasterise"
        self.cache = build / "asset-cache"
        self.cache.mkdir(exist_ok=True)
        self.recipe = b"".join((ASSETS / "tools" / name).read_bytes() for name in ("Rasterise.cpp", "fonts.conf"))

    def render(self, documents, banded=()):
        """Takes {name: SVG text} and gives {name: image file}. A name that ends in .jpg gives a JPEG, and a PNG whose
        name is among `banded` is compressed in bands that a decoder can inflate side by side."""
        images, jobs = {}, {}
        for name, document in documents.items():
            options = ["--banded"] if name in banded else []
            digest = hashlib.sha256(self.recipe + " ".join(options).encode() + document.encode()).hexdigest()[:20]
            image = images[name] = self.cache / (digest + (Path(name).suffix or ".png"))
            if not image.exists():
                jobs[image] = (options, self.cache / (Path(name.replace("/", "_")).stem + ".svg"))
                jobs[image][1].write_text(document, "utf-8")
        arguments = [path for image, (options, source) in jobs.items() for path in (*options, source, image)]
        environment = {**os.environ, "FONTCONFIG_FILE": str(ASSETS / "tools" / "fonts.conf")}
        if jobs and subprocess.run([self.tool, *arguments], env=environment, check=False).returncode != 0:
            sys.exit(1)
        return images

    def keep_only(self, images):
        for path in set(self.cache.iterdir()) - set(images):
            path.unlink()

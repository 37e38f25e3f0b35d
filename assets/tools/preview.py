#!/usr/bin/env python3
"""Lays pictures out on contact sheets, each under its constant."""

import argparse
import re
import shutil
from pathlib import Path

import manifest
from render import Renderer
from templates import Studio, svg

SHEET_WIDTH = 1600
SHEET_HEIGHT = 1100
GAP = 10
LABEL_HEIGHT = 16
LABEL_LETTER_WIDTH = 5.2


def rows_of(pictures, zoom):
    """Yields (height, [(x, picture)]) for each row."""
    row, x, height = [], GAP, 0
    for picture in pictures:
        width = max(picture.width * zoom, len(picture.constant) * LABEL_LETTER_WIDTH)
        if row and x + width > SHEET_WIDTH:
            yield height, row
            row, x, height = [], GAP, 0
        row.append((x, picture))
        x += round(width) + GAP
        height = max(height, round(picture.height * zoom) + LABEL_HEIGHT + GAP)
    yield height, row


def sheets(pictures, images, zoom, ground):
    def sheet():
        return svg(SHEET_WIDTH, y, f'<rect width="100%" height="100%" fill="{ground}"/>' + "".join(cells))

    cells, y = [], GAP
    for height, row in rows_of(pictures, zoom):
        if cells and y + height > SHEET_HEIGHT:
            yield sheet()
            cells, y = [], GAP
        for x, picture in row:
            cells.append(
                f'<text x="{x}" y="{y + 11}" font-family="Roboto Condensed" font-size="11" fill="#fff" opacity=".7">'
                f'{picture.constant}</text><image x="{x}" y="{y + LABEL_HEIGHT}" width="{picture.width * zoom}" '
                f'height="{picture.height * zoom}" href="{images[picture.name].name}"/>'
            )
        y += height
    yield sheet()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="", help="a regular expression for slot, constant or drawing")
    parser.add_argument("--build", type=Path, default=manifest.ASSETS.parent / "build")
    parser.add_argument("--out", type=Path, help="a folder; by default contact-sheets in the build folder")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--ground", default="#4a0d18")
    options = parser.parse_args()

    pictures, _ = manifest.read()
    studio = Studio(pictures)
    chosen = [p for p in pictures if any(re.search(options.pattern, text) for text in (p.name, p.constant, p.drawing))]
    renderer = Renderer(options.build)
    images = renderer.render({picture.name: studio.document(picture) for picture in chosen})
    pages = sheets(chosen, images, options.zoom, options.ground)

    out = options.out or options.build / "contact-sheets"
    out.mkdir(parents=True, exist_ok=True)
    for stale in out.glob("sheet-*.png"):
        stale.unlink()
    for name, image in renderer.render({f"sheet-{n}.png": page for n, page in enumerate(pages, 1)}).items():
        print(shutil.copy(image, out / name))


if __name__ == "__main__":
    main()

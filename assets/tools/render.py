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

    def render(self, documents):
        """Takes {name: SVG text} and gives {name: image file}. A name that ends in .jpg gives a JPEG."""
        images, jobs = {}, {}
        for name, document in documents.items():
            digest = hashlib.sha256(self.recipe + document.encode()).hexdigest()[:20]
            image = images[name] = self.cache / (digest + (Path(name).suffix or ".png"))
            if not image.exists():
                jobs[image] = self.cache / (Path(name.replace("/", "_")).stem + ".svg")
                jobs[image].write_text(document, "utf-8")
        arguments = [path for image, source in jobs.items() for path in (source, image)]
        environment = {**os.environ, "FONTCONFIG_FILE": str(ASSETS / "tools" / "fonts.conf")}
        if jobs and subprocess.run([self.tool, *arguments], env=environment, check=False).returncode != 0:
            sys.exit(1)
        return images

    def keep_only(self, images):
        for path in set(self.cache.iterdir()) - set(images):
            path.unlink()

"""pack.py BUILD TABLE: draws every picture, and writes BUILD/assets/data, BUILD/assets/img and the packs' table."""

import sys
from itertools import accumulate
from pathlib import Path

import manifest
from render import Renderer
from templates import Studio, svg

SIGNATURE_SHIFT = 7  # added to bytes 1 to 3 of each stored picture


def stored(image):
    return image[:1] + bytes((byte + SIGNATURE_SHIFT) % 256 for byte in image[1:4]) + image[4:]


def table(packs):
    def numbers(values):
        return ", ".join(map(str, values))

    def starts(sizes):
        return list(accumulate(sizes, initial=0))[:-1]

    lengths = [[len(picture) for picture in pack] for pack in packs]
    first_pictures = numbers(starts(map(len, packs)))
    length_rows = ",\n    ".join(numbers(row) for row in lengths)
    offset_rows = ",\n    ".join(numbers(starts(row)) for row in lengths)
    count = sum(map(len, packs))
    return f"""// Generated with the picture packs.
#pragma once

#include <array>
#include <cstdint>

namespace packs {{
inline constexpr int SignatureShift = {SIGNATURE_SHIFT};
inline constexpr std::array<std::int32_t, {len(packs)}> FirstPicture{{{first_pictures}}};
inline constexpr std::array<std::int32_t, {count}> Lengths{{
    {length_rows}}};
inline constexpr std::array<std::int32_t, {count}> Offsets{{
    {offset_rows}}};
}}  // namespace packs
"""


def main(build, table_path):
    pictures, _ = manifest.read()
    studio = Studio(pictures)
    documents = {slot: svg(1, 1, "") for pack in manifest.PACKS for slot in pack}
    documents.update({picture.name: studio.document(picture) for picture in pictures})
    renderer = Renderer(build)
    images = renderer.render(documents)
    renderer.keep_only(images.values())

    packs = [[stored(images[slot].read_bytes()) for slot in pack] for pack in manifest.PACKS]
    for number, pack in enumerate(packs):
        manifest.write_if_changed(build / f"assets/data/data{number}.txt", b"".join(pack))
    for name, image in images.items():
        if name.startswith("img/"):
            manifest.write_if_changed(build / "assets" / name, image.read_bytes())
    manifest.write_if_changed(table_path, table(packs))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))

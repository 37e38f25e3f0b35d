"""pack.py BUILD TABLE: draws every picture, and writes BUILD/assets/data, BUILD/assets/img and the packs' table.

Each picture is drawn twice from its one drawing: at its size, and at twice its width and height for screens that are
stretched, into the same packs and files under BUILD/assets/2x/."""

import sys
from itertools import accumulate
from pathlib import Path

import manifest
from render import Renderer
from templates import Studio, svg

SIGNATURE_SHIFT = 7  # added to bytes 1 to 3 of each stored picture
DOUBLED = "2x/"  # the folder of the set drawn at twice the size
SETS = {"": 1, DOUBLED: 2}  # folder, and pixels a point


def stored(image):
    return image[:1] + bytes((byte + SIGNATURE_SHIFT) % 256 for byte in image[1:4]) + image[4:]


def table(sets, sizes, files):
    def numbers(values):
        return ", ".join(map(str, values))

    def starts(lengths):
        return list(accumulate(lengths, initial=0))[:-1]

    def rows(packs, of):
        return ",\n    ".join(numbers(of([len(picture) for picture in pack])) for pack in packs)

    small = sets[""]
    file_rows = ",\n    ".join(f'{{"{picture.name}", {picture.width}, {picture.height}}}' for picture in files)
    first_pictures = numbers(starts(map(len, small)))
    count = sum(map(len, small))

    def array(name, values, kind="std::int32_t"):
        return f"inline constexpr std::array<{kind}, {count}> {name}{{\n    {values}}};"

    def sides(axis):
        return ",\n    ".join(numbers(size[axis] for size in pack) for pack in sizes)

    def lengths_and_offsets(prefix, packs):
        return "\n".join((array(f"{prefix}Lengths", rows(packs, list)), array(f"{prefix}Offsets", rows(packs, starts))))

    return f"""// Generated with the picture packs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace packs {{
inline constexpr int SignatureShift = {SIGNATURE_SHIFT};
inline constexpr std::array<std::int32_t, {len(small)}> FirstPicture{{{first_pictures}}};
{lengths_and_offsets("", small)}
// The same slots in the set drawn at twice the size.
{lengths_and_offsets("Doubled", sets[DOUBLED])}
// Of each picture in points, which is its size in pixels in the first set.
{array("Widths", sides(0), "std::int16_t")}
{array("Heights", sides(1), "std::int16_t")}

/// A picture that is a file of its own, in both sets, with its size in points.
struct File {{
  std::string_view name;
  std::int16_t width;
  std::int16_t height;
}};
inline constexpr std::array<File, {len(files)}> Files{{{{
    {file_rows}}}}};
}}  // namespace packs
"""


def main(build, table_path):
    pictures, _ = manifest.read()
    studio = Studio(pictures)
    sizes = {slot: (1, 1) for pack in manifest.PACKS for slot in pack}
    sizes.update({picture.name: (picture.width, picture.height) for picture in pictures})
    documents = {}
    for folder, scale in SETS.items():
        documents.update({folder + slot: svg(1, 1, "", scale) for pack in manifest.PACKS for slot in pack})
        documents.update({folder + picture.name: studio.document(picture, scale) for picture in pictures})
    renderer = Renderer(build)
    images = renderer.render(documents, banded={name for name in documents if name.startswith(DOUBLED)})
    renderer.keep_only(images.values())

    files = [picture for picture in pictures if picture.name.startswith("img/")]
    sets = {}
    for folder in SETS:
        sets[folder] = [[stored(images[folder + slot].read_bytes()) for slot in pack] for pack in manifest.PACKS]
        for number, pack in enumerate(sets[folder]):
            manifest.write_if_changed(build / f"assets/{folder}data/data{number}.txt", b"".join(pack))
        for picture in files:
            manifest.write_if_changed(build / "assets" / folder / picture.name, images[folder + picture.name].read_bytes())
    sizes_by_pack = [[sizes[slot] for slot in pack] for pack in manifest.PACKS]
    manifest.write_if_changed(table_path, table(sets, sizes_by_pack, files))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))

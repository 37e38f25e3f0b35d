"""Reads manifest.txt. Run as a program, it writes the header that names every picture and sound."""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent
PACK_SIZES = (34, 26, 43, 50, 54, 93, 51, 29, 8, 22)
PACKS = [[f"data_{pack}_{index}" for index in range(size)] for pack, size in enumerate(PACK_SIZES)]

PICTURE_ROW = re.compile(
    r"(data_\d_\d+|img/\w+\.(?:png|jpg)) +([A-Z]\w*) +(\d+)x(\d+) +(?:\[(\d+(?:,\d+){3})\] +)?(.+)"
)
SOUND_ROW = re.compile(r"(sound/\w+\.mp3) +([A-Z]\w*)")


@dataclass(frozen=True)
class Picture:
    name: str
    constant: str
    width: int
    height: int
    centre: str | None
    drawing: str


@dataclass(frozen=True)
class Sound:
    name: str
    constant: str


def read():
    """The pictures and the sounds, in the manifest's order."""
    pictures, sounds = [], []
    for number, line in enumerate((ASSETS / "manifest.txt").read_text("utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if row := PICTURE_ROW.fullmatch(line):
            rows, entry = pictures, Picture(row[1], row[2], int(row[3]), int(row[4]), row[5], row[6])
        elif row := SOUND_ROW.fullmatch(line):
            rows, entry = sounds, Sound(row[1], row[2])
        else:
            sys.exit(f"manifest.txt:{number}: neither a picture nor a sound")
        if any(entry.name == other.name or entry.constant == other.constant for other in rows):
            sys.exit(f"manifest.txt:{number}: {entry.name} or {entry.constant} is listed twice")
        if entry.name.startswith("data_") and not any(entry.name in pack for pack in PACKS):
            sys.exit(f"manifest.txt:{number}: the packs have no slot {entry.name}")
        rows.append(entry)
    return pictures, sounds


def write_if_changed(path, content):
    """Leaves an unchanged file's time alone, so that nothing that depends on it is rebuilt."""
    data = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def header(pictures, sounds):
    def fields(row):
        centre = getattr(row, "centre", None)
        return f'"{row.name}"' + (f", {{{centre}}}" if centre else "")

    def constants(kind, rows):
        return "\n".join(f"inline constexpr {kind} {row.constant}{{{fields(row)}}};" for row in rows)

    files = [f"data/data{pack}.txt" for pack in range(len(PACKS))] + ["Particles/WinBurst.json"]
    files += [row.name for row in pictures + sounds if "/" in row.name]

    return f"""// Generated from assets/manifest.txt.
#pragma once

#include "AssetTypes.h"

namespace picture {{
{constants("Picture", pictures)}
}}  // namespace picture

namespace sound {{
{constants("Sound", sounds)}
}}  // namespace sound

/// Every file that the client reads from the assets path.
inline constexpr std::string_view AssetFiles[] = {{{", ".join(f'"{file}"' for file in files)}}};
"""


if __name__ == "__main__":
    write_if_changed(Path(sys.argv[1]), header(*read()))

#!/usr/bin/env python3
"""Draws every sprite of data/sprites with ImageMagick (Debian package imagemagick): crops, coins, store and
tab icons, the field and its objects, and the interface's nine-slice panels with their border table
slices.json. Running it again writes the same files, byte for byte. At the end it names every sprite that
data/catalogue.json asks for and the folder lacks.

    tools/make-sprites.py [OUTPUT_FOLDER]    (default: data/sprites next to this script)
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder in the work tree
sys.path.insert(0, str(Path(__file__).resolve().parent))

from art import coins, crops, icons, panels, scenery, tabs  # noqa: E402


def named_sprites(value):
    """Every sprite the catalogue names: each `icon` and every entry of each `sprites` list."""
    if isinstance(value, dict):
        for key, member in value.items():
            if key == "icon" and isinstance(member, str) and member:
                yield member
            elif key == "sprites" and isinstance(member, list):
                yield from (name for name in member if isinstance(name, str))
            else:
                yield from named_sprites(member)
    elif isinstance(value, list):
        for member in value:
            yield from named_sprites(member)


def report_missing(catalogue, folder):
    """Names the catalogue's sprites that have no picture, so that a new store gets its icon."""
    names = set(named_sprites(json.loads(catalogue.read_text())))
    for name in sorted(names):
        if not (folder / f"{name}.png").exists():
            print(f"make-sprites: {catalogue.name} names the sprite {name}, which has no picture", file=sys.stderr)


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    for family in (crops, coins, icons, tabs, scenery, panels):
        family.draw(folder)
    count = len(list(folder.glob("*.png")))
    print(f"make-sprites: wrote {count} sprites to {folder}", file=sys.stderr)
    report_missing(root / "data" / "catalogue.json", folder)


if __name__ == "__main__":
    main()

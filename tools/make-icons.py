#!/usr/bin/env python3
"""Draws the browser page's home-screen icons with the game's own art (tools/art, ImageMagick): a carrot and
a turnip on a field of sky and soil, in a square with room for the round and rounded masks phones cut.
Running it again writes the same files, byte for byte.

    tools/make-icons.py OUTPUT_FOLDER    (writes icon-192.png and icon-512.png)
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder in the work tree
sys.path.insert(0, str(Path(__file__).resolve().parent))

from art import crops  # noqa: E402
from art.palette import SKY, SOIL  # noqa: E402
from art.picture import Picture  # noqa: E402

GRID = 64  # the icon is drawn on a 64 x 64 grid and written at each size


def icon(size):
    picture = Picture(size, size, unit=size / GRID, outline_width=1.2, background=SKY)
    picture.rectangle(-2, 44, GRID + 2, GRID + 2, SOIL, outline=False)
    # What a mask may cut stays empty: the crops keep to the middle four fifths.
    crops.place(picture, "Carrot", 25, 32, 40, rotate=-12)
    crops.place(picture, "GreenTurnip", 41, 36, 26, rotate=10)
    return picture


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        icon(size).save(folder, f"icon-{size}")


if __name__ == "__main__":
    main()

"""A picture drawn as an ImageMagick vector script (MVG) and written as a PNG with an alpha channel.

Shapes are given in the picture's own design grid; `unit` scales that grid, outlines included, to the file's
pixels, so that a crop drawn on a 32-pixel grid comes out three times as large with outlines three times as
thick. The PNG carries no time stamps or other chunks that change from run to run, and its pixels are
deflated at zlib's best level, which makes the page's download smaller.
"""

import shutil
import struct
import subprocess
import zlib
from pathlib import Path

from art.palette import OUTLINE

FONT = Path("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")  # Debian package fonts-ipafont-gothic


def convert_program():
    """ImageMagick's convert, or a clear stop when it is missing."""
    program = shutil.which("convert")
    if not program:
        raise SystemExit("make-sprites: ImageMagick's convert is missing (apt-get install imagemagick)")
    return program


def points(coordinates):
    return " ".join(f"{x:g},{y:g}" for x, y in coordinates)


class Picture:
    def __init__(self, width, height, unit=1.0, outline_width=5.0, background="none", outline=OUTLINE):
        self.outline = outline
        self.width = width
        self.height = height
        self.unit = unit
        self.outline_width = outline_width
        self.background = background
        self.defs = []
        self.ops = []

    # --- the style: flat fills inside one dark outline ---

    def _paint(self, fill, outline):
        if outline is False:
            return f"fill '{fill}' stroke none"
        width = self.outline_width if outline is True else outline
        return f"fill '{fill}' stroke '{self.outline}' stroke-width {width:g} stroke-linejoin round"

    def circle(self, cx, cy, r, fill, outline=True):
        self.ops.append(f"{self._paint(fill, outline)} circle {cx:g},{cy:g} {cx:g},{cy - r:g}")

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, angle=0):
        shape = f"ellipse 0,0 {rx:g},{ry:g} 0,360"
        self.ops.append(
            f"push graphic-context translate {cx:g},{cy:g} rotate {angle:g} {self._paint(fill, outline)} "
            f"{shape} pop graphic-context"
        )

    def polygon(self, coordinates, fill, outline=True):
        self.ops.append(f"{self._paint(fill, outline)} polygon {points(coordinates)}")

    def path(self, data, fill, outline=True):
        self.ops.append(f"{self._paint(fill, outline)} path '{data}'")

    def rectangle(self, x0, y0, x1, y1, fill, outline=True, radius=0):
        if radius:
            shape = f"roundrectangle {x0:g},{y0:g} {x1:g},{y1:g} {radius:g},{radius:g}"
        else:
            shape = f"rectangle {x0:g},{y0:g} {x1:g},{y1:g}"
        self.ops.append(f"{self._paint(fill, outline)} {shape}")

    def line(self, coordinates, colour=None, width=None):
        colour = self.outline if colour is None else colour
        width = self.outline_width if width is None else width
        self.ops.append(
            f"fill none stroke '{colour}' stroke-width {width:g} stroke-linecap round stroke-linejoin round "
            f"polyline {points(coordinates)}"
        )

    def arc(self, cx, cy, r, start, end, colour=None, width=None):
        colour = self.outline if colour is None else colour
        width = self.outline_width if width is None else width
        self.ops.append(
            f"fill none stroke '{colour}' stroke-width {width:g} stroke-linecap round "
            f"arc {cx - r:g},{cy - r:g} {cx + r:g},{cy + r:g} {start:g},{end:g}"
        )

    def shine(self, cx, cy, rx, ry, angle=-30, alpha="80"):
        """The soft highlight every round thing has at its upper left."""
        self.ellipse(cx, cy, rx, ry, f"#ffffff{alpha}", outline=False, angle=angle)

    def text(self, x, y, words, size, fill="#ffffff", outline=True):
        """Words centred on x with their baseline at y, in IPA P Gothic."""
        self.ops.append(
            f"font '{FONT}' font-size {size:g} text-anchor middle {self._paint(fill, outline)} "
            f"text {x:g},{y:g} '{words}'"
        )

    # --- fills that are not one colour ---

    def bands(self, name, colours, x0, y0, x1, y1):
        """Defines a fill `url(#name)` of equal bands from top to bottom for a shape whose box (in grid units)
        this is. ImageMagick lays a pattern from the top left of the shape it fills, in the file's pixels
        whatever the grid's scale, so the bands are measured from 0 in pixels."""
        width, height = (x1 - x0) * self.unit, (y1 - y0) * self.unit
        step = height / len(colours)
        rows = " ".join(
            f"fill '{colour}' rectangle 0,{index * step:g} {width:g},{(index + 1) * step:g}"
            for index, colour in enumerate(colours)
        )
        self.defs.append(f"push pattern {name} 0,0 {width:g},{height:g} {rows} pop pattern")
        return f"url(#{name})"

    def group(self, translate=(0, 0), rotate=0, scale=1):
        """`with picture.group(...):` draws what the block adds moved, turned and scaled."""
        return _Group(self, translate, rotate, scale)

    # --- output ---

    def script(self):
        defs = f"push defs {' '.join(self.defs)} pop defs " if self.defs else ""
        return f"{defs}push graphic-context scale {self.unit:g},{self.unit:g} {' '.join(self.ops)} pop graphic-context"

    def save(self, folder, name):
        target = Path(folder) / f"{name}.png"
        command = [
            convert_program(), "-size", f"{self.width}x{self.height}", f"xc:{self.background}",
            "-draw", self.script(),
            "-strip", "-define", "png:exclude-chunks=date,time", f"PNG32:{target}",
        ]
        subprocess.run(command, check=True)
        deflate_best(target)
        return target


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def deflate_best(path):
    """Deflates the PNG's image data again at level 9 in one chunk; the pixels and other chunks stay."""
    data = path.read_bytes()
    head, position, chunks, pixels = data[:8], 8, [], b""
    while position < len(data):
        (length,) = struct.unpack(">I", data[position:position + 4])
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IDAT":
            pixels += body
            if chunks and chunks[-1] == (b"IDAT", None):
                continue
            body = None
        chunks.append((kind, body))
    packed = zlib.compress(zlib.decompress(pixels), 9)
    out = head + b"".join(_chunk(kind, packed if body is None else body) for kind, body in chunks)
    path.write_bytes(out)


class _Group:
    """Inside it the outline keeps its width in the file: a scaled group draws it thinner by the same factor."""

    def __init__(self, picture, translate, rotate, scale):
        self.picture = picture
        self.scale = scale
        self.transform = f"translate {translate[0]:g},{translate[1]:g} rotate {rotate:g} scale {scale:g},{scale:g}"

    def __enter__(self):
        self.picture.ops.append(f"push graphic-context {self.transform}")
        self.picture.outline_width /= self.scale
        return self.picture

    def __exit__(self, *_):
        self.picture.outline_width *= self.scale
        self.picture.ops.append("pop graphic-context")

"""Small symbols that coins, store icons and tabs share, each drawn centred on x, y and `size` across, so that
one symbol looks the same wherever it appears."""

import math

from art.palette import GOLD, GOLD_DARK, LEAF, LEAF_DARK


def _star_points(points, outer, inner, turn=-90):
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(turn + index * 180 / points)
        corners.append((round(radius * math.cos(angle), 2), round(radius * math.sin(angle), 2)))
    return corners


def _at(picture, x, y, size, rotate=0):
    return picture.group(translate=(x, y), rotate=rotate, scale=size / 100)


def star(picture, x, y, size, fill=GOLD, outline=True):
    with _at(picture, x, y, size):
        picture.polygon(_star_points(5, 50, 22), fill, outline)


def sparkle(picture, x, y, size, fill="#ffffff", outline=True):
    with _at(picture, x, y, size):
        picture.path("M 0,-50 C 6,-10 10,-6 50,0 C 10,6 6,10 0,50 C -6,10 -10,6 -50,0 C -10,-6 -6,-10 0,-50 Z",
                     fill, outline)


def heart(picture, x, y, size, fill, outline=True):
    with _at(picture, x, y, size):
        picture.path("M 0,42 C -30,20 -50,4 -50,-16 C -50,-36 -26,-46 0,-24 C 26,-46 50,-36 50,-16 "
                     "C 50,4 30,20 0,42 Z", fill, outline)


def leaf(picture, x, y, size, fill=LEAF, outline=True, rotate=0):
    with _at(picture, x, y, size, rotate):
        picture.path("M -40,40 C -50,-10 -10,-46 44,-46 C 46,6 12,46 -40,40 Z", fill, outline)
        picture.line([(-40, 40), (14, -14)], colour=LEAF_DARK if fill == LEAF else "#00000040", width=6)


def moon(picture, x, y, size, fill, outline=True):
    with _at(picture, x, y, size):
        picture.path("M 10,-48 C -30,-44 -50,-12 -44,16 C -36,46 4,58 34,34 C -2,36 -24,10 -16,-18 "
                     "C -10,-36 0,-44 10,-48 Z", fill, outline)


def flower(picture, x, y, size, fill, centre=GOLD, outline=True):
    with _at(picture, x, y, size):
        for index in range(5):
            angle = math.radians(-90 + index * 72)
            picture.circle(round(28 * math.cos(angle), 2), round(28 * math.sin(angle), 2), 21, fill, outline)
        picture.circle(0, 0, 17, centre, outline)


def sun(picture, x, y, size, fill=GOLD, rays=GOLD_DARK, outline=True):
    with _at(picture, x, y, size):
        picture.polygon(_star_points(12, 50, 34, turn=-90), rays, outline)
        picture.circle(0, 0, 32, fill, outline)
        picture.shine(-12, -12, 10, 6)


def globe(picture, x, y, size, sea="#3c8fd6", land="#5cc25a", outline=True):
    with _at(picture, x, y, size):
        picture.circle(0, 0, 48, sea, outline)
        picture.path("M -30,-30 C -16,-40 0,-36 -4,-24 C -8,-12 -24,-12 -20,2 C -18,14 -34,12 -40,0 "
                     "C -44,-12 -38,-24 -30,-30 Z", land, outline=False)
        picture.path("M 10,-8 C 24,-14 40,-6 38,12 C 36,28 22,40 10,34 C 2,28 14,18 6,10 C 0,4 2,-4 10,-8 Z",
                     land, outline=False)
        picture.circle(0, 0, 48, "none", outline)
        picture.shine(-18, -22, 12, 7)


def gem(picture, x, y, size, fill="#8fe3f7", dark="#3aa7c9", outline=True):
    with _at(picture, x, y, size):
        picture.polygon([(-50, -14), (-26, -42), (26, -42), (50, -14), (0, 46)], fill, outline)
        picture.polygon([(-50, -14), (50, -14), (0, 46)], dark, outline=False)
        picture.polygon([(-22, -14), (22, -14), (0, 46)], fill, outline=False)
        picture.polygon([(-26, -42), (-10, -14), (-50, -14)], "#d8f7ff", outline=False)
        picture.polygon([(-26, -42), (26, -42), (50, -14), (-50, -14), (0, 46)], "none", outline)
        picture.line([(-50, -14), (50, -14)], width=picture.outline_width * 0.6)
        picture.line([(-22, -14), (0, 46), (22, -14)], width=picture.outline_width * 0.6)


def arrow_up(picture, x, y, size, fill="#6cc04a", outline=True):
    with _at(picture, x, y, size):
        picture.polygon([(0, -50), (44, -4), (18, -4), (18, 46), (-18, 46), (-18, -4), (-44, -4)], fill, outline)


def plus(picture, x, y, size, fill="#6cc04a", outline=True):
    with _at(picture, x, y, size):
        picture.polygon([(-14, -46), (14, -46), (14, -14), (46, -14), (46, 14), (14, 14), (14, 46), (-14, 46),
                         (-14, 14), (-46, 14), (-46, -14), (-14, -14)], fill, outline)


def clover(picture, x, y, size, fill=LEAF, outline=True):
    with _at(picture, x, y, size):
        picture.line([(0, 0), (10, 48)], width=picture.outline_width * 2.6)
        picture.line([(0, 0), (10, 48)], colour=LEAF_DARK, width=picture.outline_width * 1.2)
        for angle in (0, 90, 180, 270):
            with picture.group(rotate=angle):
                heart_leaf = "M 0,0 C -6,-10 -26,-18 -26,-32 C -26,-44 -8,-46 0,-34 C 8,-46 26,-44 26,-32 " \
                             "C 26,-18 6,-10 0,0 Z"
                picture.path(heart_leaf, fill, outline)


def weight(picture, x, y, size, fill="#5b5f6b", outline=True):
    with _at(picture, x, y, size):
        picture.arc(0, -30, 16, 180, 360, width=picture.outline_width * 3.2)
        picture.arc(0, -30, 16, 180, 360, colour=fill, width=picture.outline_width * 1.4)
        picture.path("M -30,-24 L 30,-24 L 46,44 L -46,44 Z", fill, outline)
        picture.shine(-18, 0, 6, 14, angle=12, alpha="50")


def coin_stack(picture, x, y, size, fill=GOLD, dark=GOLD_DARK, outline=True):
    with _at(picture, x, y, size):
        for top in (26, 6, -14):
            picture.ellipse(0, top + 10, 44, 16, dark, outline)
            picture.rectangle(-44, top, 44, top + 10, dark, outline=False)
            picture.ellipse(0, top, 44, 16, fill, outline)
        picture.line([(-44, -14), (-44, 36)], width=picture.outline_width)
        picture.line([(44, -14), (44, 36)], width=picture.outline_width)


def touch_ripples(picture, x, y, size, rings):
    """A touch: a fingertip in as many rings as the reach it stands for."""
    with _at(picture, x, y, size):
        for ring in range(rings, 0, -1):
            picture.circle(0, 0, 14 + ring * 12, "#bfe6fb" if ring % 2 else "#e8f7fe")
        picture.circle(0, 0, 13, "#ffd7b8")
        picture.shine(-4, -5, 5, 3)

"""The pictures of the field and over it: the soil behind the crops, the harvester, the black hole, the daily
reward button and the two curtains of a scene reload (after a Sun and after an Earth ascension)."""

import math

from art import emblems
from art.palette import CREAM, GOLD, GOLD_DARK, LEAF, LEAF_DARK, SOIL
from art.picture import Picture

TITLE = "Idle Farm"


def scatter(count, width, height, seed):
    """Places that look random and are the same on every run: a small linear congruential sequence."""
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2**31
        x = state % width
        state = (state * 1103515245 + 12345) % 2**31
        yield x, state % height


def field(folder):
    picture = Picture(540, 960, background=SOIL)
    for top in range(24, 960, 60):
        picture.rectangle(0, top, 540, top + 22, "#7d4f2d", outline=False)
        picture.rectangle(0, top + 22, 540, top + 26, "#9c6a42", outline=False)
    for x, y in scatter(70, 540, 960, seed=7):
        picture.ellipse(x, y, 4, 2.5, "#a7774d", outline=False)
    picture.save(folder, "field")


def harvester(folder):
    picture = Picture(96, 96, outline_width=3.5)
    teeth = []
    for index in range(24):
        radius = 46 if index % 2 == 0 else 39
        angle = math.radians(index * 15)
        teeth.append((round(48 + radius * math.cos(angle), 2), round(48 + radius * math.sin(angle), 2)))
    picture.polygon(teeth, "#d8322c")
    picture.circle(48, 48, 32, "#f2c81e")
    for angle in (0, 60, 120):
        with picture.group(translate=(48, 48), rotate=angle):
            picture.rectangle(-30, -5, 30, 5, "#9aa3ad", radius=3)
    picture.circle(48, 48, 10, "#5b5f6b")
    picture.shine(36, 32, 9, 5)
    picture.save(folder, "harvester")


def black_hole(folder):
    picture = Picture(128, 128, outline_width=0)
    for radius, colour in ((62, "#8e24aa30"), (54, "#8e24aa60"), (44, "#5e1a7a"), (34, "#2b0d3d"),
                           (24, "#120417")):
        picture.circle(64, 64, radius, colour, outline=False)
    for angle in (0, 120, 240):
        with picture.group(translate=(64, 64), rotate=angle):
            picture.path("M 0,-20 C 22,-20 36,-6 52,-24 C 40,0 20,4 0,-20 Z", "#c17be0a0", outline=False)
    picture.circle(64, 64, 14, "#000000", outline=False)
    picture.save(folder, "blackhole")


def daily(folder):
    picture = Picture(160, 160, outline_width=6)
    picture.rectangle(22, 62, 138, 146, "#e53935", radius=8)
    picture.rectangle(14, 44, 146, 72, "#ef5350", radius=8)
    picture.rectangle(68, 44, 92, 146, GOLD)
    for sign in (-1, 1):
        picture.path(f"M 80,42 C {80 + sign * 20},14 {80 + sign * 52},20 {80 + sign * 40},42 "
                     f"C {80 + sign * 30},50 {80 + sign * 12},46 80,42 Z", GOLD)
    picture.circle(80, 42, 10, GOLD_DARK)
    emblems.sparkle(picture, 132, 26, 30)
    picture.shine(40, 86, 8, 16, angle=0, alpha="50")
    picture.save(folder, "daily")


def title(picture):
    picture.text(272, 764, TITLE, 84, fill="#00000050", outline=False)
    picture.text(270, 760, TITLE, 84, fill=CREAM, outline=4)


def curtain_sun(folder):
    picture = Picture(540, 960, background="#ffb300", outline_width=8)
    centre_x, centre_y = 270, 420
    for index in range(0, 24, 2):
        a, b = math.radians(index * 15), math.radians((index + 1) * 15)
        picture.polygon([(centre_x, centre_y),
                         (round(centre_x + 1200 * math.cos(a), 1), round(centre_y + 1200 * math.sin(a), 1)),
                         (round(centre_x + 1200 * math.cos(b), 1), round(centre_y + 1200 * math.sin(b), 1))],
                        "#ffc940", outline=False)
    emblems.sun(picture, centre_x, centre_y, 300)
    picture.path("M 0,880 C 140,840 400,840 540,880 L 540,960 L 0,960 Z", LEAF)
    picture.path("M 0,920 C 160,890 380,890 540,920 L 540,960 L 0,960 Z", LEAF_DARK, outline=False)
    title(picture)
    picture.save(folder, "curtain_Sun")


def curtain_earth(folder):
    picture = Picture(540, 960, background="#14213d", outline_width=8)
    for x, y in scatter(40, 540, 960, seed=11):
        picture.circle(x, y, 2, "#ffffffa0", outline=False)
    for x, y, size in ((90, 140, 40), (450, 230, 30), (110, 640, 26), (430, 600, 44)):
        emblems.sparkle(picture, x, y, size, "#fff5dc", outline=False)
    picture.circle(270, 420, 170, "#3c8fd640", outline=False)
    emblems.globe(picture, 270, 420, 300)
    title(picture)
    picture.save(folder, "curtain_Earth")


def draw(folder):
    field(folder)
    harvester(folder)
    black_hole(folder)
    daily(folder)
    curtain_sun(folder)
    curtain_earth(folder)

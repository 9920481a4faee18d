"""The icons of the screen tabs, 128 x 128 on a transparent background, drawn over a `ui_tab`: Farm,
Upgrades, Sun, Earth, Diamond and Achievements."""

from art import crops, emblems
from art.palette import GOLD, GOLD_DARK, WOOD_DARK
from art.picture import Picture

SIZE = 128
OUTLINE_WIDTH = 6


def tab():
    return Picture(SIZE, SIZE, outline_width=OUTLINE_WIDTH)


def farm(picture):
    picture.path("M 14,100 C 30,84 98,84 114,100 L 114,112 L 14,112 Z", "#8a5a35")
    crops.place(picture, "Carrot", 64, 52, 96, rotate=0)


def upgrades(picture):
    emblems.arrow_up(picture, 64, 64, 104)
    picture.shine(52, 40, 6, 14, angle=0, alpha="60")


def trophy(picture):
    picture.arc(30, 44, 18, 90, 270, width=14)
    picture.arc(30, 44, 18, 90, 270, colour=GOLD_DARK, width=5)
    picture.arc(98, 44, 18, 270, 450, width=14)
    picture.arc(98, 44, 18, 270, 450, colour=GOLD_DARK, width=5)
    picture.rectangle(36, 100, 92, 118, WOOD_DARK, radius=4)
    picture.rectangle(56, 76, 72, 102, GOLD_DARK)
    picture.path("M 28,14 L 100,14 C 100,56 86,80 64,80 C 42,80 28,56 28,14 Z", GOLD)
    emblems.star(picture, 64, 44, 30, "#ffffff", outline=False)
    picture.shine(42, 32, 5, 12, angle=0)


TABS = {
    "Farm": farm,
    "Upgrades": upgrades,
    "Sun": lambda picture: emblems.sun(picture, 64, 64, 122),
    "Earth": lambda picture: emblems.globe(picture, 64, 64, 116),
    "Diamond": lambda picture: emblems.gem(picture, 64, 66, 116),
    "Achievements": trophy,
}


def draw(folder):
    for name, drawing in TABS.items():
        picture = tab()
        drawing(picture)
        picture.save(folder, f"tab_{name}")

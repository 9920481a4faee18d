"""The interface's panels, buttons, tabs, rows and badges: rounded shapes drawn to be stretched as nine
slices. Each keeps its corners and outline inside its borders, which go to slices.json beside the pictures
({"name": [left, top, right, bottom]} in pixels) and to the table of data/sprites/README.md."""

import json
from pathlib import Path

from art.palette import BADGE, BUTTON, BUTTON_DARK, CREAM, CREAM_DARK, WOOD, WOOD_DARK
from art.picture import Picture

OUTLINE_WIDTH = 5


def panel(picture, size):
    """The store panel's frame: a cream sheet in a wooden border."""
    width, height = size
    picture.rectangle(3, 3, width - 3, height - 3, WOOD, radius=24)
    picture.rectangle(14, 14, width - 14, height - 14, CREAM, radius=14)


def popup(picture, size):
    """A popup window: the panel's frame with a shadow under it and a wooden title band."""
    width, height = size
    picture.rectangle(6, 12, width - 4, height - 2, "#00000040", outline=False, radius=28)
    picture.rectangle(3, 3, width - 6, height - 10, WOOD, radius=28)
    picture.rectangle(14, 40, width - 17, height - 22, CREAM, radius=14)


def button(picture, size):
    """A button that can be pressed: green with a darker lip under it. The game tints it grey when it
    cannot be bought, so it is drawn bright."""
    width, height = size
    picture.rectangle(3, 9, width - 3, height - 3, BUTTON_DARK, radius=18)
    picture.rectangle(3, 3, width - 3, height - 11, BUTTON, radius=18)
    picture.rectangle(14, 8, width - 14, 18, "#ffffff50", outline=False, radius=5)


def tab(picture, size, fill):
    """A screen tab: rounded at the top and square at the bottom, where it meets the tab bar."""
    width, height = size
    left, right = 5, width - 5
    picture.path(f"M {left},{height + 4} L {left},26 C {left},12 12,3 26,3 L {width - 26},3 "
                 f"C {width - 12},3 {right},12 {right},26 L {right},{height + 4} Z", fill)


def row(picture, size):
    """A store row's background: a light card with a thin outline."""
    width, height = size
    picture.rectangle(2, 4, width - 2, height - 2, CREAM_DARK, outline=False, radius=16)
    picture.rectangle(2, 2, width - 2, height - 6, "#fffaf0", outline=3, radius=16)


def badge(picture, size):
    """The notification badge: a red dot with a white ring; stretched sideways it holds a number."""
    width, height = size
    picture.rectangle(3, 3, width - 3, height - 3, "#ffffff", radius=(height - 6) / 2)
    picture.rectangle(8, 8, width - 8, height - 8, BADGE, outline=False, radius=(height - 16) / 2)


def hud(picture, size):
    """The background of a coin amount in the head-up display: a dark, half-clear pill."""
    width, height = size
    picture.rectangle(3, 3, width - 4, height - 4, "#2a1a10a0", outline=3, radius=28)


# name: (size, borders [left, top, right, bottom], drawing, what it is)
PANELS = {
    "ui_panel": ((96, 96), [32, 32, 32, 32], panel, "the store panel and other framed areas"),
    "ui_popup": ((128, 128), [40, 56, 40, 40], popup,
                 "a popup window; its top border is the title band, 40 pixels of wood"),
    "ui_button": ((96, 72), [28, 24, 28, 30], button, "a button; the bottom 8 pixels are its lip"),
    "ui_tab": ((96, 96), [32, 32, 32, 8], lambda p, s: tab(p, s, WOOD), "a screen tab, not selected"),
    "ui_tab_selected": ((96, 96), [32, 32, 32, 8], lambda p, s: tab(p, s, CREAM), "the selected screen tab"),
    "ui_row": ((96, 96), [24, 24, 24, 24], row, "a store row or achievement row"),
    "ui_badge": ((48, 48), [24, 24, 24, 24], badge, "the notification badge (the corners are its ends)"),
    "ui_hud": ((96, 80), [32, 32, 32, 32], hud, "the pill behind a coin amount in the head-up display"),
}


def draw(folder):
    borders = {}
    for name, (size, sides, drawing, _) in PANELS.items():
        picture = Picture(*size, outline_width=OUTLINE_WIDTH)
        drawing(picture, size)
        picture.save(folder, name)
        borders[name] = sides
    text = json.dumps(borders, indent=2) + "\n"
    Path(folder, "slices.json").write_text(text)

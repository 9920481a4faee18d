"""The coin of every currency, 128 x 128: a disc in the currency's colour with its own symbol (so that two
coins never differ by colour alone); Sun, Earth and Diamond are the sun, the globe and a gem themselves.

Each coin comes twice: `coin_<Currency>` with the dark outline of all the art, and `coinalt_<Currency>` with a
light outline and rim for texts on a dark background, where a dark outline disappears."""

from pathlib import Path

from art import emblems
from art.palette import CREAM, CURRENCIES, CURRENCY, OUTLINE, RAINBOW
from art.picture import Picture

SIZE = 128
# The currencies by CoinType number, which the inline sprite tags use ("<sprite=8>" is the diamond).
COIN_TYPE_ORDER = ["Green", "Yellow", "Red", "Purple", "White", "Rainbow", "Sun", "Earth", "Diamond", "Black"]
OUTLINE_WIDTH = 6


def disc(picture, currency):
    light, dark = CURRENCY[currency]
    face = picture.bands("rainbow", RAINBOW, 6, 6, 122, 122) if currency == "Rainbow" else light
    picture.circle(64, 64, 58, face)
    picture.circle(64, 64, 45, "none", outline=False)
    picture.arc(64, 64, 46, 0, 360, colour=dark if currency != "Rainbow" else "#ffffff90", width=4)
    picture.shine(42, 34, 14, 8)


def symbol(picture, currency):
    light, dark = CURRENCY[currency]
    if currency == "Red":
        emblems.heart(picture, 64, 66, 52, dark, outline=False)
    elif currency == "Green":
        emblems.leaf(picture, 64, 64, 50, dark, outline=False)
    elif currency == "Yellow":
        emblems.star(picture, 64, 66, 58, dark, outline=False)
    elif currency == "Purple":
        emblems.moon(picture, 66, 64, 54, dark, outline=False)
    elif currency == "White":
        emblems.flower(picture, 64, 64, 50, dark, centre=light, outline=False)
    elif currency == "Rainbow":
        emblems.star(picture, 64, 66, 58, "#ffffff", outline=True)
    elif currency == "Black":
        emblems.sparkle(picture, 64, 64, 60, "#9a9aa8", outline=False)


def coin(folder, currency, name, outline):
    picture = Picture(SIZE, SIZE, outline_width=OUTLINE_WIDTH, outline=outline)
    if currency == "Sun":
        emblems.sun(picture, 64, 64, 120)
    elif currency == "Earth":
        emblems.globe(picture, 64, 64, 116)
    elif currency == "Diamond":
        emblems.gem(picture, 64, 66, 116)
    else:
        disc(picture, currency)
        symbol(picture, currency)
    picture.save(folder, name)



def draw(folder):
    for currency in CURRENCIES:
        coin(folder, currency, f"coin_{currency}", OUTLINE)
        coin(folder, currency, f"coinalt_{currency}", CREAM)

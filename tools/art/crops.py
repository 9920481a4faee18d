"""The crops: one sprite per crop kind of the catalogue, drawn on the small grid of the first placeholders
(a carrot on 32 x 64) and written three times as large, so that a giant crop, the same sprite grown three
times, stays sharp."""

from art.palette import CROP_CURRENCIES, CURRENCY, LEAF, LEAF_DARK, RAINBOW
from art.picture import Picture

SCALE = 3
OUTLINE = 1.4  # in grid units: a little over 4 pixels in the file


def crop_picture(width, height):
    return Picture(width * SCALE, height * SCALE, unit=SCALE, outline_width=OUTLINE)


def currency_fill(picture, currency, box):
    """A currency's colour, or for Rainbow the rainbow's bands over the shape's box."""
    if currency == "Rainbow":
        return picture.bands("rainbow", RAINBOW, *box)
    return CURRENCY[currency][0]


def leaf_tuft(picture, x, y, spread=1.0):
    """Three leaves fanning up from x, y: the top of every root crop."""
    for angle, colour in ((-28 * spread, LEAF), (28 * spread, LEAF), (0, LEAF_DARK)):
        with picture.group(translate=(x, y), rotate=angle):
            picture.path("M 0,0 C -5,-6 -4,-15 0,-19 C 4,-15 5,-6 0,0 Z", colour)
            picture.line([(0, -2), (0, -15)], colour="#ffffff55", width=0.8)


def carrot(picture):
    leaf_tuft(picture, 16, 21)
    picture.path("M 5,22 C 8,18 24,18 27,22 C 26,34 20,52 16.5,62 C 16,62.6 15.6,62.6 15.3,62 "
                 "C 12,52 6,34 5,22 Z", "#f07f1a")
    for x0, x1, y in ((8, 13, 30), (19, 24, 37), (10, 14, 45), (17, 20, 52)):
        picture.line([(x0, y), (x1, y)], colour="#b4530c", width=1)
    picture.shine(10, 28, 1.8, 5, angle=-8)


def white_radish(picture):
    leaf_tuft(picture, 16, 21)
    picture.path("M 8,22 C 10,19 22,19 24,22 C 25,34 22,48 16.6,62 C 16,62.6 15.6,62.6 15.3,62 "
                 "C 10,48 7,34 8,22 Z", CURRENCY["White"][0])
    picture.path("M 9,22 C 11,20 21,20 23,22 C 23,25 9,25 9,22 Z", "#cfe8a8", outline=False)
    for x0, x1, y in ((11, 14, 34), (18, 21, 42), (13, 16, 50)):
        picture.line([(x0, y), (x1, y)], colour="#c9c2b0", width=0.9)
    picture.shine(12, 32, 1.8, 6, angle=-5)


def berry(picture, currency):
    fill = currency_fill(picture, currency, (4, 6, 28, 30))
    picture.circle(16, 18, 12, fill)
    for x, y in ((12, 21), (19, 15), (20, 23), (14, 26), (23, 19)):
        picture.circle(x, y, 0.8, "#00000033", outline=False)
    picture.path("M 16,7 C 12,2 8,3 6,4 C 8,8 12,8 16,7 Z", LEAF)
    picture.line([(16, 7), (17, 2.5)], colour=LEAF_DARK, width=1.6)
    picture.shine(11.5, 13.5, 3.5, 2.4)


def turnip(picture, currency):
    leaf_tuft(picture, 24, 26, spread=1.3)
    picture.line([(24, 56), (24, 62.5)], width=1.6)
    fill = currency_fill(picture, currency, (4.6, 24, 43.4, 58))
    picture.path("M 24,24 C 44,24 46,52 24,58 C 2,52 4,24 24,24 Z", fill)
    picture.path("M 15,27 C 19,24.5 29,24.5 33,27 C 29,29.5 19,29.5 15,27 Z", "#ffffff40", outline=False)
    picture.arc(24, 41, 12, 40, 80, colour="#00000030", width=1)
    picture.arc(24, 44, 9, 100, 140, colour="#00000030", width=1)
    picture.shine(15, 36, 4.5, 3)


def cabbage(picture):
    picture.circle(24, 25, 20, "#5fa83a")
    picture.circle(24, 21, 13, "#a9dd7c")
    picture.path("M 5,27 C 8,40 18,46 24,46 C 20,38 14,30 5,27 Z", "#7cc24c")
    picture.path("M 43,27 C 40,40 30,46 24,46 C 28,38 34,30 43,27 Z", "#7cc24c")
    picture.path("M 12,34 C 14,26 20,22 24,22 C 28,22 34,26 36,34 C 32,30 28,29 24,29 C 20,29 16,30 12,34 Z",
                 "#8fd060")
    picture.line([(24, 22), (24, 15)], colour="#6fae45", width=1)
    picture.line([(24, 41), (24, 33)], colour="#4f8f2f", width=1)
    picture.shine(18, 16, 4, 2.5)


def corn(picture):
    picture.path("M 16,18 C 24,18 26,38 25,50 C 24,58 20,61 16,61 C 12,61 8,58 7,50 C 6,38 8,18 16,18 Z",
                 "#f6d33c")
    for row in range(7):
        y = 24 + row * 5
        for x in (12, 16, 20):
            picture.circle(x, y, 1.4, "#e2b21c", outline=False)
    picture.path("M 16,62 C 6,58 2,42 5,28 C 8,40 11,50 16,56 Z", LEAF)
    picture.path("M 16,62 C 26,58 30,42 27,28 C 24,40 21,50 16,56 Z", LEAF_DARK)
    picture.line([(16, 18), (15, 12), (13, 7)], colour="#c9a23a", width=1.4)
    picture.line([(16, 18), (18, 11), (20, 8)], colour="#c9a23a", width=1.4)
    picture.shine(12, 28, 1.6, 5, angle=-5)


def eggplant(picture):
    picture.path("M 14,20 C 22,20 26,30 26,42 C 26,54 21,61 15,61 C 9,61 6,54 6,44 C 6,32 8,20 14,20 Z",
                 "#6a2d8f")
    picture.path("M 7,23 L 10,29 L 13,24 L 16,30 L 19,24 L 22,29 L 24,22 C 20,17 11,17 7,23 Z", LEAF_DARK)
    picture.rectangle(14, 9, 17, 19, LEAF, radius=1)
    picture.shine(10.5, 38, 2, 7, angle=-4)


# Each crop's grid size and how it is drawn; store icons draw the same shapes.
SHAPES = {
    "Carrot": ((32, 64), carrot),
    "WhiteRadish": ((32, 64), white_radish),
    "Cabbage": ((48, 48), cabbage),
    "Corn": ((32, 64), corn),
    "Eggplant": ((32, 64), eggplant),
}
for _currency in CROP_CURRENCIES:
    SHAPES[f"{_currency}Berry"] = ((32, 32), lambda picture, currency=_currency: berry(picture, currency))
    SHAPES[f"{_currency}Turnip"] = ((48, 64), lambda picture, currency=_currency: turnip(picture, currency))


def draw(folder):
    for name, ((width, height), shape) in SHAPES.items():
        picture = crop_picture(width, height)
        shape(picture)
        picture.save(folder, name)


def place(picture, name, x, y, height, rotate=0):
    """Draws a crop into another picture (a store icon), centred on x, y and `height` tall there."""
    (width, grid_height), shape = SHAPES[name]
    scale = height / grid_height
    with picture.group(translate=(x, y), rotate=rotate, scale=scale):
        with picture.group(translate=(-width / 2, -grid_height / 2)):
            shape(picture)

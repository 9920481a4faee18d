"""The store icons that have no crop or coin picture of their own, 128 x 128, readable at 120 x 120 in a
store row: the thing a store improves with a corner badge for how (a coin stack for price, a clock for
drop chance, a plus for amount, x2 for a doubling). A currency's upgrades stand on a tile framed in that
currency's colour, so that the upgrade screen reads by currency at a glance."""

from art import coins, crops, emblems
from art.palette import BASIC_CURRENCIES, CREAM, CURRENCY, SKY, WOOD, WOOD_DARK
from art.picture import Picture

SIZE = 128
OUTLINE_WIDTH = 5


def icon():
    return Picture(SIZE, SIZE, outline_width=OUTLINE_WIDTH)


# --- corner badges, at the lower right ---

def price_badge(picture):
    emblems.coin_stack(picture, 96, 94, 52)


def chance_badge(picture):
    picture.circle(96, 96, 25, "#ffffff")
    picture.line([(96, 96), (96, 80)], width=5)
    picture.line([(96, 96), (107, 102)], width=5)


def amount_badge(picture):
    emblems.plus(picture, 98, 96, 48)


def double_badge(picture):
    picture.rectangle(66, 78, 124, 118, "#ffc83a", radius=14)
    picture.text(95, 110, "×2", 36, fill="#ffffff")


# --- stores of the Farm screen ---

def coin_price(folder, currency):
    picture = icon()
    with picture.group(translate=(6, 6), scale=0.75):
        coins.disc(picture, currency)
        coins.symbol(picture, currency)
    double_badge(picture)
    picture.save(folder, f"{currency}CoinModPrice")


def carrot_price(folder):
    picture = icon()
    crops.place(picture, "Carrot", 52, 60, 110, rotate=-30)
    price_badge(picture)
    picture.save(folder, "CarrotModPrice")


def berry_amount(folder):
    picture = icon()
    for x, y in ((34, 66), (74, 62), (52, 34)):
        crops.place(picture, "RedBerry", x, y, 50)
    amount_badge(picture)
    picture.save(folder, "BerryModAmount")


def berry_chance(folder):
    picture = icon()
    crops.place(picture, "PurpleBerry", 52, 52, 84)
    chance_badge(picture)
    picture.save(folder, "BerryModChance")


def sprinkler(folder):
    picture = icon()
    for x, y in ((86, 24), (104, 38), (96, 58), (114, 62)):
        picture.path(f"M {x},{y - 9} C {x + 7},{y} {x + 6},{y + 7} {x},{y + 7} C {x - 6},{y + 7} {x - 7},{y} "
                     f"{x},{y - 9} Z", SKY)
    picture.polygon([(60, 62), (100, 34), (106, 42), (70, 74)], "#4f9bd9")
    picture.arc(36, 64, 20, 150, 290, width=12)
    picture.arc(36, 64, 20, 150, 290, colour="#4f9bd9", width=4)
    picture.rectangle(20, 52, 78, 110, "#4f9bd9", radius=10)
    picture.shine(34, 66, 6, 14, angle=0, alpha="60")
    chance_badge(picture)
    picture.save(folder, "AllModChance")


def market(folder):
    picture = icon()
    picture.rectangle(18, 40, 110, 110, WOOD)
    picture.rectangle(24, 72, 104, 104, WOOD_DARK, outline=False)
    for x in (24, 96):
        picture.rectangle(x, 40, x + 8, 110, WOOD_DARK)
    crops.place(picture, "Cabbage", 46, 70, 34)
    crops.place(picture, "RedBerry", 74, 72, 28)
    stripes = [(12 + index * 26, "#e53935" if index % 2 == 0 else "#ffffff") for index in range(4)]
    for x, colour in stripes:
        picture.path(f"M {x},18 L {x + 26},18 L {x + 26},42 C {x + 26},52 {x},52 {x},42 Z", colour)
    price_badge(picture)
    picture.save(folder, "AllModPrice")


def touch_radius(folder, name, rings):
    picture = icon()
    emblems.touch_ripples(picture, 64, 64, 120, rings)
    picture.save(folder, name)


# --- upgrades, one set per basic currency ---

def upgrade_tile(currency):
    picture = icon()
    picture.rectangle(6, 6, 122, 122, CURRENCY[currency][0], radius=22)
    picture.rectangle(16, 16, 112, 112, CREAM, outline=False, radius=14)
    return picture


def upgrade_golden(picture, currency):
    crops.place(picture, f"{currency}Berry", 60, 66, 74)
    emblems.sparkle(picture, 94, 34, 30, "#ffd54f")
    emblems.sparkle(picture, 32, 96, 22, "#ffd54f")
    emblems.star(picture, 92, 92, 36)


def upgrade_giants(picture, currency):
    crops.place(picture, f"{currency}Turnip", 54, 66, 84)
    crops.place(picture, f"{currency}Berry", 94, 92, 26)
    emblems.arrow_up(picture, 94, 46, 34)


def upgrade_heavy(picture, currency):
    emblems.weight(picture, 58, 64, 70)
    crops.place(picture, f"{currency}Berry", 92, 86, 32)


def upgrade_lucky(picture, currency):
    emblems.clover(picture, 60, 58, 70)
    crops.place(picture, f"{currency}Berry", 92, 90, 30)


def upgrade_interest(picture, currency):
    emblems.coin_stack(picture, 52, 70, 64)
    picture.text(90, 66, "%", 48, fill=CURRENCY[currency][0])


def upgrade_shower(picture, crop):
    for x, y in ((40, 40), (86, 56), (50, 88)):
        picture.line([(x - 14, y - 30), (x - 6, y - 16)], colour="#00000040", width=4)
        crops.place(picture, crop, x, y, 34)


UPGRADES = {
    "Golden": upgrade_golden,
    "Giants": upgrade_giants,
    "Heavy": upgrade_heavy,
    "Lucky": upgrade_lucky,
    "Interest": upgrade_interest,
    "BerryShower": lambda picture, currency: upgrade_shower(picture, f"{currency}Berry"),
    "TurnipShower": lambda picture, currency: upgrade_shower(picture, f"{currency}Turnip"),
}


def draw(folder):
    for currency in BASIC_CURRENCIES:
        coin_price(folder, currency)
        for kind, drawing in UPGRADES.items():
            picture = upgrade_tile(currency)
            drawing(picture, currency)
            picture.save(folder, f"{currency}Upgrade{kind}")
    carrot_price(folder)
    berry_amount(folder)
    berry_chance(folder)
    sprinkler(folder)
    market(folder)
    for name, rings in (("TouchRadiusBroad", 1), ("TouchRadiusWide", 2), ("TouchRadiusGreat", 3)):
        touch_radius(folder, name, rings)

"""The colours every picture of the game shares: one dark outline, each currency's colour, the greens of
leaves and the warm browns of the interface."""

OUTLINE = "#3a2618"

LEAF = "#4caf3e"
LEAF_DARK = "#2e7d32"
SOIL = "#8a5a35"
GOLD = "#ffc83a"
GOLD_DARK = "#e09a16"
SKY = "#7fd0f2"

RAINBOW = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]

# Each currency's main colour and a darker one for its shade and rim; Rainbow's colour stands for its bands.
CURRENCY = {
    "Green": ("#5cc25a", "#2f8a35"),
    "Yellow": ("#f7d23a", "#d19d10"),
    "Red": ("#e0453a", "#a82520"),
    "Purple": ("#9b59c6", "#6a2d8f"),
    "White": ("#f6f3ea", "#c7c1b0"),
    "Rainbow": ("#fb8c00", "#8e24aa"),
    "Black": ("#3d3d46", "#1c1c22"),
    "Sun": ("#ffb300", "#e06f00"),
    "Earth": ("#3c8fd6", "#1f5f9e"),
    "Diamond": ("#8fe3f7", "#3aa7c9"),
}

# In the order the store's currencies are listed in the catalogue; the inline sprite numbers follow CoinType.
CURRENCIES = ["Red", "Green", "Yellow", "Purple", "White", "Rainbow", "Black", "Sun", "Earth", "Diamond"]
CROP_CURRENCIES = ["Red", "Green", "Yellow", "Purple", "White", "Rainbow", "Black"]
BASIC_CURRENCIES = ["Red", "Green", "Yellow", "Purple", "White"]

# Interface colours: warm wood and cream, with a green for what can be pressed.
CREAM = "#fff5dc"
CREAM_DARK = "#ecd9ad"
WOOD = "#b9773f"
WOOD_DARK = "#8c5327"
BUTTON = "#6cc04a"
BUTTON_DARK = "#3f8f2c"
BADGE = "#e53935"

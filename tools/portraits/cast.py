"""What everyone looks like. The names of hair styles, clothes and extras are those of drawing.py."""

from .drawing import Person

FAIR, PEACH, TAN, BROWN, DARK = "#ffe0c4", "#ffd0a6", "#e8b080", "#c28552", "#8d5a38"
BLACK, CHESTNUT, GINGER, BLOND, GREY = "#39364a", "#7d4e32", "#e0763a", "#f5cf66", "#d5dae6"
TEAL, BLUE, PINK, VIOLET, ORANGE, GREEN, RED = "#45d0c3", "#54b0ff", "#ff9cc6", "#a98bff", "#ffa14a", "#6fd183", "#ff6b6b"

CAST = {
    "Mabel": Person(PEACH, GINGER, "bob", "scrubs", PINK, ["nurse cap"]),
    "Theo": Person(BROWN, BLACK, "short", "scrubs", TEAL, ["nurse cap"]),
    "Priya": Person(TAN, BLACK, "long", "scrubs", VIOLET, ["nurse cap"]),
    "Mayor": Person(PEACH, GREY, "sides", "suit", RED, ["moustache", "top hat", "sash"]),
    "Vip": Person(TAN, BLOND, "long", "suit", PINK, ["sunglasses"]),
    "Walter": Person(FAIR, GREY, "sides", "scrubs", GREEN, ["moustache", "glasses"]),
    "Ingrid": Person(FAIR, BLOND, "bun", "suit", BLUE, ["glasses"]),
    "Augustus": Person(DARK, GREY, "short", "suit", ORANGE, ["beard"]),
    "Intern": Person(PEACH, CHESTNUT, "curly", "scrubs", BLUE),
    "Finch": Person(FAIR, GINGER, "short", "coat", TEAL),
    "Okafor": Person(DARK, BLACK, "bun", "coat", TEAL, ["glasses"]),
    "Ray": Person(BROWN, BLACK, "curly", "coat", BLUE),
    "Lindqvist": Person(FAIR, BLOND, "bob", "coat", BLUE, ["glasses"]),
    "Pearl": Person(PEACH, CHESTNUT, "long", "coat", PINK),
    "Moreno": Person(TAN, BLACK, "short", "coat", PINK, ["moustache", "head mirror"]),
    "Valentine": Person(PEACH, RED, "bun", "coat", RED),
    "Haddad": Person(TAN, BLACK, "short", "coat", RED, ["beard", "glasses"]),
    "Stitch": Person(BROWN, CHESTNUT, "sides", "scrubs", GREEN, ["surgical cap", "beard"]),
    "Tanaka": Person(FAIR, BLACK, "bob", "scrubs", GREEN, ["surgical cap"]),
    "Noodle": Person(FAIR, GREY, "curly", "coat", VIOLET, ["glasses", "moustache"]),
    "Sage": Person(BROWN, GREY, "long", "coat", VIOLET, ["head mirror"]),
}

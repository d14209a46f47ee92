"""The toy figure and its wardrobe. People are described as for their portraits, so the staff look like theirs."""

from portraits.cast import BLACK, BLOND, BROWN, CAST, CHESTNUT, DARK, FAIR, GINGER, GREY, PEACH, TAN
from portraits.drawing import Person
from tables.catalogue import DEPARTMENTS
from tables.facilities import NURSES
from tables.staff import DIRECTORS

from .emblems import CROSS, emblem
from .shapes import *

PERSON = "Models/Person"
ANIMATOR = "Animators/Person"

FIGURE = group(
    piece(
        "Body",
        dome((0.58, 0.66, 0.47), "shirt", on=(0, 0.3, 0)),
        piece(
            "LegR",
            rod((0.2, 0.34), "trousers", at=(0, -0.14, 0), taper=1.1),
            dome((0.22, 0.14, 0.32), "shoes", on=(0, -0.38, 0.04)),
            at=(0.125, 0.38, 0),
            mirror=True,
        ),
        piece(
            "ArmR",
            ball((0.19, 0.38, 0.19), "shirt", at=(0.045, -0.12, 0), turn=(0, 0, 20)),
            ball(0.17, "skin", at=(0.115, -0.3, 0)),
            at=(0.235, 0.75, 0),
            mirror=True,
        ),
        piece(
            "Head",
            ball((0.7, 0.64, 0.66), "skin", at=(0, 0.29, 0)),
            ball((0.085, 0.125, 0.06), "#1c1e33", at=(0.125, 0.33, 0.295), turn=(-10, 20, 0), mirror=True),
            at=(0, 0.82, 0),
        ),
    ),
    colors={"skin": PEACH, "shirt": BLUE, "trousers": SLATE, "shoes": INK},
)

HAIR_CAP = dome((0.77, 0.4, 0.73), "hair", on=(0, 0.31, -0.02), turn=(-36, 0, 0))
HAIR = {
    "short": [HAIR_CAP, ball((0.36, 0.17, 0.24), "hair", at=(0.07, 0.58, 0.2), turn=(0, 0, -14))],
    "bob": [HAIR_CAP, ball((0.84, 0.52, 0.56), "hair", at=(0, 0.24, -0.13))],
    "long": [HAIR_CAP, ball((0.78, 0.8, 0.46), "hair", at=(0, 0.13, -0.18))],
    "bun": [HAIR_CAP, ball(0.32, "hair", at=(0, 0.71, -0.17))],
    "pigtails": [HAIR_CAP, ball((0.26, 0.34, 0.26), "hair", at=(0.42, 0.32, -0.1), mirror=True)],
    "curly": [
        ball((0.76, 0.6, 0.62), "hair", at=(0, 0.46, -0.14)),
        ball(0.36, "hair", at=(0.29, 0.47, -0.03), mirror=True),
    ],
    "sides": [ball((0.8, 0.3, 0.56), "hair", at=(0, 0.28, -0.12))],
}

HEADWEAR = {
    "nurse cap": [
        box((0.4, 0.2, 0.22), WHITE, on=(0, 0.62, 0.08), taper=1.2),
        emblem(CROSS, TEAL, 0.15, at=(0, 0.73, 0.21)),
    ],
    "surgical cap": [dome((0.82, 0.42, 0.78), pale(TEAL, 0.3), on=(0, 0.36, -0.02), turn=(-24, 0, 0))],
    "hard hat": [
        dome((0.76, 0.38, 0.74), YELLOW, on=(0, 0.43, -0.02), turn=(-14, 0, 0)),
        rod((0.8, 0.04, 0.88), YELLOW, on=(0, 0.44, 0.02), turn=(-14, 0, 0)),
    ],
    "top hat": [
        group(
            rod((0.74, 0.05), INK, on=0),
            rod((0.46, 0.42), INK, on=0, taper=1.12),
            rod((0.5, 0.14), RED, on=0),
            at=(0, 0.55, -0.06),
            turn=(-14, 0, 0),
        )
    ],
    "crown": [
        group(
            rod((0.34, 0.1), GOLD, on=0),
            cone((0.13, 0.18), GOLD, on=(0, 0.09, 0.13), repeat=5, around=72),
            ball(0.12, RED, at=(0, 0.07, 0.17)),
            at=(0, 0.67, 0),
            scale=1.25,
        )
    ],
    "glasses": [rod((0.2, 0.03), "#e4f6ff", at=(0.13, 0.33, 0.29), turn=(80, 20, 0), mirror=True)],
    "sunglasses": [box((0.23, 0.16, 0.06), INK, at=(0.125, 0.34, 0.315), turn=(-10, 14, 0), mirror=True)],
    "moustache": [ball((0.2, 0.1, 0.1), "hair", at=(0.085, 0.21, 0.31), turn=(0, 0, -15), mirror=True)],
    "beard": [ball((0.52, 0.3, 0.36), "hair", at=(0, 0.08, 0.15))],
    "head mirror": [rod((0.2, 0.04), LIGHT, at=(0.1, 0.6, 0.3), turn=(60, 0, 0), glow=True)],
}

BODYWEAR = {
    "sash": [
        ring((0.7, 0.12), GOLD, at=(0, 0.6, 0), turn=(0, 0, 40), scale=(1, 1, 0.74)),
        ball(0.16, GOLD, at=(0, 0.58, 0.25)),
    ],
    "backpack": [box((0.38, 0.38, 0.2), YELLOW, on=(0, 0.4, -0.26), round=0.08)],
}

SMILE = inside("Head", dome((0.2, 0.1, 0.07), "#b5384b", on=(0, 0.225, 0.305), turn=(0, 0, 180)))

# Who comes to be treated. The first of them are seen with every illness, so they differ the most.
TOWNSFOLK = {
    "Ada": Person(PEACH, GINGER, "pigtails", "dress", YELLOW),
    "Ben": Person(DARK, BLACK, "short", "casual", ORANGE),
    "Cleo": Person(TAN, BLACK, "long", "dress", VIOLET),
    "Dov": Person(FAIR, GREY, "sides", "casual", GREEN, ["moustache"]),
    "Eli": Person(FAIR, BLOND, "short", "casual", RED, ["backpack"]),
    "Fay": Person(BROWN, BLACK, "curly", "casual", PINK),
    "Gwen": Person(PEACH, GREY, "bun", "dress", TEAL, ["glasses"]),
    "Hugo": Person(TAN, CHESTNUT, "short", "casual", BLUE, ["beard"]),
    "Iris": Person(FAIR, CHESTNUT, "bob", "casual", ORANGE),
    "Jo": Person(DARK, BLACK, "bun", "dress", RED),
}
# Those who work here without a portrait.
CREW = {
    "Orderly": Person(DARK, BLACK, "pigtails", "scrubs", pale(BLUE, 0.35), ["nurse cap"]),
    "Student": Person(FAIR, BLOND, "short", "scrubs", pale(TEAL, 0.2), ["nurse cap"]),
    "Builder": Person(TAN, CHESTNUT, "sides", "casual", ORANGE, ["hard hat", "moustache"]),
    "Paramedic": Person(DARK, BLACK, "short", "scrubs", ORANGE, ["nurse cap"]),
    "Pharmacist": Person(BROWN, BLACK, "bun", "coat", GREEN, ["glasses"]),
    "Publicist": Person(PEACH, BLOND, "bob", "suit", RED),
    "Scientist": Person(FAIR, GINGER, "curly", "coat", VIOLET, ["glasses"]),
}
ASSISTANTS = ("Orderly", "Intern", "Student")


def outfit(clothes, color):
    """The colours of the shirt and the trousers, and what is worn over them."""
    front = slab(
        (0.15, 0.4, 0.06), color if clothes == "coat" else WHITE, on=(0, 0.4, 0.225), turn=(-11, 0, 0), taper=1.3
    )
    return {
        "casual": (color, mix(SLATE, deep(color), 0.25), []),
        "dress": (color, WHITE, [rod((0.7, 0.28, 0.6), "shirt", on=(0, 0.22, 0), taper=0.68)]),
        "scrubs": (color, deep(color, 0.15), []),
        "coat": (WHITE, deep(color), [front, rod((0.62, 0.12, 0.5), WHITE, on=(0, 0.2, 0), taper=0.93)]),
        "suit": (deep(color, 0.15), INK, [front]),
    }[clothes]


def dressed(person, *more_extras):
    skin, hair, hair_style, clothes, color, extras = vars(person).values()
    extras = [*extras, *more_extras]
    shirt, trousers, layers = outfit(clothes, color)
    head = HAIR[hair_style] + [shape for extra in extras for shape in HEADWEAR.get(extra, [])]
    body = layers + [shape for extra in extras for shape in BODYWEAR.get(extra, [])]
    colors = {"skin": skin, "hair": hair, "shirt": shirt, "trousers": trousers}
    return group(inside("Head", *head), body and inside("Body", *body), use=PERSON, colors=colors)


def model_of(name):
    return f"Models/People/{name}"


def employee(name, activity, x, z, turn=180):
    """An object for someone who stays at their post, by default facing the camera's side of the room."""
    return {
        "at": (x, 0, z),
        "turn": turn,
        "Model": group(SMILE, blob(0.65), use=model_of(name)),
        "Animator": {"use": ANIMATOR, "start": activity},
        "AnimationOffsetRandomizer": {"animators": ["."], "randomizingInterval": 1},
    }


def named_once(people):
    """Who each of (name, who) is, by name. Two people with one name would share a figure and a portrait, so a name that
    two of them have is refused, naming both."""
    known_as = {}
    for name, who in people:
        if name in known_as:
            raise SystemExit(f"Two people are named {name}: {known_as[name]}, and {who}; rename one of them")
        known_as[name] = who
    return known_as


def check():
    """Refuses two people with one name: on the staff, or among those who are drawn."""
    doctors = [
        (name, f"the doctor {name} of {department.key}", "tables/catalogue.py")
        for department in DEPARTMENTS
        for name in department.doctors
    ]
    nurses = [(nurse, f"the nurse {nurse}", "tables/facilities.py") for nurse, *_ in NURSES]
    directors = [(director, f"the director {director}", "tables/staff.py") for director, *_ in DIRECTORS]
    staff = [("intern", "the intern", "tables/staff.py"), *doctors, *nurses, *directors]
    named_once((name.title(), f"{who} ({source})") for name, who, source in staff)
    role = {name.title(): who for name, who, _ in staff}
    named_once(
        [(name, f"{role.get(name, name)} (CAST in portraits/cast.py)") for name in CAST]
        + [(name, "a townsperson (TOWNSFOLK in art/people.py)") for name in TOWNSFOLK]
        + [(name, "one of the crew (CREW in art/people.py)") for name in CREW]
    )


def files():
    yield f"{PERSON}.model", FIGURE
    hired = [name for department in DEPARTMENTS for name in department.doctors] + [nurse for nurse, *_ in NURSES]
    portrayed = {name: CAST[name] for name in ("Intern", "Mayor", "Vip", *map(str.title, hired))}
    for name, person in {**portrayed, **TOWNSFOLK, **CREW}.items():
        yield f"{model_of(name)}.model", dressed(person, *(["crown"] if name == "Vip" else []))

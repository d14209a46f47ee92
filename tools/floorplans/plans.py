"""The three hospitals. The camera looks north-north-east, so each grows that way to fill a portrait screen."""

from tables import catalogue

from .geometry import Rect
from .plan import Palette, Plan, Prop

FORECOURT = Rect(-19, -4.5, 21, 0)
FRONT = {"reception": (0, 4.5), "parking": (0, -14)}


def plants(*places):
    return [Prop("Plant", at, footprint=(0.6, 0.6)) for at in places]


def benches(*places):
    return [Prop("Bench", at, 180, footprint=(1.8, 0.6)) for at in places]


def houses(model, *places):
    return [Prop(model, (x, z), colors={"wall": wall, "roof": roof}) for x, z, wall, roof in places]


FORECOURT_PROPS = [
    Prop("Entrance", (0, 0)),
    Prop("BusShelter", (-15, -3.2), footprint=(3.4, 1.2)),
    Prop("BusShelter", (18, -3.2), footprint=(3.4, 1.2)),
    Prop("Flowers", (-3.4, -0.6), footprint=(2.2, 0.8)),
    Prop("Flowers", (3.4, -0.6), footprint=(2.2, 0.8)),
    *(Prop("Lamp", (x, -4.1), footprint=(0.3, 0.3)) for x in (-11, 11.5)),
]
# Behind each room of the front row, an open corner of the reception, where an office may open. No room stands right
# behind one of the front row, whose shelves and screens would hide its floor.
NOOKS = [Rect(-10.5, 4.5, -5, 9), Rect(5, 4.5, 10.5, 9)]
WEST_OFFICE, EAST_OFFICE = (-13.25, 6.75), (13.25, 6.75)
WEST_OFFICE_DOOR, EAST_OFFICE_DOOR = ((-10.5, 6.75), 1.5), ((10.5, 6.75), 1.5)
NOOK_PROPS = plants((-9.9, 8.4), (-5.6, 8.4), (5.6, 8.4), (9.9, 8.4)) + [
    Prop("Bench", (-7.75, 8.2), 180, footprint=(1.8, 0.6)), Prop("Bench", (7.75, 8.2), 180, footprint=(1.8, 0.6))]
STREET = dict(spawn=(-15, -1.9), exit=(18.8, -1.9), visitor_spot=(-2.6, -2.4))

VILLAGE = Plan(
    catalogue.VILLAGE,
    Palette("#fff6e4", "#f0906a", "#f7ecd7", "#ecdcb6", "#9bd97c", ("#58b963", "#74c95f", "#43a86b")),
    rooms=FRONT | {
        "pharmacy": (-7.75, 2.25), "research": WEST_OFFICE, "ambulance_bay": (7.75, 2.25), "marketing": (13.25, 14.25),
        "checkup": (-3, 15.5), "xray": (6, 15.5),
    },
    halls=[Rect(-7.5, 9, 16, 12), *NOOKS],
    doors=[((-5, 2.25), 1.5), WEST_OFFICE_DOOR, ((13.25, 12), 1.5)],
    paving=[FORECOURT],
    portal=(13.5, 2),
    props=FORECOURT_PROPS + NOOK_PROPS + plants((-7, 10.2), (15.4, 9.6)) + benches((-3, 11.5), (6, 11.5), (-8, -0.6)) + [
        Prop("Pond", (18, 6)), Prop("Flowers", (-12.5, 3), 90), Prop("Flowers", (-9.5, 13), 90),
        *houses("Cottage", (-15, 17, "#fff1c9", "#e8705f"), (0, 27, "#ffe3e0", "#7f8fd6"), (13, 28, "#fff8ec", "#f0a04b"),
                (23, 19, "#e4f3ff", "#e8705f"), (-21, 5, "#ffe9d2", "#5fb3a1"), (24, -12, "#fff1c9", "#7f8fd6")),
    ],
    trees=110,
    **STREET,
)  # fmt: skip

TOWN = Plan(
    catalogue.TOWN,
    Palette("#fffaf3", "#45c2b6", "#e9f1ee", "#ead3c4", "#b3d977", ("#f2b34c", "#86c25a", "#ec8a55")),
    rooms=FRONT | {
        "pharmacy": (-7.75, 2.25), "marketing": WEST_OFFICE, "ambulance_bay": (7.75, 2.25), "research": EAST_OFFICE,
        "checkup": (-3, 15.5), "xray": (9, 15.5), "dental": (1.5, 25.5), "heart": (13.5, 25.5),
    },
    halls=[Rect(-7.5, 9, 13.5, 12), Rect(1.5, 12, 4.5, 19), Rect(-3, 19, 18, 22), Rect(6, 22, 9, 29), *NOOKS],
    doors=[((-5, 2.25), 1.5), WEST_OFFICE_DOOR, EAST_OFFICE_DOOR],
    paving=[FORECOURT, Rect(16, 0, 23, 12)],
    portal=(13, 2),
    props=FORECOURT_PROPS + NOOK_PROPS + plants((-7, 10.2), (13, 9.6), (6.6, 28.3), (8.4, 28.3), (17.4, 19.6), (-2.5, 19.6))
    + benches((-3, 11.5), (9, 11.5), (1.5, 21.5), (13.5, 21.5), (7.5, 27), (-8, -0.6), (19, 11)) + [
        Prop("Fountain", (19, 6), footprint=(4, 4)), Prop("Flowers", (-12.5, 3), 90), Prop("Flowers", (16, 16), 90),
        *houses("Townhouse", (-14, 20, "#ffd9c2", "#b8604f"), (-9, 30, "#ffe9a8", "#5f7fb8"), (0, 36, "#d9e8ff", "#b8604f"),
                (6, 36, "#ffd6e4", "#6b6f8f"), (12, 36, "#e1f5d4", "#b8604f"), (18, 36, "#fff1d6", "#5f7fb8"),
                (26, 28, "#ffd9c2", "#6b6f8f"), (27, 17, "#e6dcff", "#b8604f"), (-21.5, 8, "#d9e8ff", "#6b6f8f"),
                (24, -12, "#ffe9a8", "#b8604f")),
    ],
    trees=90,
    **STREET,
)  # fmt: skip

CITY = Plan(
    catalogue.CITY,
    Palette("#ffffff", "#6f8cf0", "#e8ecfa", "#d5dbea", "#8fd3a2", ("#4fb88a", "#f7a8c9", "#63c57a")),
    rooms=FRONT | {
        "ambulance_bay": (-7.75, 2.25), "pharmacy": (7.75, 2.25), "marketing": WEST_OFFICE, "research": (13.25, 14.25),
        "checkup": (-6, 15.5), "xray": (6, 15.5), "dental": (-1.5, 25.5), "heart": (10.5, 25.5),
        "surgery": (3, 35.5), "brain": (15, 35.5),
    },
    halls=[Rect(-10.5, 9, 16, 12), Rect(-1.5, 12, 1.5, 19), Rect(-6, 19, 15, 22), Rect(3, 22, 6, 29),
           Rect(-1.5, 29, 19.5, 32), Rect(7.5, 32, 10.5, 39), *NOOKS],
    doors=[((5, 2.25), 1.5), WEST_OFFICE_DOOR, ((13.25, 12), 1.5)],
    paving=[FORECOURT, Rect(12, 0, 22, 8), Rect(22, -4.5, 34, 50), Rect(-16, 43, 22, 54)],
    portal=(13, 2),
    props=FORECOURT_PROPS + NOOK_PROPS + plants((15.4, 9.6), (14.4, 19.6), (-5.4, 19.6), (18.9, 29.6),
                                   (8.1, 38.3), (9.9, 38.3), (-0.9, 29.6))
    + benches((-6, 11.5), (6, 11.5), (-1.5, 21.5), (10.5, 21.5), (3, 31.5), (15, 31.5), (9, 37), (8, -0.6)) + [
        Prop("Fountain", (18, 4), footprint=(4, 4)), Prop("Helipad", (-13, 28)), Prop("Pond", (18.5, 22)),
        *houses("Tower", (28, 6, "#b9c8f5", "#6f8cf0"), (29, 18, "#ffd9c2", "#f0906a"), (28, 30, "#c5ecec", "#45c2b6"),
                (28, 43, "#e6dcff", "#a98bff"), (15, 48, "#fff1c9", "#f0b04b"), (3, 48, "#b9c8f5", "#6f8cf0"),
                (-9, 48, "#ffd6e4", "#f08ab0")),
    ],
    trees=70,
    **STREET,
)  # fmt: skip

PLANS = [VILLAGE, TOWN, CITY]

"""The parking: two rows of lots and the way underground, each a lawn until it is bought."""

from floorplans.layouts import Parking
from tables.catalogue import GROUND_LOTS

from .emblems import ARROW, LETTER_P, emblem
from .furniture import striped_bar
from .shapes import *
from .vehicles import car

LOTS_IN_A_ROW = GROUND_LOTS // 2
LOT_WIDTH, LOT_DEPTH = 2.4, 4
ASPHALT, GRASS = "#8591ab", "#8bd070"


def row(lots):
    width = lots * LOT_WIDTH
    return group(
        floor((width, LOT_DEPTH), ASPHALT),
        floor((0.12, LOT_DEPTH - 0.3), WHITE, -width / 2, layer=1, repeat=lots + 1, step=(LOT_WIDTH, 0, 0)),
    )


def lawn(width, *planting):
    return group(floor((width, LOT_DEPTH), GRASS, round=0.6), *[scenery(name, x, z) for name, x, z in planting])


def sign(height):
    return group(
        blob(0.5),
        rod((0.12, height), STEEL, on=0),
        group(
            box((1, 1, 0.14), BLUE, round=0.07),
            emblem(LETTER_P, WHITE, 0.72, 0.17, glow=True),
            at=(0, height, -0.08),
            turn=(10, 20, 0),
        ),
    )


UNDERGROUND = group(
    group(
        box((3.6, 2, 4), "#e6ebf3", on=0, round=0.1),
        box((3.8, 0.22, 4.2), BLUE, on=(0, 1.95, 0), round=0.1),
        shadow=True,
    ),
    slab((0.06, 1.65, 3), "#1f2740", on=(-1.8, 0, 0)),
    group(striped_bar(3.2, GOLD, 9), at=(-1.84, 1.76, 0), turn=90),
    emblem(LETTER_P, WHITE, 1.9, at=(-0.6, 2.17, 0), turn=(90, 0, 0)),
    group(emblem(ARROW, WHITE, 1.3, turn=(90, 0, 0)), at=(0.9, 2.17, 0), turn=180),
    slab((0.7, 0.4, 0.05), SLATE, at=(-1, 1.2, -2), repeat=3, step=(1, 0, 0)),
)

# The places that open each part, where it lies, what it is, and the lawn that it replaces.
STAGES = {
    "NorthRow": (LOTS_IN_A_ROW, (0, 0, Parking.lots[0][1]), row(LOTS_IN_A_ROW), lawn(LOTS_IN_A_ROW * LOT_WIDTH)),
    "SouthRow": (
        GROUND_LOTS,
        (0, 0, Parking.lots[-1][1]),
        row(LOTS_IN_A_ROW),
        lawn(
            LOTS_IN_A_ROW * LOT_WIDTH,
            ("Bush", -5.6, 0.2),
            ("Flowers", -3.4, -0.5),
            ("Bench", -0.6, -0.6),
            ("Flowers", 2, 0.4),
            ("Bush", 4.2, -0.6),
            ("Bush", 5.8, 0.5),
        ),
    ),
    "Underground": (GROUND_LOTS + 1, (9.2, 0, 0), UNDERGROUND, lawn(3.6, ("Bush", 0.5, 0.8), ("Flowers", -0.3, -0.8))),
}


def room():
    visuals = [{"numDevices": places, "lawn": f"{name}Lawn", "parking": name} for name, (places, *_) in STAGES.items()]
    template = {
        "ParkingEntityView": {"freeParkingSlots": "Count", "parkingVisuals": visuals},
        "BoxCollider": {"size": (18.4, 1, 12), "center": (1.8, 0.5, 0)},
        "/Sign": {
            "at": (-7.8, 0, 2.6),
            "Model": group(sign(2.7), box((1.1, 0.95, 0.14), SCREEN, at=(0, 1.65, -0.1), turn=(10, 20, 0), round=0.07)),
            "/Count": {
                "at": (0, 1.65, -0.15),
                "Canvas": {"space": "world", "faceCamera": True},
                "Label": {"text": "0", "size": 60, "weight": "extrabold", "color": NEON},
            },
        },
    }
    for name, (_, at, built, unbuilt) in STAGES.items():
        template[f"/{name}"] = {"at": at, "active": False, "Model": built}
        template[f"/{name}Lawn"] = {"at": at, "Model": unbuilt}
    return template


def preview():
    return {
        "Model": group(
            box((8.6, 0.3, 5.2), GRASS, on=(0, -0.3, 0), round=0.15),
            row(3),
            put(car(0), -LOT_WIDTH, 0),
            put(car(1), 0, 0, turn=180),
            put(car(2), LOT_WIDTH, 0),
            put(sign(2.2), -3.9, 2.2),
        )
    }


def files():
    yield "Rooms/Parking", room()
    yield "Previews/Parking", preview()

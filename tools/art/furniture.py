"""Props that several rooms share. Each stands on its origin and faces south, towards the camera."""

from .emblems import PULSE, emblem
from .shapes import *

GOODS = (RED, YELLOW, TEAL, VIOLET, ORANGE, BLUE, PINK, GREEN)


def screen(width, height, *picture, frame=WHITE, face=SCREEN, **keys):
    """A framed picture about its middle, leaning back a little."""
    return group(
        box((width, height, 0.09), frame),
        group(
            slab((width - 0.12, height - 0.12, 0.02), face),
            group(*picture, at=(0, 0, -0.02)),
            at=(0, 0, -0.045),
            glow=True,
        ),
        **{"turn": (14, 0, 0), **keys},
    )


def stand(height, color=STEEL):
    return group(rod((0.42, 0.07), SLATE, on=0), rod((0.08, height), color, on=0))


def monitor(height, *picture, frame=WHITE):
    return group(
        stand(height),
        screen(0.74, 0.56, *(picture or [emblem(PULSE, NEON, 0.5)]), frame=frame, at=(0, height + 0.1, -0.08)),
    )


def easel(width, height, *picture, frame=WOOD, face=WHITE):
    return group(
        slab((0.08, 1.1, 0.08), frame, on=(width * 0.36, 0, 0.04), mirror=True),
        screen(width, height, *picture, frame=frame, face=face, at=(0, 0.75 + height / 2, 0), turn=(6, 0, 0)),
    )


def counter(width, color, top=WHITE, depth=0.65, height=0.62):
    return group(
        box((width - 0.08, height - 0.08, depth - 0.08), color, on=0),
        box((width, 0.1, depth), top, on=(0, height - 0.1, 0)),
        shadow=True,
    )


def laptop(color=STEEL):
    """Open towards someone who stands north of it."""
    return group(
        slab((0.44, 0.03, 0.3), color, on=0), slab((0.44, 0.3, 0.03), color, on=(0, 0, -0.14), turn=(-12, 0, 0))
    )


def papers():
    return group(
        slab((0.26, 0.04, 0.32), pale(BLUE, 0.6), on=0, turn=14), slab((0.24, 0.06, 0.3), CREAM, on=0, turn=-8)
    )


def bottle(color, size=1):
    return group(rod((0.18, 0.24), color, on=0), rod((0.12, 0.32), WHITE, on=0), scale=size)


def flask(color, size=1):
    return group(rod((0.34, 0.28), color, on=0, taper=0.35, glow=True), rod((0.11, 0.44), "#e4f6ff", on=0), scale=size)


def shelves(width, color, rows=3, first_color=0):
    count = int((width - 0.12) / 0.27)
    goods = [
        slab(
            (0.19, 0.2 + 0.05 * ((row + column) % 3), 0.16),
            GOODS[(first_color + row * 3 + column) % len(GOODS)],
            on=((column - (count - 1) / 2) * 0.27, 0.45 + row * 0.42, -0.06),
        )
        for row in range(rows)
        for column in range(count)
    ]
    height = 0.42 * rows + 0.42
    return group(
        slab((width, height, 0.1), deep(color, 0.12), on=(0, 0, 0.13)),
        slab((0.06, height, 0.36), color, on=(width / 2, 0, 0), mirror=True),
        slab((width, 0.4, 0.36), color, on=0),
        slab((width, 0.05, 0.34), color, on=(0, 0.4, 0), repeat=rows, step=(0, 0.42, 0)),
        *goods,
    )


def drawers(color, body=WHITE):
    return group(
        box((0.62, 0.95, 0.46), body, on=0),
        slab((0.48, 0.2, 0.04), color, on=(0, 0.1, -0.23), repeat=3, step=(0, 0.27, 0)),
        shadow=True,
    )


def drip(color=RED):
    return group(
        stand(1.65),
        slab((0.36, 0.04, 0.04), STEEL, at=(-0.1, 1.63, 0)),
        box((0.2, 0.32, 0.1), color, at=(-0.22, 1.42, 0)),
    )


def water_cooler():
    return group(
        box((0.42, 0.8, 0.4), WHITE, on=0),
        cylinder((0.36, 0.45), "#86d4ff", on=(0, 0.8, 0), round=0.1),
        slab((0.22, 0.2, 0.04), SLATE, at=(0, 0.58, -0.2)),
        shadow=True,
    )


def aquarium(width, color):
    fish = group(ball((0.24, 0.15, 0.05), ORANGE), cone((0.15, 0.14, 0.04), ORANGE, at=(0.15, 0, 0), turn=(0, 0, 90)))
    return group(
        box((width, 0.6, 0.44), color, on=0),
        group(
            box((width - 0.06, 0.65, 0.4), "#5cc8f5", on=(0, 0.6, 0)),
            group(fish, at=(-width * 0.22, 1.02, -0.21), repeat=2, step=(width * 0.3, -0.18, 0)),
            ball((0.12, 0.45, 0.05), LEAF, on=(width * 0.36, 0.6, -0.21)),
            glow=True,
        ),
        shadow=True,
    )


def sofa(length, color):
    return group(
        box((length, 0.36, 0.62), pale(color, 0.25), on=0, round=0.1),
        box((length, 0.74, 0.2), color, on=(0, 0, 0.26), round=0.1),
        box((0.18, 0.52, 0.66), color, on=(length / 2, 0, 0), round=0.08, mirror=True),
        shadow=True,
    )


def traffic_cone():
    return group(
        slab((0.42, 0.06, 0.42), ORANGE, on=0),
        rod((0.32, 0.58), ORANGE, on=0, taper=0.2),
        rod((0.23, 0.13), WHITE, on=(0, 0.25, 0), taper=0.75),
    )


def striped_bar(length, color, stripes=5):
    width = length / stripes
    return group(
        slab((length, 0.2, 0.07), WHITE),
        slab(
            (width, 0.21, 0.08),
            color,
            at=((width - length) / 2, 0, 0),
            repeat=(stripes + 1) // 2,
            step=(2 * width, 0, 0),
        ),
    )


def plant(x, z, pot=TEAL, size=1):
    return scenery("Plant", x, z, colors={"trim": pot}, scale=size)


def standing_spots(line, color):
    return [floor((0.55, 0.55), color, x, z, layer=3, round=0.3) for x, z in line]


def tiles(width, depth, color, size=1):
    """Every other square of a chequerboard that covers the floor."""
    columns, rows = round(width / size), round(depth / size)
    return group(
        *[
            floor(
                (size, size),
                color,
                (row % 2 + 0.5) * size - width / 2,
                (row + 0.5) * size - depth / 2,
                layer=1,
                repeat=(columns - row % 2 + 1) // 2,
                step=(2 * size, 0, 0),
            )
            for row in range(rows)
        ]
    )

"""The machines that patients are treated on. A patient steps up from the south; each tier adds to the one before."""

import math
from dataclasses import dataclass

from tables.catalogue import DEPARTMENTS

from .emblems import BONE, HEART, PULSE, TOOTH, emblem
from .furniture import drip, monitor, screen, stand
from .patients import LOOKS
from .people import ANIMATOR as PERSON_ANIMATOR
from .shapes import *

ANIMATOR = "Animators/Device"
TIERS = (1, 2, 3)
COLORS = {"checkup": TEAL, "xray": BLUE, "dental": PINK, "heart": RED, "surgery": GREEN, "brain": VIOLET}
HEAD_HEIGHT = 1.1

# A device moves by naming its pieces after these motions.
MOTIONS = {
    "parameters": {"TimeLeft": 0},
    "fade": 0.35,
    "states": {
        "Resting": {"length": 1},
        "Working": {
            "length": 2.4,
            "Lit.on": 1,
            "Sweep.ry": {"wave": 24},
            "Nod.rx": {"base": -8, "wave": 8, "cycles": 2},
            "Spin.ry": {"rise": 360},
            "Roll.rz": {"rise": 720},
            "Lift.y": {"wave": 0.13},
            "Slide.z": {"wave": 0.3},
            "Belt.z": {"keys": [0, 0.4], "ease": "linear", "cycles": 8},
            "Beat.s": {"keys": [1, 1.3, 1.05, 1.2, 1, 1], "cycles": 3},
            "ReachR.rz": {"base": 14, "wave": 9, "cycles": 5},
            "ReachL.rz": {"base": -14, "wave": 9, "cycles": 4},
        },
    },
    "transitions": [{"to": "Working", "when": "TimeLeft > 0"}, {"to": "Resting", "when": "TimeLeft == 0"}],
}


@dataclass(frozen=True)
class Finish:
    """What a department's things are made of at one tier: wood, then enamel, then night blue and gold."""

    tier: int
    color: str

    @property
    def body(self):
        return (WOOD, WHITE, mix(self.color, "#3b4a8c", 0.8))[self.tier - 1]

    @property
    def trim(self):
        return (DARK_WOOD, STEEL, GOLD)[self.tier - 1]

    @property
    def casing(self):
        return (CREAM, WHITE, GOLD)[self.tier - 1]


@dataclass(frozen=True)
class Posture:
    state: str
    feet: tuple
    # Degrees that the patient leans back.
    lean: float = 0

    def objects(self):
        x, y, z = self.feet
        angle = math.radians(self.lean)
        return {
            "/Patient": {
                "use": LOOKS,
                "at": self.feet,
                "turn": (-self.lean, 180, 0),
                "AppearanceConfig": {"root": "Aura"},
                "Animator": {"use": PERSON_ANIMATOR, "start": self.state},
            },
            # Upright however the patient lies, and placed so that an illness's effect is still at the head.
            "/Aura": {"at": (x, y + HEAD_HEIGHT * (math.cos(angle) - 1), z + HEAD_HEIGHT * math.sin(angle))},
        }


LYING = Posture("Lie", (0, 0.86, -0.8), 80)


def lit(*shapes, **keys):
    """Shines only while the device works."""
    return piece("Lit", *shapes, hidden=True, glow=True, **keys)


def plinth(finish):
    return finish.tier == 3 and group(box((1.56, 0.07, 2.5), GOLD, on=0), box((1.42, 0.1, 2.36), WHITE, on=0))


def bed(finish, mattress=None):
    legs = slab((0.13, 0.45, 0.13), finish.trim, on=(0.36, 0, -0.8), repeat=2, step=(0, 0, 1.6), mirror=True)
    return group(
        legs if finish.tier == 1 else box((0.72, 0.45, 1.5), finish.trim, on=0),
        box((1.04, 0.16, 2.04), finish.body, on=(0, 0.38, 0), round=0.07),
        box((0.92, 0.2, 1.92), mattress or finish.color, on=(0, 0.5, 0), round=0.09),
        box((0.66, 0.16, 0.46), WHITE, on=(0, 0.68, 0.62), round=0.08, turn=(-12, 0, 0)),
        shadow=True,
    )


def robot_arm(finish, name, x, z, *tool):
    """Stands beside the patient and bends over them."""
    arm = piece(
        name,
        capsule((0.14, 0.56), finish.casing, on=0, turn=(0, 0, 12)),
        ball(0.2, finish.color, at=(-0.11, 0.52, 0)),
        group(
            capsule((0.11, 0.42), finish.casing, on=0),
            group(*tool, at=(0, 0.4, 0)),
            at=(-0.11, 0.52, 0),
            turn=(0, 0, 85),
        ),
        at=(0, 0.95, 0),
    )
    post = group(cylinder((0.26, 0.95), finish.trim, on=0, taper=0.7), ball(0.24, finish.color, at=(0, 0.95, 0)))
    return group(post, arm, at=(x, 0, z), scale=(math.copysign(1, x), 1, 1))


def lamp(finish, size, height, bulbs=1):
    """Behind the head, shining down on it."""
    bulb = (
        ball((size * 0.8, 0.12, size * 0.8), LIGHT)
        if bulbs == 1
        else ball(size * 0.27, LIGHT, at=(0, 0, size * 0.28), repeat=bulbs, around=360 / bulbs)
    )
    head = group(
        dome((size, size * 0.34, size), finish.casing, on=0),
        ring((size + 0.06, 0.09), finish.color),
        group(bulb, glow=True),
        lit(rod((size * 1.3, 0.7), [LIGHT, 0.3], at=(0, -0.37, 0), taper=0.6)),
        at=(0, 0.12, -0.2),
        turn=(58, 0, 0),
    )
    return group(stand(height, finish.trim), piece("Nod", head, at=(0, height, 0)), at=(0, 0, 1.2))


def checkup(finish):
    lens = group(
        slab((0.07, 0.07, 0.55), finish.trim, at=(0, 0, -0.27)),
        ring((0.62, 0.1), finish.casing, at=(0, 0, -0.82)),
        rod((0.46, 0.02), GLASS, at=(0, 0, -0.82)),
        turn=(-8, 48, 0),
    )
    thermometer = group(
        capsule((0.24, 1.3), WHITE, on=(0, 0.5, 0)),
        ball(0.38, RED, at=(0, 0.62, -0.02)),
        stand(0.5),
        piece("Lift", slab((0.09, 0.75, 0.05), RED, glow=True), at=(0, 1.08, -0.11)),
    )
    return LYING, [
        bed(finish),
        put(
            group(
                stand(1.35, finish.trim),
                ball(0.17, finish.color, at=(0, 1.35, 0)),
                piece("Sweep", lens, at=(0, 1.35, 0)),
            ),
            0.66,
            0.25,
        ),
        put(thermometer, -0.58, 1.15),
        finish.tier > 1 and put(monitor(1.4, piece("Beat", emblem(PULSE, NEON, 0.45)), frame=finish.casing), 0.3, 1.2),
        finish.tier > 2 and robot_arm(finish, "ReachR", -0.68, -0.4, rod((0.26, 0.08), NEON, glow=True)),
    ]


def ribs(size):
    rib = slab(
        (0.24, 0.05, 0.02), WHITE, at=(0.13, 0.19, 0), turn=(0, 0, -14), repeat=3, step=(0, -0.11, 0), mirror=True
    )
    return group(
        slab((0.06, 0.5, 0.025), WHITE),
        rib,
        ball((0.18, 0.12, 0.03), WHITE, at=(0.09, -0.19, 0), mirror=True),
        scale=size,
    )


def xray(finish):
    height = 1.75 + 0.15 * finish.tier
    plate = piece(
        "Lift",
        screen(1.0, 0.68, lit(slab((0.88, 0.56, 0.01), "#2a6fd6"), ribs(1)), frame=finish.casing),
        slab((1.3, 0.1, 0.08), finish.trim, at=(0, 0, 0.05)),
        at=(0, 0.62, -0.1),
    )
    return Posture("Pose", (0, 0.18, 0.35)), [
        group(
            box((1.4, 0.18, 1.5), finish.body, on=(0, 0, 0.2), round=0.08),
            box((1.3, height, 0.3), finish.body, on=(0, 0, 0.95), round=0.12),
            shadow=True,
        ),
        box((0.8, 0.13, 0.4), finish.color, on=(0, 0, -0.75)),
        box((1.0, height - 0.6, 0.06), finish.color, on=(0, 0.3, 0.79)),
        lit(slab((0.88, height - 0.72, 0.02), "#d5f6ff", on=(0, 0.36, 0.75))),
        capsule((0.14, 1.15), finish.trim, on=(0.64, 0.05, -0.05), mirror=True),
        plate,
        emblem(BONE, WHITE if finish.tier != 2 else finish.color, 0.7, 0.08, at=(0, height + 0.12, 0.92)),
        finish.tier > 1
        and group(
            capsule((0.3, height - 0.2), finish.color, on=0),
            ball(0.26, YELLOW, at=(0, height - 0.12, 0), glow=True),
            at=(0.66, 0, 0.92),
            mirror=True,
        ),
        finish.tier > 2
        and piece(
            "Spin",
            ring((1.2, 0.09), GOLD),
            ball(0.2, NEON, at=(0, 0, 0.55), repeat=3, around=120, glow=True),
            at=(0, height + 0.3, 0.6),
        ),
    ]


def toothbrush(color):
    return group(capsule((0.14, 1.0), color, on=0), box((0.2, 0.3, 0.14), WHITE, on=(-0.1, 0.68, 0)))


def dental(finish):
    leather = "#5fd3cf"
    chair = group(
        cylinder((0.8, 0.42), finish.body, on=0, taper=0.65),
        box((0.86, 0.22, 0.8), leather, on=(0, 0.38, -0.15), round=0.1),
        box((0.76, 0.16, 0.6), leather, at=(0, 0.38, -0.74), round=0.08, turn=(-25, 0, 0)),
        box((0.86, 1.25, 0.2), leather, on=(0, 0.46, 0.14), round=0.1, turn=(42, 0, 0)),
        box((0.5, 0.3, 0.12), WHITE, at=(0, 1.28, 0.74), round=0.06, turn=(42, 0, 0)),
        box((0.14, 0.12, 0.6), finish.casing, at=(0.48, 0.72, -0.05), mirror=True),
        shadow=True,
    )
    basin = group(
        rod((0.16, 0.7), finish.trim, on=0),
        cylinder((0.26, 0.16), WHITE, on=(0, 0.66, 0), taper=1.7),
        rod((0.32, 0.02), "#86d4ff", on=(0, 0.82, 0)),
    )
    return Posture("Sit", (0, 0.5, -0.36), 42), [
        chair,
        lamp(finish, 0.6, 1.85),
        robot_arm(finish, "ReachR", 0.68, 0.15, cone((0.12, 0.22), STEEL, on=0)),
        put(basin, -0.62, -0.6),
        finish.tier > 1 and robot_arm(finish, "ReachR", -0.68, 0.3, box((0.18, 0.2, 0.14), NEON)),
        finish.tier > 2
        and put(group(stand(1.3, GOLD), piece("Spin", emblem(TOOTH, WHITE, 0.5, 0.16), at=(0, 1.5, 0))), -0.55, 1.05),
    ]


def heart(finish):
    treadmill = group(
        box((1.16, 0.24, 2.0), finish.body, on=0, round=0.1),
        slab((0.84, 0.03, 1.8), SLATE, on=(0, 0.23, 0)),
        shadow=True,
    )
    rail = group(
        capsule((0.1, 0.8), finish.trim, on=(0, 0.1, -0.8)),
        capsule((0.12, 0.9), finish.color, at=(0, 0.86, -0.42), turn=(90, 0, 0)),
        at=(0.52, 0, 0),
        mirror=True,
    )
    beating = piece("Beat", emblem(HEART, "#ff5470", 0.4 + 0.06 * finish.tier))
    return Posture("Run", (0, 0.26, -0.05)), [
        treadmill,
        piece("Belt", slab((0.8, 0.01, 0.07), STEEL, on=(0, 0.26, -0.82), repeat=4, step=(0, 0, 0.4))),
        rail,
        put(
            group(
                stand(1.6, finish.trim),
                screen(
                    0.7 + 0.2 * finish.tier, 0.62 + 0.1 * finish.tier, beating, frame=finish.casing, at=(0, 1.75, -0.08)
                ),
            ),
            0,
            1.2,
        ),
        finish.tier > 1 and box((1.1, 0.12, 0.26), finish.color, at=(0, 0.88, -0.84)),
        finish.tier > 1
        and group(
            capsule((0.3, 1.1), finish.color, on=0),
            rod((0.32, 0.16), WHITE, on=(0, 0.6, 0)),
            at=(0.58, 0, 1.1),
            mirror=True,
        ),
        finish.tier > 2 and put(piece("Spin", emblem(HEART, GOLD, 0.5, 0.14)), 0, 1.25, 2.4),
    ]


def surgery(finish):
    blade = cone((0.14, 0.24, 0.04), STEEL, on=0)
    return LYING, [
        bed(finish, pale(finish.color, 0.35)),
        lit(box((0.98, 0.5, 0.72), deep(finish.color, 0.1), on=(0, 0.62, -0.58), round=0.18, glow=False)),
        lamp(finish, 0.75 + 0.13 * finish.tier, 1.85, bulbs=3 + finish.tier),
        put(drip(), -0.55, 1.0),
        robot_arm(finish, "ReachR", 0.68, -0.2, blade),
        finish.tier > 1 and robot_arm(finish, "ReachR", -0.68, -0.35, blade),
        finish.tier > 2
        and put(monitor(1.35, piece("Beat", emblem(PULSE, NEON, 0.45)), frame=GOLD), 0.68, 0.55, scale=0.85, turn=30),
    ]


def model_brain(size, color="#ff9ec4"):
    lobes = [
        ball((0.5, 0.56, 0.9), color, at=(0.19, 0, 0)),
        ball(0.36, deep(color, 0.08), at=(0.32, -0.04, -0.2), repeat=2, step=(0, 0, 0.38)),
        ball(0.3, pale(color, 0.2), at=(0.17, 0.17, -0.2), repeat=3, step=(0, 0, 0.2)),
    ]
    return group(group(*lobes, mirror=True), scale=size)


def brain(finish):
    def hoop(z, color):
        return ring((1.62, 0.3), color, at=(0, 0.95, z), turn=(90, 0, 0))

    lights = group(
        ball(0.17, NEON, at=(0, 0, 0.66), repeat=2 + 2 * finish.tier, around=180 / (1 + finish.tier), glow=True),
        turn=(90, 0, 0),
    )
    return LYING, [
        bed(finish),
        box((1.4, 0.55, 0.6), finish.body, on=(0, 0, 0.85), round=0.12),
        hoop(0.72, finish.casing),
        hoop(0.98, finish.color),
        piece("Roll", lights, at=(0, 0.95, 0.58)),
        finish.tier > 1
        and piece("Slide", ring((1.4, 0.09), pale(finish.color, 0.3), turn=(90, 0, 0), glow=True), at=(0, 0.85, -0.4)),
        finish.tier > 2
        and put(
            group(rod((0.5, 0.14), GOLD, on=(0, -0.38, 0)), piece("Spin", model_brain(0.7), glow=True)), 0, 0.85, 2.1
        ),
    ]


DESIGNS = {"checkup": checkup, "xray": xray, "dental": dental, "heart": heart, "surgery": surgery, "brain": brain}


def device(model, posture, steps_up=-1.7, steps_down=0.3):
    return {
        "CabinetDeviceView": {
            "animators": ["."],
            "patientAppearance": "Patient",
            "audioSource": ".",
            "waypointAdjusters": ["Enter", "Exit"],
        },
        "AudioSource": {},
        "Animator": ANIMATOR,
        "Model": model,
        "/Enter": {"at": (0, 0, steps_up), "DeviceEnterWaypointAdjuster": {}},
        "/Exit": {"at": (steps_down, 0, steps_up), "DeviceExitWaypointAdjuster": {}},
        **posture.objects(),
    }


def stretcher():
    model = group(
        bed(Finish(1, ORANGE)),
        box((1.1, 0.12, 2.1), WHITE, on=(0, 0.43, 0)),
        ball(0.24, INK, on=(0.38, 0, -0.8), repeat=2, step=(0, 0, 1.6), mirror=True),
        put(drip(pale(BLUE, 0.3)), 0.66, 0.9),
        lit(piece("Beat", ball(0.3, RED)), at=(0.66, 1.8, 0.9)),
    )
    return {**device(model, LYING, -1.5, 0), "BoxCollider": {"size": (1.9, 2, 2.8), "priority": 3}}


def files():
    yield f"{ANIMATOR}.anim", MOTIONS
    yield "Devices/Stretcher", stretcher()
    for department in DEPARTMENTS:
        for tier in TIERS:
            finish = Finish(tier, COLORS[department.key])
            posture, shapes = DESIGNS[department.key](finish)
            path = f"Devices/{department.name}{tier}"
            yield f"Models/{path}.model", group(plinth(finish), *shapes)
            yield path, device(f"Models/{path}", posture)

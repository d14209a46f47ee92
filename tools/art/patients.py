"""What each illness does to a figure, and the templates of those who walk in."""

from tables.catalogue import ILLNESSES

from .people import ANIMATOR, SMILE, TOWNSFOLK, model_of
from .shapes import *

LOOKS = "Units/Parts/Looks"
# Every look is an object in every patient, so only the illnesses that fill the first hospital get all the townsfolk.
COMMON_ILLNESSES = 2
LOOKS_OF_A_RARER_ILLNESS = 4


def mouth(size=(0.13, 0.06, 0.05)):
    return ball(size, "#7c2f43", at=(0, 0.16, 0.3))


def symptoms(head, body=(), **colors):
    return colors, group(inside("Head", *head), body and inside("Body", *body))


SYMPTOMS = {
    "sniffles": symptoms(
        [ball(0.23, "#ff4040", at=(0, 0.22, 0.35))],
        [
            rod((0.68, 0.17), RED, at=(0, 0.82, 0), taper=0.9),
            slab((0.17, 0.36, 0.07), RED, at=(0.12, 0.62, -0.27), turn=(12, 0, 8)),
            slab((0.18, 0.07, 0.08), WHITE, at=(0.135, 0.5, -0.297), turn=(12, 0, 8)),
        ],
    ),
    "wobbly_bones": symptoms(
        [
            rod((0.8, 0.17, 0.78), WHITE, at=(0, 0.5, -0.03), turn=(-10, 0, 12)),
            dome((0.74, 0.28, 0.72), "#f3eee6", on=(0, 0.53, -0.04), turn=(-10, 0, 12)),
            mouth(),
        ],
        [ball((0.27, 0.6, 0.27), WHITE, at=(0.08, 0.55, 0.26), turn=(0, 0, 75))],
    ),
    "green_gills": symptoms(
        [ball(0.22, "#6cc244", at=(0.21, 0.17, 0.21), mirror=True), mouth()], skin="#93dd5a", hair="#3f9445"
    ),
    "sweet_tooth": symptoms(
        [
            ball(0.36, "#ff9d9d", at=(0.22, 0.16, 0.17)),
            rod((0.84, 0.16), "#ffe3f0", at=(0, 0.34, 0), turn=(90, 0, 0)),
            ball((0.18, 0.36, 0.12), PINK, at=(0.13, 0.88, 0), turn=(0, 0, -35), mirror=True),
            mouth(),
        ]
    ),
    "chattering_chills": symptoms(
        [
            group(
                rod((0.84, 0.15), WHITE),
                dome((0.78, 0.42, 0.78), "#3574e0", on=0),
                ball(0.24, WHITE, at=(0, 0.48, 0)),
                at=(0, 0.47, -0.05),
                turn=(-20, 0, 0),
            ),
            slab((0.2, 0.08, 0.05), WHITE, at=(0, 0.17, 0.3)),
        ],
        skin="#9cd6ff",
    ),
    "lovesickness": symptoms(
        [ball((0.17, 0.17, 0.08), "#ff2f6d", at=(0.13, 0.33, 0.3), mirror=True), mouth((0.09, 0.09, 0.05))],
        skin="#ffb3d1",
        hair="#ff5c9f",
        shirt="#ffd9e8",
    ),
    "dragon_breath": symptoms(
        [
            cone((0.16, 0.32), CREAM, on=(0.2, 0.58, 0), turn=(0, 0, -22), mirror=True),
            cone((0.2, 0.36), GOLD, on=(0, 0.17, 0.28), turn=(85, 0, 0), glow=True),
        ],
        [cone((0.26, 0.5), "#f0503c", on=(0, 0.42, -0.14), turn=(-100, 0, 0))],
        skin="#ff6a50",
        hair="#a82626",
    ),
    "swallowed_whistle": symptoms(
        [mouth((0.11, 0.12, 0.06))],
        [ball((0.86, 0.7, 0.86), YELLOW, at=(0, 0.55, 0.05)), rod((0.9, 0.09), BLUE, at=(0, 0.55, 0.05))],
        shirt=YELLOW,
    ),
    "head_in_clouds": symptoms(
        [
            ball((0.74, 0.5, 0.66), WHITE, at=(0, 0.72, -0.06)),
            ball(0.48, "#eaf4ff", at=(0.38, 0.53, 0), mirror=True),
            ball(0.52, "#eaf4ff", at=(0, 0.48, -0.32)),
            mouth((0.09, 0.09, 0.05)),
        ]
    ),
    "butterflies": symptoms(
        [mouth()],
        [
            ball((0.5, 0.62, 0.08), ORANGE, at=(0.34, 0.8, -0.32), turn=(0, 20, -35), mirror=True),
            ball((0.34, 0.36, 0.08), YELLOW, at=(0.26, 0.42, -0.3), turn=(0, 20, 0), mirror=True),
        ],
        skin="#ffb45e",
        hair="#e06a1b",
    ),
}


def sufferers(illness):
    names, index = list(TOWNSFOLK), ILLNESSES.index(illness)
    count = len(names) if index < COMMON_ILLNESSES else LOOKS_OF_A_RARER_ILLNESS
    return [names[(index * LOOKS_OF_A_RARER_ILLNESS + step) % len(names)] for step in range(count)]


def balloon(color):
    return inside(
        "Body",
        slab((0.025, 1.2, 0.025), WHITE, on=(0.36, 0.45, 0), turn=(0, 0, -8)),
        ball((0.42, 0.5, 0.42), color, at=(0.55, 1.85, 0)),
    )


def healthy_look(name):
    has_balloon = name in list(TOWNSFOLK)[::2]
    return {"Model": group(SMILE, has_balloon and balloon(TOWNSFOLK[name].colour), use=model_of(name))}


def ill_look(name, illness):
    colors, _ = SYMPTOMS[illness.key]
    model = group(
        {"use": f"Models/Symptoms/{illness.name}"}, use=model_of(name), **({"colors": colors} if colors else {})
    )
    return {"Model": model, "NextAppearence": {"nextAppearances": [name]}}


class Wardrobe:
    """The looks of one kind of unit by name, and the appearance sets that they form."""

    def __init__(self, healthy, ill=None):
        self.looks = {name: healthy_look(name) for name in healthy}
        self.sets = {"": list(healthy)}
        for illness in ILLNESSES if ill else []:
            looks = {name + illness.name: ill_look(name, illness) for name in ill(illness)}
            self.looks.update(looks)
            self.sets[illness.key] = list(looks)


def holder(looks):
    """An object that shows one of the looks at a time."""
    return {
        "AppearanceConfig": {},
        "AppearanceHolder": {},
        **{f"/{name}": {"active": False, **look} for name, look in looks.items()},
    }


def unit(looks, sets, visual, **view):
    return {
        "UnitView": {"appearance": "Visual", "visualObject": "Visual", **view},
        "RandomAppearance": {
            "appearance": "Visual",
            "sets": [{"setName": key, "appearances": names} for key, names in sets.items()],
        },
        "/Visual": {**visual, **holder(looks)},
    }


def walker(wardrobe, has_offer=False):
    visual = {
        "BoxCollider": {"size": (1.4, 2, 1.4), "priority": 3}
        if has_offer
        else {"size": (0.8, 1.5, 0.8), "priority": 2},
        "Model": group(blob(0.62), has_offer and ring((1.2, 0.09), GOLD, at=(0, 0.06, 0), glow=True)),
        "Animator": ANIMATOR,
        "AnimationOffsetRandomizer": {"animators": ["."], "randomizingInterval": 1},
    }
    view = {"animator": "Visual", "audioSource": "."}
    triggers = {}
    if len(wardrobe.sets) > 1:
        view["illnessWidgetTrigger"] = "."
        triggers["UnitIllnessWidgetTrigger"] = {
            "viewWidgetTemplate": "UI/World-HUD/DiseaseWidgetView",
            "diseaseWidgetWorldWarningTemplate": "UI/World-HUD/DiseaseWidgetWorldWarning",
        }
    if has_offer:
        view["offerVipTrigger"] = "."
        triggers["UnitOfferVipTrigger"] = {}
    return {"AudioSource": {}, **triggers, **unit(wardrobe.looks, wardrobe.sets, visual, **view)}


def files():
    for illness in ILLNESSES:
        yield f"Models/Symptoms/{illness.name}.model", SYMPTOMS[illness.key][1]
    patient, vip = Wardrobe(TOWNSFOLK, sufferers), Wardrobe(["Vip"], lambda illness: ["Vip"])
    yield "Units/Patient", walker(patient)
    yield "Units/Vip", walker(vip, has_offer=True)
    yield "Units/Mayor", walker(Wardrobe(["Mayor"]), has_offer=True)
    # A device takes a look over by its name and never cures it.
    yield LOOKS, holder({name: {"Model": look["Model"]} for name, look in {**patient.looks, **vip.looks}.items()})

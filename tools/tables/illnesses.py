"""The illnesses, and the route through the hospital that each one sends its patient on."""

from .book import kind
from .catalogue import DESKS, ILLNESSES
from .script import Global, Unit, User, all_of, has_level, when


def code(illness):
    """The number by which outbreaks and famous patients name an illness."""
    return ILLNESSES.index(illness) + 1


def curable(illness):
    return User.isIllnessCurable(illnessId=illness.key)


def known(illness):
    """Whether the illness is researched and its departments stand, whatever their levels."""
    return Global.executeRestriction(restrictionId=f"{illness.key}_known")


def write_illness(book, illness):
    key = illness.key
    needs = [(department.key, level) for department, level in illness.route]
    if illness.research > 1:
        # First, because the last entry is taken for the last treatment.
        needs.insert(0, ("research", illness.research))
        locked = book.texts.fill(f"illness_{key}_locked", "illness_needs_research", level=illness.research)
    else:
        locked = book.texts.fill(f"illness_{key}_locked", "illness_needs_room", room=f"room_{needs[-1][0]}")
    book.add(
        "illness",
        key,
        title=f"illness_{key}",
        lockedReason=locked,
        iconId=book.resource(f"Icons/Illnesses/{illness.name}"),
        illnessAppearanceSet=key,
        unitIllnessVFXResourceId=book.resource(f"VFX/Illnesses/{illness.name}"),
        unitCureVFXResourceId=book.resource("VFX/Cure"),
        requiredCabinets=[{"cabinetTypeId": room, "minLevel": level} for room, level in needs],
        epidemicType=code(illness),
    )
    present = [has_level(room, level if room == "research" else 1) for room, level in needs]
    book.restriction(f"{key}_known", all_of(*present))


def write_route(book, illness):
    for stop, (department, _) in enumerate(illness.route, 1):
        last = stop == len(illness.route)
        book.add(
            "unitGoal",
            f"{illness.key}_{stop}",
            goal=kind("unitGoalVisitRoom", goalRoomTypeIds=[department.key]),
            nextGoalId=None if last else f"{illness.key}_{stop + 1}",
            completionBonusId="cure" if last else None,
        )


def write(book):
    for illness in ILLNESSES:
        write_illness(book, illness)
        write_route(book, illness)
    book.bonus("cure", Unit.unitCureIllness(), User.trigger(triggerId=book.trigger("patient_cured"), count=1))

    # A patient who is given no goal here has run out of goals, and goes home.
    def refer(illness):
        send_on = when(curable(illness), Unit.setUnitGoal(unitGoalId=f"{illness.key}_1"), Unit.unitPlayCurseVfx())
        return when(Unit.hasIllness(illnessId=illness.key), send_on)

    triage = book.bonus("triage", *map(refer, ILLNESSES))
    book.add("unitGoal", "check_in", goal=kind("unitGoalVisitRoom", goalRoomTypeIds=DESKS), completionBonusId=triage)

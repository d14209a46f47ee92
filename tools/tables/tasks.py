"""The kinds of quest. Each function describes one quest; quests.py puts them in order."""

from dataclasses import dataclass, field

from . import departments, facilities, staff
from .book import coins, gold, kind, nice
from .catalogue import LOCATIONS, ROOM_ZOOM
from .script import Global, User, any_of

# A quest gives back this share of its last purchase.
REFUND = 0.5
# The quest list shows rewards as 32-bit numbers.
LARGEST_REWARD = 2 * 10**9


@dataclass
class Task:
    key: str
    # The key of a text, or of a pattern that `values` fill.
    text: str
    icon: str
    reward: dict
    target: dict
    # Either a criterion, or a condition for a quest that is simply done or not.
    criteria: dict = None
    condition: dict = None
    values: dict = field(default_factory=dict)
    hints: list = field(default_factory=list)


def refund(price):
    return coins(min(nice(price * REFUND), LARGEST_REWARD))


def window(name, **members):
    return kind("questWindowTarget", windowTargetType=kind(name, **members))


def management(page):
    return window("questMarketingWindowTarget", marketingWindowType=page)


def look_at(target):
    return kind("questCameraTarget", cameraTargetId=target, cameraZoom=ROOM_ZOOM)


def reaches(cabinet_type, level):
    return kind("questCriteriaCabinetLevel", cabinetTypeId=cabinet_type, targetLevel=level)


def in_department(department, name, number, reward, hint, **goal):
    return Task(
        f"{department.key}_{name}_{number}",
        f"quest_{name}",
        departments.icon(department),
        reward,
        window("questWindowTargetCabinet", targetCabinetType=department.key),
        values=dict(room=departments.title(department), count=number),
        hints=[kind("hintRoomTap", roomTypeId=department.key), kind(hint, cabinetTypeId=department.key)],
        **goal,
    )


def level(department, number):
    new_tier = any(number == first for first, _, _ in departments.TIERS)
    reward = gold(10) if new_tier else refund(3 * departments.level_price(department, number))
    goal = reaches(department.key, number)
    return in_department(department, "level", number, reward, "hintCabinetUpgradeLevel", criteria=goal)


def devices(department, count):
    goal = kind("questCriteriaCabinetDeviceCount", cabinetTypeId=department.key, devicesCount=count)
    reward = refund(departments.device_price(department, count))
    return in_department(department, "devices", count, reward, "hintCabinetUpgradeDeviceCount", criteria=goal)


def speed(department, number):
    goal = Global.gte(a=User.getCabinetTimerLevel(cabinetTypeId=department.key), b=number)
    reward = refund(departments.speed_price(department, number))
    return in_department(department, "speed", number, reward, "hintCabinetUpgradeTimerLevel", condition=goal)


def doctor(department):
    hired = any_of(*(User.hasStaff(staffId=f"doctor_{name}") for name in department.doctors))
    reward = refund(staff.junior_price(department))
    task = in_department(department, "doctor", 1, reward, "hintCabinetChangeStaff", condition=hired)
    task.icon = "Icons/Quests/Doctor"
    task.hints.append(kind("hintChooseStaff", staffId=f"doctor_{department.doctors[0]}"))
    return task


def build(department):
    return Task(
        f"build_{department.key}",
        "quest_build",
        departments.icon(department),
        coins(nice(department.cost * 5)),
        window("questWindowTargetCabinet", targetCabinetType=department.key),
        condition=User.isCabinet(frameId=department.key),
        values=dict(room=departments.title(department)),
        hints=[kind("hintBuyConstruction", constructionId=department.key)],
    )


def move(location):
    reached = LOCATIONS[LOCATIONS.index(location) :]
    return Task(
        f"move_{location.key}",
        "quest_move",
        f"Icons/Locations/{location.name}",
        gold(50),
        window("questWindowTargetMoveTo"),
        condition=any_of(*(User.isCurrentLocation(locationId=place.key) for place in reached)),
        values=dict(place=f"location_{location.key}"),
        hints=[kind("hintHUDMoveButton"), kind("hintMoveToLocation", locationId=location.key)],
    )


def nurses(count):
    return Task(
        f"nurses_{count}",
        "quest_nurses",
        "Icons/Rooms/Reception",
        refund(facilities.NURSES[count - 1][1]),
        window("questWindowTargetRoom", targetRoomType="reception"),
        kind("questCriteriaNurseCount", nurseCount=count),
        values=dict(count=count),
        hints=[kind("hintBuyNurseRoom", roomTypeId=f"reception_desk_{count}")],
    )


def desk_speed(number, reward):
    return Task(
        f"reception_speed_{number}",
        "quest_desk_speed",
        "Icons/Rooms/Reception",
        coins(reward),
        window("questWindowTargetRoom", targetRoomType="reception"),
        condition=Global.gte(a=User.getCabinetTimerLevel(cabinetTypeId="reception"), b=number),
        values=dict(count=number),
    )


def parking(number):
    return Task(
        f"parking_{number}",
        "quest_parking",
        "Icons/Rooms/Parking",
        refund(facilities.PARKING_PRICES[number - 1]),
        window("questWindowTargetRoom", targetRoomType="parking"),
        kind("questCriteriaParkingLevel", targetLevel=number),
        values=dict(count=number),
        hints=[kind("hintRoomTap", roomTypeId="parking"), kind("hintParkingUpgradeLevel")],
    )


def campaign(number):
    goal = facilities.campaign_level(number)
    return Task(
        f"campaign_{number}",
        "quest_campaign",
        "Icons/Rooms/Marketing",
        refund(facilities.marketing_price(goal)),
        management("Marketing"),
        condition=Global.gte(a=User.getCabinetLevel(cabinetTypeId="marketing"), b=goal),
        values=dict(count=number),
        hints=[kind("hintCabinetUpgradeLevel", cabinetTypeId="marketing")],
    )


def research(illness):
    return Task(
        f"research_{illness.key}",
        "quest_research",
        f"Icons/Illnesses/{illness.name}",
        gold(15),
        management("Illness"),
        reaches("research", illness.research),
        values=dict(illness=f"illness_{illness.key}"),
        hints=[kind("hintCabinetUpgradeLevel", cabinetTypeId="research")],
    )


def repeated(trigger, count, reward, icon, place, pointed=True):
    return Task(
        f"{trigger}_{count}",
        f"quest_{trigger}",
        icon,
        reward,
        look_at(place),
        kind("questCriteriaTriggerCount", triggerId=trigger, count=str(count)),
        values=dict(count=count),
        hints=[kind("hintCameraTarget", cameraTargetId=place)] if pointed else [],
    )


def cures(count, reward):
    return repeated("patient_cured", count, reward, "Icons/Quests/Patients", "reception", pointed=False)


def pharmacy(count, reward):
    return repeated("pharmacy_collected", count, reward, "Icons/Rooms/Pharmacy", "pharmacy")


def ambulance(count, reward):
    return repeated("ambulance_sent", count, reward, "Icons/Rooms/Ambulance", "ambulance_bay")

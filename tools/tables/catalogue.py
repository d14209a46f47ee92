"""What the hospital consists of, and the numbers that set the pace. Floor plans and art are made from this too."""

from dataclasses import dataclass

SECOND = 1000
MINUTE = 60 * SECOND
HOUR = 60 * MINUTE

COINS = "coins"
GOLD = "gold"

# Distance units a millisecond, at 10,000 units to the metre.
WALKING_SPEED = 20
DRIVING_SPEED = 60

ROOM_ZOOM = 12
OVERVIEW_ZOOM = 18


class Named:
    @property
    def name(self):
        """The key as it appears in resource paths: "wobbly_bones" is "WobblyBones"."""
        return self.key.title().replace("_", "")


@dataclass(frozen=True)
class Location(Named):
    key: str
    price: int
    income_factor: int
    # Patients a minute before any marketing.
    arrivals: int
    parking_levels: int


LOCATIONS = [
    Location("village", price=0, income_factor=1, arrivals=10, parking_levels=2),
    Location("town", price=400_000, income_factor=2, arrivals=16, parking_levels=3),
    Location("city", price=90_000_000, income_factor=4, arrivals=20, parking_levels=5),
]
VILLAGE, TOWN, CITY = LOCATIONS


@dataclass(frozen=True)
class Department(Named):
    key: str
    slot: int
    location: Location
    # What building it costs and takes.
    price: int
    build_seconds: int
    # What a treatment pays at level 1, and how long it takes before any upgrade.
    fee: int
    treatment_seconds: int
    # Every price of its upgrades is a multiple of this.
    cost: int
    doctors: tuple


# A department's place in this list, from 1, is its order, by which its gold prices grow: add a new one at the end.
# What else it brings, from texts to icons, is listed in tools/parts.py, and tools/generate refuses it without them.
DEPARTMENTS = [
    # key, slot, location, price, build seconds, fee, treatment seconds, cost, doctors
    Department("checkup", 1, VILLAGE, 50, 10, 30, 24, 6, ("finch", "okafor")),
    Department("xray", 2, VILLAGE, 500, 20, 80, 24, 70, ("ray", "lindqvist")),
    Department("dental", 3, TOWN, 50_000, 60, 1_000, 32, 3_000, ("pearl", "moreno")),
    Department("heart", 4, TOWN, 1_500_000, 180, 6_000, 36, 30_000, ("valentine", "haddad")),
    Department("surgery", 5, CITY, 20_000_000, 300, 120_000, 44, 1_200_000, ("stitch", "tanaka")),
    Department("brain", 6, CITY, 600_000_000, 600, 800_000, 52, 10_000_000, ("noodle", "sage")),
]
CHECKUP, XRAY, DENTAL, HEART, SURGERY, BRAIN = DEPARTMENTS

DEPARTMENT_LINE = 5
MAX_DEVICES = 4


def departments_at(location):
    """The departments that can stand at a location: its own and those of the locations before it."""
    return [d for d in DEPARTMENTS if LOCATIONS.index(d.location) <= LOCATIONS.index(location)]


# The building slots of all other room types.
SLOTS = {
    "reception": 100,
    "reception_desk_1": 101,
    "reception_desk_2": 102,
    "reception_desk_3": 103,
    "parking": 200,
    "parking_cars": 201,
    "parking_passengers": 202,
    "pharmacy": 300,
    "ambulance_bay": 301,
    "research": 302,
    "marketing": 303,
}
DESKS = [room for room in SLOTS if room.startswith("reception_desk")]
DESK_LINE = 4
CAR_LINE = 3
GROUND_LOTS = 12
STRETCHERS = 2


@dataclass(frozen=True)
class Illness(Named):
    key: str
    # How common it is beside the others that the hospital can cure.
    weight: int
    # The departments in visiting order, each with the least level that treats it.
    route: tuple
    # The research level that unlocks it; 1 is known from the start.
    research: int = 1


ILLNESSES = [
    Illness("sniffles", 10, ((CHECKUP, 1),)),
    Illness("wobbly_bones", 10, ((XRAY, 1),)),
    Illness("green_gills", 12, ((CHECKUP, 20), (XRAY, 10)), research=2),
    Illness("sweet_tooth", 14, ((DENTAL, 1),)),
    Illness("chattering_chills", 12, ((CHECKUP, 40), (DENTAL, 10)), research=3),
    Illness("lovesickness", 16, ((HEART, 1),)),
    Illness("dragon_breath", 14, ((CHECKUP, 60), (DENTAL, 30), (HEART, 10)), research=4),
    Illness("swallowed_whistle", 22, ((XRAY, 1), (SURGERY, 1))),
    Illness("head_in_clouds", 22, ((CHECKUP, 1), (BRAIN, 1))),
    Illness("butterflies", 18, ((HEART, 40), (SURGERY, 25), (BRAIN, 10)), research=5),
]

"""How patients come and go: on foot, by car and by ambulance."""

from .book import between, kind
from .catalogue import DRIVING_SPEED, ILLNESSES, SECOND, SLOTS, STRETCHERS, WALKING_SPEED
from .illnesses import curable, known
from .script import Global, User, WayPoint, assign, bonus, equals, increase, pick, run, value, when

CAR_PERCENT = 40
# The weight of an illness that is known but not yet curable: its patients are turned away, as a hint to upgrade.
HOPEFUL_WEIGHT = 2
# Units are not saved, so this many cars are already there when the doors open.
EARLY_CARS = 4
AMBULANCE_SECONDS = (50, 90)


def unit_type(book, key, template, speed=WALKING_SPEED, **members):
    return book.add("unitType", key, resourceId=book.resource(f"Units/{template}"), movingSpeed=speed, **members)


def go_to(book, key, *way_points, **members):
    """A goal that leads to one of the way points."""
    names = [book.add("wayPoint", name) for name in way_points]
    return book.add("unitGoal", key, goal=kind("unitGoalVisitWaypoint", goalWaypointIds=names), **members)


def by_illness(command):
    """Choices of `command(illness)` for each illness that can be cured."""
    return [(illness.weight, curable(illness), command(illness)) for illness in ILLNESSES]


def write_walkers(book):
    def walk_in(illness):
        return User.bornUnit(wayPointId="spawn", goalId="check_in", unitTypeId="patient", illnessId=illness.key)

    unit_type(book, "patient", "Patient")
    hopefuls = [(HOPEFUL_WEIGHT, known(illness), walk_in(illness)) for illness in ILLNESSES if illness.research > 1]
    return book.bonus("walk_in", pick(by_illness(walk_in) + hopefuls))


def write_cars(book):
    def step_out(illness):
        return WayPoint.bornUnitInWayPointContext(
            unitTypeId="patient", goalId="check_in", exitGoalId="back_to_car", illnessId=illness.key
        )

    park = book.add(
        "unitGoal", "car_goal_1_any_parking", goal=kind("unitGoalVisitRoom", goalRoomTypeIds=["parking_cars"])
    )
    book.add("unitGoal", "back_to_car", goal=kind("unitGoalVisitRoom", goalRoomTypeIds=["parking_passengers"]))
    passenger = book.bonus("step_out", pick(by_illness(step_out)))
    unit_type(book, "car", "Car", DRIVING_SPEED, spawnOnParkingBonusId=passenger)
    return book.bonus("drive_in", User.bornCar(wayPointId="carSpawn", goalId=park, unitTypeId="car"))


def write_ambulances(book):
    # A patient on a stretcher starts with the goal after the one named, and it ends when a tap sends them on.
    slot = SLOTS["ambulance_bay"]
    exits = [f"Slot_{slot}_device_{number}_exit" for number in range(1, STRETCHERS + 1)]
    waiting = go_to(book, "leave_stretcher", *exits, completionBonusId="triage")
    carried = book.add("unitGoal", "be_carried_in", goal=kind("unitGoalWaitTime", waitTime=0), nextGoalId=waiting)

    def lay_down(illness):
        return User.bornUnitInCabinetDevice(
            unitTypeId="ambulance_patient", cabinetTypeId="ambulance", goalId=carried, illnessId=illness.key
        )

    unit_type(book, "ambulance_patient", "Patient")
    unit_type(book, "ambulance", "Ambulance", DRIVING_SPEED)
    unload = book.add(
        "unitGoal",
        "ambulance_unloads",
        goal=kind("unitGoalWaitTime", waitTime=2 * SECOND),
        completionBonusId=book.bonus("unload_ambulance", pick(by_illness(lay_down))),
    )
    arrive = go_to(book, "ambulance_arrives", "ambulanceStop", nextGoalId=unload)
    # A stretcher is taken from the moment that its ambulance sets out.
    set_out = run(
        increase("stretchers_taken"), User.bornCar(wayPointId="carSpawn", goalId=arrive, unitTypeId="ambulance")
    )
    pause = between(*(seconds * SECOND for seconds in AMBULANCE_SECONDS))
    book.repeat("ambulances", pause, when(Global.lt(a=value("stretchers_taken"), b=STRETCHERS), set_out))


def write(book):
    go_to(book, "leave", "Exit")
    walker, car = write_walkers(book), write_cars(book)
    write_ambulances(book)

    opened = book.parameter("doors_just_opened")
    early_car = book.bonus(
        "early_car",
        User.bornPatientWithRandomIllnessAndUnroll(
            unitTypeId="car", isUnlessLastCabinet=True, isOccupiedQueueUnroll=False
        ),
    )
    book.repeat(
        "arrivals",
        Global.getSpawnCooldown(),
        when(equals(opened, 1), run(assign(opened, 0), Global.repeatBonus(bonusId=early_car, count=EARLY_CARS))),
        Global.weight(chances=[100 - CAR_PERCENT, CAR_PERCENT], items=[bonus(walker), bonus(car)]),
    )

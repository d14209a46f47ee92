"""How patients come and go: on foot, by car and by ambulance."""

from .book import between, kind
from .catalogue import DEPARTMENTS, DESKS, DRIVING_SPEED, ILLNESSES, MINUTE, SECOND, SLOTS
from .catalogue import STRETCHERS, WALKING_SPEED
from .departments import SPEED_STEP
from .illnesses import curable, known
from .script import Global, User, WayPoint, all_of, assign, bonus, equals, increase, pick, run, value, when

CAR_PERCENT = 40
# The weight of an illness that is known but not yet curable: its patients are turned away, as a hint to upgrade.
HOPEFUL_WEIGHT = 2
# Units are not saved, so this many cars are already there when the doors open.
EARLY_CARS = 4
AMBULANCE_SECONDS = (50, 90)

# Besides those whom the location and its campaigns bring, every department sends for patients of its own while its
# line is short, a few more than its devices can treat, so that every device that the player has bought has work. They
# have an appointment, and whatever came before it was done elsewhere, so they go straight to the department from the
# first desk, which stands in every hospital: the reception is not what limits the income that the departments show.
APPOINTMENT_PAUSE = 2 * SECOND
APPOINTMENT_SURPLUS = 1.4
SHORT_LINE = 2
CHECKED_IN = f"Slot_{SLOTS[DESKS[0]]}_device_1_exit"
CERTAIN = 1_000_000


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


def appointment_illness(department):
    """The illness that needs no research and that the department treats last."""
    return next(illness for illness in ILLNESSES if illness.research == 1 and illness.route[-1][0] == department)


def treatments_a_minute(department, scale):
    """A department's treatments a minute times `scale`, counted from its devices and its speed level as the rules
    count them: each speed level adds `SPEED_STEP` of the first speed."""
    step = round(100 * SPEED_STEP)
    level = User.getCabinetTimerLevel(cabinetTypeId=department.key)
    speed = Global.sum(command1=100 - step, command2=Global.multiplication(command1=step, command2=level))
    devices = User.getCabinetDeviceCount(cabinetTypeId=department.key)
    per_device = round(scale * MINUTE / (department.treatment_seconds * SECOND) / 100)
    return Global.multiplication(command1=Global.multiplication(command1=devices, command2=speed), command2=per_device)


def write_appointments(book):
    def send_for(department):
        illness = appointment_illness(department)
        last = f"{illness.key}_{len(illness.route)}"
        come = User.bornUnit(wayPointId=CHECKED_IN, goalId=last, unitTypeId="patient", illnessId=illness.key)
        # In a million, for each pause.
        chance = treatments_a_minute(department, CERTAIN * APPOINTMENT_SURPLUS * APPOINTMENT_PAUSE / MINUTE)
        short_line = Global.lt(a=User.getCabinetLineCount(cabinetTypeId=department.key), b=SHORT_LINE)
        return when(all_of(curable(illness), short_line), Global.chance(value=chance, command=come))

    book.repeat("appointments", APPOINTMENT_PAUSE, *map(send_for, DEPARTMENTS))


def write(book):
    go_to(book, "leave", "Exit")
    walker, car = write_walkers(book), write_cars(book)
    write_ambulances(book)
    write_appointments(book)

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

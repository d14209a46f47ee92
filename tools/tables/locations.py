"""The locations with their buildings, and what a move does."""

from .book import coins, kind, skills
from .catalogue import DEPARTMENTS, ILLNESSES, LOCATIONS, departments_at
from .facilities import AMBULANCE_BAY
from .quests import CATCH_UP
from .script import User, assign, bonus, run

COMING_SOON = "seaside"
LANDMARKS = ["hospital", "reception", "parking", "pharmacy", "ambulance_bay"]


def settle(location, parking_level):
    """Puts the hospital's grounds at a location. The departments, desks and staff come along as they are."""
    return run(
        User.setLocation(locationId=location.key),
        User.setBuilding(buildingId=location.key),
        User.addParking(parkingId=f"{location.key}_parking", level=parking_level),
        User.addCabinet(cabinetId=AMBULANCE_BAY),
        assign("stretchers_taken", 0),
        assign("doors_just_opened", 1),
    )


def write_building(book, location):
    def bands(name, *limits, inverted=False):
        key = f"{location.key}_{name}"
        return book.add("happinessThreshold", key, happinessThresholds=list(limits), invertedProgression=inverted)

    size = len(departments_at(location))
    music = book.add("music", f"Music{location.name}", resourcePath=f"Music/{location.name}")
    book.add(
        "building",
        location.key,
        resourceId=book.resource(f"Buildings/{location.name}"),
        pathfinderId=book.add("pathfinder", location.key),
        cameraTarget="hospital",
        ambientMusic=music,
        queueHappinessThresholdId=bands("queue", 2, 4, inverted=True),
        carLotHappinessThresholdId=bands("parking", 70, 95, inverted=True),
        unitEntitiesHappinessThresholdId=bands("patients", 2 * size, 4 * size),
        workSpeedHappinessThresholdId=bands("speed", 2 * size, 4 * size),
        spawnPhaseHappinessThresholdId=bands("arrivals", location.arrivals + size, location.arrivals + 3 * size),
    )


def view(book, name, key, **members):
    picture = book.resource(f"Icons/Locations/{key.title()}")
    return kind(name, locationNameLocatizationId=f"location_{key}", locationImageId=picture, **members)


def write_location(book, location, order, following):
    key = location.key
    here = departments_at(location)
    locked = [kind("constructionLockedLocation", locationId=following)]
    locked += [kind("constructionLockedConstruction", constructionId=d.key) for d in DEPARTMENTS if d not in here]
    treatable = [illness.key for illness in ILLNESSES if all(d in here for d, _ in illness.route)]
    # The parking is made anew, because the cars on it are gone with all other units.
    move = [
        User.resetPatients(),
        settle(location, User.getParkingLevel()),
        bonus(CATCH_UP),
        User.showDialog(dialogId=f"{key}_arrival"),
    ]
    book.add(
        "location",
        key,
        title=location.name,
        order=order,
        locationLevel=order + 1,
        price=coins(location.price),
        locationChangeBonusId=book.bonus(f"move_to_{key}", *move) if order > 0 else None,
        skills=skills(arrivals=location.arrivals, income=100 * (location.income_factor - 1)),
        constructionSetId=book.add(
            "constructionSet", key, constructions=[d.key for d in here], blockedConstructions=locked
        ),
        illnessSetId=book.add("illnessSet", key, illnessesIds=treatable),
        view=view(
            book,
            "locationViewCommon",
            key,
            bonusValue=location.income_factor,
            newCabinetTypes=[d.key for d in here if d.location == location],
        ),
    )


def write(book):
    for target in LANDMARKS + [department.key for department in DEPARTMENTS]:
        book.add("cameraTarget", target)
    followers = [location.key for location in LOCATIONS[1:]] + [COMING_SOON]
    for order, (location, following) in enumerate(zip(LOCATIONS, followers)):
        write_building(book, location)
        write_location(book, location, order, following)
    book.add(
        "location",
        COMING_SOON,
        title=COMING_SOON.title(),
        order=len(LOCATIONS),
        price=coins(10**30),
        view=view(book, "locationViewComingSoon", COMING_SOON),
    )

"""Refuses a plan where rooms, halls and props stand on one another. Rooms and halls are the building; a prop in a hall,
such as a bench, stays in the halls, and one of the grounds, such as a house or a helipad, stays off the building but
for the wall of the room that it belongs to."""

from .geometry import Rect
from .plan import GRID, WALL_THICKNESS
from .solids import FLAT, SOLIDS, Shapes, turned


def _overlap(a, b):
    return min(a.east, b.east) > max(a.west, b.west) and min(a.north, b.north) > max(a.south, b.south)


def _named(rect):
    return f"from {(rect.west, rect.south)} to {(rect.east, rect.north)}"


def ground_of(shapes, prop):
    """The rectangle of ground that a prop's model covers, flat shapes included."""
    corners = [corner for shape in turned(shapes.of_model(f"Models/Scenery/{prop.model}", SOLIDS + FLAT), prop.turn)
               for corner in shape]  # fmt: skip
    xs, zs = [x for x, _, _ in corners], [z for _, _, z in corners]
    return Rect(min(xs), min(zs), max(xs), max(zs)).moved(prop.at)


def check(plan, content):
    where, shapes = plan.location.key, Shapes(content)
    floors = list(plan.floors.items())
    for index, (room, floor) in enumerate(floors):
        for other, other_floor in floors[index + 1 :]:
            assert not _overlap(floor, other_floor), f"{where}: the rooms {room} and {other} overlap"
        for hall in plan.halls:
            assert not _overlap(floor, hall), f"{where}: the room {room} overlaps the hall {_named(hall)}"

    halls = set().union(*(hall.cells(GRID) for hall in plan.halls))
    grounds = [(prop, ground_of(shapes, prop)) for prop in plan.props]
    for index, (prop, ground) in enumerate(grounds):
        name = f"the prop {prop.model} at {prop.at}"
        for other, other_ground in grounds[index + 1 :]:
            assert not _overlap(ground, other_ground), f"{where}: {name} overlaps the prop {other.model} at {other.at}"
        in_hall = next((hall for hall in plan.halls if hall.holds(prop.at)), None)
        for room, floor in floors:
            on_its_wall = not in_hall and floor.grown(WALL_THICKNESS).holds(prop.at) and not floor.holds(prop.at)
            assert on_its_wall or not _overlap(ground, floor), f"{where}: {name} overlaps the room {room}"
        if in_hall:
            assert ground.cells(GRID) <= halls, f"{where}: {name} stands in the hall {_named(in_hall)} but reaches out"
        for hall in plan.halls if not in_hall else []:
            assert not _overlap(ground, hall), f"{where}: {name} overlaps the hall {_named(hall)}"

"""What the camera sees of a room. Walls are low, so a tall thing hides the floor behind it; the things in one room must
hide no more of another room than the wall between them does. They are read from the templates and models that stand
there, so this holds for the rooms as they are drawn."""

import functools
import json
import math

from tables import catalogue

from .building import LOW_WALL, TRIM, TRIM_OVERHANG
from .geometry import Rect
from .plan import WALL_THICKNESS
from .solids import Shapes, turned


def _templates_of(room):
    """What may stand in a room: each tier's template, and the device that each of its places holds."""
    name = room.title().replace("_", "")
    if room in (department.key for department in catalogue.DEPARTMENTS):
        return [(f"Rooms/{name}{tier}", f"Devices/{name}{tier}") for tier in (1, 2, 3)]
    return [(f"Rooms/{name}", "Devices/Stretcher" if room == "ambulance_bay" else None)]


def view_along(content):
    """How far a thing is seen beyond where it stands, east and north, for each metre of its height."""
    scene = json.loads((content / "Scenes" / "Start.json").read_text(encoding="utf-8"))
    pitch, yaw, _ = scene["/CameraPivot"]["/MainCamera"]["turn"]
    reach = 1 / math.tan(math.radians(pitch))
    return (reach * math.sin(math.radians(yaw)), reach * math.cos(math.radians(yaw)))


def hidden_ground(shapes, along):
    """For each solid shape, the rectangle of ground that it stands on or hides from the camera."""
    rects = []
    for shape in shapes:
        seen_x = [x + max(y, 0) * along[0] for x, y, _ in shape]
        seen_z = [z + max(y, 0) * along[1] for _, y, z in shape]
        rects.append(Rect(min(seen_x), min(seen_z), max(seen_x), max(seen_z)))
    return rects


def _beyond_walls(floor, along):
    """A room's floor less the strips that its own walls hide."""
    top, thickness = LOW_WALL + TRIM, WALL_THICKNESS / 2 + TRIM_OVERHANG
    return Rect(floor.west + thickness + top * along[0], floor.south + thickness + top * along[1],
                floor.east - thickness, floor.north - thickness)  # fmt: skip


def _overlap(a, b):
    return min(a.east, b.east) > max(a.west, b.west) and min(a.north, b.north) > max(a.south, b.south)


def _things(plan, shapes):
    """Everything that stands in a plan: its template or model, the room that it belongs to if any, where it stands,
    and how it is turned. A prop of the grounds belongs to the room on whose floor or wall it stands."""
    for room in plan.floors:
        for room_template, device in _templates_of(room):
            placed = [((0, 0, 0), room_template)]
            placed += [(place, device) for place in shapes.places(room_template)] if device else []
            for (x, _, z), path in placed:
                yield path, room, (plan.rooms[room][0] + x, plan.rooms[room][1] + z), 0
    for prop in plan.props:
        owner = next((room for room, floor in plan.floors.items() if floor.grown(WALL_THICKNESS).holds(prop.at)), None)
        yield f"Models/Scenery/{prop.model}", owner, prop.at, prop.turn


def check(plans, content):
    """Refuses a plan where something that stands in a room or on the grounds hides part of another room."""
    shapes, along = Shapes(content), view_along(content)

    @functools.cache
    def seen(path, turn):
        made = shapes.of_model(path) if path.startswith("Models/") else shapes.of_template(path)
        return hidden_ground(turned(made, turn), along)

    for plan in plans:
        clear = {room: _beyond_walls(floor, along) for room, floor in plan.floors.items()}
        for path, owner, origin, turn in _things(plan, shapes):
            for room, ground in clear.items():
                here = ground.moved((-origin[0], -origin[1]))
                covered = [r.moved(origin) for r in seen(path, turn) if room != owner and _overlap(r, here)]
                where = f"in {owner}" if owner else "outside"
                assert not covered, f"{plan.location.key}: {path} {where} hides part of {room}: {covered[0]}"

"""The template and the model of a plan: everything that stays when the rooms change."""

import math
import random

from tables import catalogue

from .geometry import Rect, moved
from .layouts import Parking
from .plan import Prop

LOW_WALL, HIGH_WALL = 0.7, 2
# The strip that caps every wall: how high it is, and how far it stands out on each side.
TRIM, TRIM_OVERHANG = 0.1, 0.03
# The camera's own background, which needs no floor.
GRASS = "#9bd97c"
ASPHALT, PAINT, GLASS = "#8490ab", "#f4f6fb", "#a9dcf7"
# These rooms are tapped as a whole, so a quest points at them through their camera target.
POINTED_AT = ("pharmacy", "ambulance_bay")


def at(point, height=0):
    return [round(point[0], 3), round(height, 3), round(point[1], 3)]


def floor(rect, color, layer, **more):
    return {
        "floor": [round(side, 3) for side in rect.size],
        "at": at(rect.centre, 0.004 * layer),
        "color": color,
    } | more


def box(rect, bottom, top, color):
    width, depth = (round(side, 3) for side in rect.size)
    return {"box": [width, round(top - bottom, 3), depth], "on": at(rect.centre, bottom), "color": color, "round": 0}


def wall_shapes(wall, palette):
    height = HIGH_WALL if wall.is_backdrop else LOW_WALL
    yield box(wall.rect, 0, height, palette.wall)
    yield box(wall.rect.grown(TRIM_OVERHANG), height, height + TRIM, palette.trim)
    if wall.is_backdrop:
        runs_east = wall.rect.size[0] > wall.rect.size[1]
        length = max(wall.rect.size)
        count = int(length / 2.2)
        for index in range(count):
            offset = (index + 0.5) * length / count - length / 2
            centre = moved(wall.rect.centre, (offset, 0) if runs_east else (0, offset))
            yield box(Rect.around(centre, (1.2, 0.24) if runs_east else (0.24, 1.2)), 0.95, 1.7, GLASS)


def street_shapes(centre, palette):
    def paint(place, size, count, step):
        return floor(Rect.around(moved(place, centre), size), PAINT, 2, repeat=count, step=at(step))

    road = Parking.road
    yield floor(road.moved(centre), ASPHALT, 1)
    yield floor(Parking.asphalt.moved(centre), ASPHALT, 1)
    yield paint((road.west, road.centre[1]), (2, 0.18), int(road.size[0] / 4), (4, 0))
    yield paint((0, 6.4), (2.6, 0.35), 5, (0, 0.68))
    for island in Parking.islands:
        yield floor(island.moved(centre), PAINT, 2, round=1)
        yield floor(island.grown(-0.18).moved(centre), palette.ground, 3, round=0.85)
        yield prop_shape(Prop("Bush", moved(island.centre, centre), colors={"leaves": palette.leaves[0]}), palette)
    west, east, north = Parking.west_lane, Parking.east_lane, Parking.north_lane
    for place, turn in [
        ((west, -3), 0),
        ((west, 4), 0),
        ((-7, north), 90),
        ((7, north), 90),
        ((east, 4), 180),
        ((east, -3), 180),
    ]:
        yield prop_shape(Prop("LaneArrow", moved(place, centre), turn), palette)


def hall_shapes(hall, palette):
    yield floor(hall, palette.floor, 1)
    width, depth = hall.size
    stripe = Rect.around(hall.centre, (width - 2.6, 0.14) if width > depth else (0.14, depth - 1))
    if min(hall.size) <= 3:
        yield floor(stripe, palette.trim, 2, round=0.07)


def prop_shape(prop, palette):
    colors = {"trim": palette.trim} | (prop.colors or {})
    return {"use": f"Models/Scenery/{prop.model}", "at": at(prop.at), "turn": prop.turn, "colors": colors}


def grounds(plan):
    return Rect.enclosing([*plan.floors.values(), Parking.asphalt.moved(plan.rooms["parking"])])


def tree_shapes(plan):
    """Scatters trees wherever they neither stand on nor hide anything."""
    taken = [*plan.floors.values(), *plan.halls, *plan.paving, Rect.around(plan.portal, (2, 2))]
    taken += [rect.moved(plan.rooms["parking"]) for rect in (Parking.asphalt, Parking.road)]
    taken += [Rect.around(prop.at, prop.footprint or (5, 5)) for prop in plan.props]
    area, chance, planted = grounds(plan).grown(22), random.Random(plan.location.key), []
    while len(planted) < plan.trees:
        spot = (chance.uniform(area.west, area.east), chance.uniform(area.south, area.north))
        hidden = moved(spot, (0.8, 1.6))
        if any(r.grown(1.3).holds(spot) or r.grown(1).holds(hidden) for r in taken):
            continue
        if all(math.dist(spot, other) > 3 for other in planted):
            planted.append(spot)
            yield {
                "use": "Models/Scenery/" + chance.choice(["Tree", "Tree", "Pine", "Bush"]),
                "at": at(spot),
                "scale": round(chance.uniform(0.85, 1.25), 2),
                "colors": {"leaves": chance.choice(plan.palette.leaves)},
            }


def building_model(plan):
    palette = plan.palette
    shapes = [floor(grounds(plan).grown(70), palette.ground, 0)] if palette.ground != GRASS else []
    shapes += street_shapes(plan.rooms["parking"], palette)
    shapes += [floor(rect, palette.paving, 1) for rect in plan.paving]
    shapes += [shape for hall in plan.halls for shape in hall_shapes(hall, palette)]
    shapes += [{"use": "Models/Scenery/EmptyRoom", "at": at(plan.rooms[d.key])} for d in plan.departments[1:]]
    shapes += [shape for wall in plan.walls for shape in wall_shapes(wall, palette)]
    shapes += [prop_shape(prop, palette) for prop in plan.props]
    return {"shapes": shapes + list(tree_shapes(plan))}


def building_template(plan):
    slots = {room: catalogue.SLOTS[room] for room in plan.places if room in catalogue.SLOTS}
    slots |= {department.key: department.slot for department in plan.departments}
    area = grounds(plan)
    template = {
        "BuildingView": {
            "cameraConfig": {
                "minX": area.west + 5, "maxX": area.east, "minZ": area.south + 2, "maxZ": area.north,
                "minZoom": 7, "maxZoom": 30, "defaultZoom": 22, "followDeltaPercentPerFrame": 0.12, "followMaxSpeed": 1,
            }
        },
        "BuildingViewConfig": {"slots": [{"slotId": slot, "container": f"Slot_{slot}"} for slot in slots.values()]},
        "Model": f"Buildings/{plan.location.name}",
        "/Portal": {"use": "Buildings/Parts/Portal", "at": at(plan.portal)},
    }  # fmt: skip
    for room, slot in slots.items():
        template[f"/Slot_{slot}"] = {"at": at(plan.places[room])}

    new_here = [d for d in plan.departments[1:] if d.location == plan.location]
    for department in new_here:
        part = "FirstBuildingPlot" if department == new_here[0] else "BuildingPlot"
        template[f"/Plot_{department.key}"] = {"use": f"Buildings/Parts/{part}", "at": at(plan.rooms[department.key])}

    overview = moved(plan.rooms["reception"], (0.5, 3))
    for name, place in (plan.rooms | {"hospital": overview}).items():
        hint = {"use": "Buildings/Parts/PointedTarget"} if name in POINTED_AT else {}
        template[f"/Target_{name}"] = hint | {"at": at(place), "CameraTarget": {"targetName": name}}
    return template

"""The path file of a plan. A unit only looks one path ahead, so every choice that it has is a path of its own."""

import math
from dataclasses import dataclass

from tables import catalogue

from .geometry import between, moved, rounded
from .layouts import AmbulanceBay, Parking, layout_of
from .walking import Walkways

UNITS_PER_METRE = 10_000
WALKING_TURN = 0.3
DRIVING_TURN = 2.5
# Every path keeps this far from all walls, which is checked at steps of PROBE.
BODY_RADIUS = 0.2
PROBE = 0.1


@dataclass(frozen=True)
class Point:
    name: str
    at: tuple
    # The way from here to the open floor, for a point that lies inside something.
    way_out: tuple = ()


class PathFile:
    def __init__(self, plan):
        self._walkways = Walkways(plan)
        self._walls = set().union(*(wall.rect.grown(BODY_RADIUS).cells(PROBE) for wall in plan.walls))
        self._ids = {}
        self._paths = []

    def link(self, start, goal, via=(), turn=WALKING_TURN):
        """A path through the given corners."""
        places = rounded([start.at, *via, goal.at], turn)
        self._require_clear_of_walls(places, f"{start.name} to {goal.name}")
        inner = [Point("via", (round(x, 2), round(z, 2))) for x, z in places[1:-1]]
        ids = [self._ids.setdefault(point, len(self._ids) + 1) for point in [start, *inner, goal]]
        length = sum(map(math.dist, places, places[1:]))
        self._paths.append({"Path": ids, "Distance": max(1, round(length * UNITS_PER_METRE))})

    def walk(self, start, goals):
        """The shortest way on foot to each goal."""
        for goal in goals:
            leaving, arriving = [start.at, *start.way_out], [*reversed(goal.way_out), goal.at]
            corners = leaving[:-1] + self._walkways.route(leaving[-1], arriving[0]) + arriving[1:]
            self.link(start, goal, corners[1:-1])

    def _require_clear_of_walls(self, places, name):
        for a, b in zip(places, places[1:]):
            steps = math.ceil(math.dist(a, b) / PROBE)
            for x, z in (between(a, b, step / steps) for step in range(steps)):
                assert (x // PROBE, z // PROBE) not in self._walls, f"The path from {name} hits a wall at {x, z}"

    def as_json(self):
        def position(x, z):
            return {"X": round(x, 2), "Y": 0, "Z": round(z, 2)}

        points = [{"Id": id, "Name": p.name, "Position": position(*p.at)} for p, id in self._ids.items()]
        return {"WayPoints": points, "Paths": self._paths}


def slot_name(room):
    slots = catalogue.SLOTS | {department.key: department.slot for department in catalogue.DEPARTMENTS}
    return f"Slot_{slots[room]}"


def add_room(file, room, centre, entrance, onward, ways_out):
    layout = layout_of(room)

    def placed(points):
        return tuple(moved(point, centre) for point in points)

    # The first path of a place is the one that the line follows.
    line = [Point("Line" if index else "Enter", at) for index, at in enumerate(placed(layout.line))]
    for place, ahead in zip([entrance] + line, line):
        file.link(place, ahead)
    file.walk(entrance, ways_out)
    for number, device in enumerate(layout.devices, 1):
        approach, departure = map(placed, device)
        name = f"{entrance.name}_device_{number}"
        file.link(line[-1], Point(f"{name}_enter", approach[-1]), approach[:-1])
        file.walk(Point(f"{name}_exit", departure[0], departure[1:]), onward + ways_out)


def add_ambulance_bay(file, centre, onward):
    for number, (lying, standing) in enumerate(AmbulanceBay.stretchers, 1):
        name = f"{slot_name('ambulance_bay')}_device_{number}"
        step_off = Point(f"{name}_exit", moved(standing, centre))
        file.link(Point(f"{name}_enter", moved(lying, centre)), step_off)
        file.walk(step_off, onward)


def add_passengers(file, centre, gate, desks):
    lots = [Point(f"Passenger_Lot_{lot}", moved((x + 1.2, z), centre)) for lot, (x, z) in enumerate(Parking.lots)]
    inside, outside = (moved(point, centre) for point in Parking.underground_stairs)
    lots.append(Point("Passenger_Lot_Underground", inside, (outside,)))
    enter = Point("Enter", moved(gate.at, (0, -0.5)))
    file.link(gate, enter)
    file.walk(enter, lots)
    for lot in lots:
        file.walk(lot, desks + [gate])


def add_vehicles(file, centre, bay):
    def point(name, at):
        return Point(name, moved(at, centre))

    def drive(start, goal, *via):
        file.link(start, goal, [moved(corner, centre) for corner in via], DRIVING_TURN)

    west, east, north, road = Parking.west_lane, Parking.east_lane, Parking.north_lane, Parking.road_lane
    spawn, away = point("carSpawn", Parking.road_start), point("Exit", Parking.road_end)
    entrance = point(slot_name("parking_cars"), Parking.entrance)
    stop = point("ambulanceStop", (bay[0] - centre[0], north))
    drive(spawn, entrance)
    drive(spawn, stop, (west, road), (west, north))
    drive(spawn, away)
    drive(stop, away, (east, north), (east, road))

    front = entrance
    for index, way in enumerate(Parking.line):
        place = point("Line" if index else "Enter", way[-1])
        drive(front, place, *way[:-1])
        front = place
    drive(entrance, away)
    for index, (x, z) in enumerate(Parking.lots):
        lot = point(f"Car_Lot_{index}", (x, z))
        drive(front, lot, (x, 0))
        drive(lot, away, *([(x, north), (east, north), (east, road)] if z > 0 else [(x, road)]))
    underground = point("Car_Lot_Underground", Parking.underground)
    drive(front, underground)
    drive(underground, away, (east, 0), (east, road))


def path_file(plan):
    file = PathFile(plan)

    def entrances(rooms):
        return {room: Point(slot_name(room), moved(layout_of(room).entrance, plan.places[room])) for room in rooms}

    desks, departments = entrances(catalogue.DESKS), entrances(department.key for department in plan.departments)
    on_foot, visitor_spot = Point("Exit", plan.exit), Point("visitorSpot", plan.visitor_spot)
    gate = Point(slot_name("parking_passengers"), moved(Parking.gate, plan.rooms["parking"]))

    file.walk(Point("spawn", plan.spawn), [*desks.values(), on_foot, visitor_spot])
    file.walk(visitor_spot, [*desks.values(), on_foot])
    for room, entrance in (desks | departments).items():
        onward = [other for other in departments.values() if other != entrance]
        add_room(file, room, plan.places[room], entrance, onward, [on_foot, gate])
    add_ambulance_bay(file, plan.rooms["ambulance_bay"], [*departments.values(), on_foot])
    add_passengers(file, plan.rooms["parking"], gate, list(desks.values()))
    add_vehicles(file, plan.rooms["parking"], plan.rooms["ambulance_bay"])
    return file.as_json()

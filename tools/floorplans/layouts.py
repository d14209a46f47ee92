"""Where people and cars go inside each kind of room, relative to its centre. The room templates keep clear of it."""

from tables import catalogue

from .geometry import Rect


class Department:
    size = (9, 7)
    doors = [((-3.25, -3.5), 1.5), ((3.25, -3.5), 1.5)]
    entrance = (-3.3, -4.4)
    line = [(-3.3 + 0.85 * place, -2.35) for place in range(catalogue.DEPARTMENT_LINE)]
    # For each device, the way from the front of the line, and the way from getting off to the open floor.
    devices = [([(0.1, -1.2), (x, -0.7), (x, 0.1)], [(x + 0.3, 0.1)]) for x in (-3.3, -1.1, 1.1, 3.3)]
    walkable = [Rect(-4, -1.1, 4, 0.3), Rect(3, -4.5, 3.8, 0)]
    obstacles = []


class Desk:
    entrance = (0, -5.3)
    line = [(0, -4.3 + 0.85 * place) for place in range(catalogue.DESK_LINE)]
    devices = [([(0, -0.9)], [(0, -0.9), (1.45, -0.8)])]
    walkable = []
    obstacles = [Rect(-1.2, -0.6, 1.2, 1.5), Rect(-0.6, -4.8, 0.6, 0)]


class Reception:
    size = (10, 9)
    doors = [((0, -4.5), 3)]
    desks = [(-3, 2), (0, 2), (3, 2)]
    walkable = [Rect(-3.3, -5, 3.3, 5), Rect(-3.9, 3.4, 3.9, 5), Rect(3, 0.5, 4.6, 5)]
    obstacles = []


class SmallRoom:
    size = (5.5, 4.5)
    doors = []
    walkable = []
    obstacles = []


class AmbulanceBay(SmallRoom):
    doors = [((0, -2.25), 4.5)]
    stretchers = [((x, 0.5), (x, -1)) for x in (-1.2, 1.2)]
    walkable = [Rect(-2, -3.5, 2, -0.8)]


class Parking:
    """Two rows of lots that cars drive through, ringed by lanes, with the road to the south."""

    asphalt = Rect(-15, -6, 15, 9.5)
    islands = [Rect(-10.8, 2, -7.4, 6), Rect(-10.8, -6, -7.4, -2), Rect(7.4, -6, 10.8, -2.3)]
    road = Rect(-70, -12, 90, -6)
    west_lane, east_lane, north_lane, road_lane = -13, 13, 7.75, -10.4
    road_start, road_end = (-42, road_lane), (46, road_lane)
    entrance = (-22, road_lane)
    # The ways from the entrance to the back of the line, and from there to each next place.
    line = [[(-17.5, road_lane)], [(west_lane, road_lane), (west_lane, -5)], [(west_lane, 0), (-9.5, 0)]]
    lots = [(-6 + 2.4 * (lot % 6), 4 if lot < 6 else -4) for lot in range(catalogue.GROUND_LOTS)]
    underground = (9.3, 0)
    underground_stairs = [(9, 1), (9, 3.2)]
    gate = (0, 10.2)
    walkable = [Rect(-7, -5, 7.5, 10), Rect(7, 2.8, 9.5, 10)]
    obstacles = [Rect.around(lot, (2, 3.4)) for lot in lots]


def layout_of(room):
    if room in catalogue.DESKS:
        return Desk
    if room not in catalogue.SLOTS:
        return Department
    return {"reception": Reception, "parking": Parking, "ambulance_bay": AmbulanceBay}.get(room, SmallRoom)

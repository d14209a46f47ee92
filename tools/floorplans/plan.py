"""What a floor plan consists of, and the walls that follow from it."""

import functools
from dataclasses import dataclass
from itertools import groupby

from tables import catalogue

from .geometry import Rect, moved
from .layouts import Reception, layout_of

# Rooms, halls and doors lie on a grid of this size.
GRID = 0.5
WALL_THICKNESS = 0.2


@dataclass(frozen=True)
class Palette:
    wall: str
    trim: str
    floor: str
    paving: str
    ground: str
    leaves: tuple


@dataclass(frozen=True)
class Prop:
    """A model of content/Models/Scenery. People walk round one that has a footprint."""

    model: str
    at: tuple
    turn: float = 0
    colors: dict = None
    footprint: tuple = None


@dataclass(frozen=True)
class Wall:
    rect: Rect
    # An outer wall on a side away from the camera, which can stand at full height without hiding anything.
    is_backdrop: bool


@dataclass(frozen=True)
class Plan:
    location: catalogue.Location
    palette: Palette
    # The centre of each room. The reception and the halls form one open space.
    rooms: dict
    halls: list
    # (middle, width) of the doors that the rooms do not bring themselves.
    doors: list
    paving: list
    # Where walkers come from and go to, out of sight behind something, and where visitors wait.
    spawn: tuple
    exit: tuple
    visitor_spot: tuple
    portal: tuple
    props: list
    trees: int

    @functools.cached_property
    def places(self):
        """The centre of each room and of each nurse desk."""
        desks = (moved(desk, self.rooms["reception"]) for desk in Reception.desks)
        return self.rooms | dict(zip(catalogue.DESKS, desks))

    @functools.cached_property
    def floors(self):
        """The rectangle of each room under the roof."""
        return {room: Rect.around(at, layout_of(room).size) for room, at in self.rooms.items() if room != "parking"}

    @property
    def departments(self):
        return catalogue.departments_at(self.location)

    @functools.cached_property
    def walls(self):
        """A wall stands wherever two spaces meet and there is no door."""
        space = {cell: "reception" for hall in self.halls for cell in hall.cells(GRID)}
        for room, rect in self.floors.items():
            assert not rect.cells(GRID) & space.keys(), f"{self.location.key}: {room} overlaps something"
            space |= dict.fromkeys(rect.cells(GRID), room)
        own_doors = [
            (moved(at, self.rooms[room]), width) for room in self.floors for at, width in layout_of(room).doors
        ]
        return _walls_along(0, space, self.doors + own_doors) + _walls_along(1, space, self.doors + own_doors)


def _walls_along(axis, space, doors):
    def place(along, across):
        return (along, across) if axis == 0 else (across, along)

    def piece(along, across):
        """None where there is no wall on this edge of the grid, else whether it is a backdrop."""
        near, far = space.get(place(along, across - 1)), space.get(place(along, across))
        in_door = any(
            at[1 - axis] == across * GRID and abs(at[axis] - (along + 0.5) * GRID) < width / 2 for at, width in doors
        )
        return None if near == far or in_door else far is None

    alongs, acrosses = ([cell[index] for cell in space] for index in (axis, 1 - axis))
    walls = []
    for across in range(min(acrosses), max(acrosses) + 2):
        for is_backdrop, run in groupby(range(min(alongs), max(alongs) + 1), lambda along: piece(along, across)):
            if is_backdrop is not None:
                run = list(run)
                start, end = place(run[0] * GRID, across * GRID), place((run[-1] + 1) * GRID, across * GRID)
                walls.append(Wall(Rect(*start, *end).grown(WALL_THICKNESS / 2), is_backdrop))
    return walls

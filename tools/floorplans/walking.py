"""Finds the ways that people take between the walls and the furniture of a plan."""

import functools
import heapq
import math

from .geometry import Rect, between
from .layouts import layout_of

CELL = 0.25
CLEARANCE = 0.35
STEPS = [(dx, dz, math.hypot(dx, dz)) for dx in (-1, 0, 1) for dz in (-1, 0, 1) if dx or dz]


def cell_of(point):
    return (math.floor(point[0] / CELL), math.floor(point[1] / CELL))


class Walkways:
    def __init__(self, plan):
        walkable = plan.halls + plan.paving
        obstacles = [wall.rect.grown(CLEARANCE) for wall in plan.walls]
        obstacles += [Rect.around(prop.at, prop.footprint).grown(CLEARANCE) for prop in plan.props if prop.footprint]
        for room, at in plan.places.items():
            walkable += [rect.moved(at) for rect in layout_of(room).walkable]
            obstacles += [rect.moved(at) for rect in layout_of(room).obstacles]
        self._name = plan.location.key
        self._free = set().union(*(r.cells(CELL) for r in walkable)) - set().union(*(r.cells(CELL) for r in obstacles))

    def route(self, start, goal):
        """The corners of a shortest way, both ends included."""
        onward = self._ways_to(cell_of(goal))
        assert cell_of(start) in onward, f"{self._name}: there is no way from {start} to {goal}"
        trail, cell = [start], onward[cell_of(start)]
        while cell and onward[cell]:
            trail.append(((cell[0] + 0.5) * CELL, (cell[1] + 0.5) * CELL))
            cell = onward[cell]
        trail.append(goal)

        corners = [start]
        for passed, ahead in zip(trail[1:], trail[2:]):
            if not self._is_clear(corners[-1], ahead):
                corners.append(passed)
        return corners + [goal]

    def _is_clear(self, a, b):
        steps = math.ceil(math.dist(a, b) / CELL)
        return all(cell_of(between(a, b, step / steps)) in self._free for step in range(1, steps))

    @functools.cache
    def _ways_to(self, goal):
        """For every cell from which the goal can be reached, the next cell on the way."""
        assert goal in self._free, f"{self._name}: something stands on {goal[0] * CELL, goal[1] * CELL}"
        onward, frontier = {}, [(0, goal, None)]
        while frontier:
            distance, cell, after = heapq.heappop(frontier)
            if cell in onward:
                continue
            onward[cell] = after
            for dx, dz, length in STEPS:
                neighbour = (cell[0] + dx, cell[1] + dz)
                if neighbour in self._free and neighbour not in onward:
                    heapq.heappush(frontier, (distance + length, neighbour, cell))
        return onward

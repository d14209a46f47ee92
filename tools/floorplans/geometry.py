"""Points and rectangles on the ground, in metres. A point is (x, z); x runs east and z north."""

import math
from dataclasses import dataclass


def moved(point, by):
    return (point[0] + by[0], point[1] + by[1])


def between(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def rounded(points, radius):
    """A polyline with its corners cut into short arcs, so that whoever follows it turns gradually."""
    result = [points[0]]
    for before, corner, after in zip(points, points[1:], points[2:]):
        start, end = (between(corner, p, min(0.45, radius / math.dist(corner, p))) for p in (before, after))
        shares = (0, 0.25, 0.5, 0.75, 1) if radius > 1 else (0, 1)
        result += [between(between(start, corner, t), between(corner, end, t), t) for t in shares]
    return result + [points[-1]]


@dataclass(frozen=True)
class Rect:
    west: float
    south: float
    east: float
    north: float

    @staticmethod
    def around(centre, size):
        return Rect(-size[0] / 2, -size[1] / 2, size[0] / 2, size[1] / 2).moved(centre)

    @staticmethod
    def enclosing(rects):
        wests, souths, easts, norths = zip(*((r.west, r.south, r.east, r.north) for r in rects))
        return Rect(min(wests), min(souths), max(easts), max(norths))

    @property
    def centre(self):
        return ((self.west + self.east) / 2, (self.south + self.north) / 2)

    @property
    def size(self):
        return (self.east - self.west, self.north - self.south)

    def moved(self, by):
        return Rect(self.west + by[0], self.south + by[1], self.east + by[0], self.north + by[1])

    def grown(self, by):
        return Rect(self.west - by, self.south - by, self.east + by, self.north + by)

    def holds(self, point):
        return self.west < point[0] < self.east and self.south < point[1] < self.north

    def cells(self, size):
        """The cells of a grid whose middles lie inside."""
        columns = range(math.ceil(self.west / size - 0.5), math.floor(self.east / size - 0.5) + 1)
        rows = range(math.ceil(self.south / size - 0.5), math.floor(self.north / size - 0.5) + 1)
        return {(column, row) for column in columns for row in rows}

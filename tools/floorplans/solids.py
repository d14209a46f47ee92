"""The solid shapes of the templates and models in content/, as the engine places them: each one's eight corners."""

import functools
import itertools
import json
import math

# Shapes that lie flat on the floor hide nothing, but they take up ground.
SOLIDS = ("box", "ball", "dome", "cylinder", "capsule", "ring", "prism")
FLAT = ("floor",)
IDENTITY = ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))
MIRROR_IN_X = ((-1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))


def _times(a, b):
    """Two 3 x 4 affine transforms, one after the other."""
    (a0, a1, a2), (b0, b1, b2) = a, b
    return tuple(
        (
            r[0] * b0[0] + r[1] * b1[0] + r[2] * b2[0],
            r[0] * b0[1] + r[1] * b1[1] + r[2] * b2[1],
            r[0] * b0[2] + r[1] * b1[2] + r[2] * b2[2],
            r[0] * b0[3] + r[1] * b1[3] + r[2] * b2[3] + r[3],
        )
        for r in (a0, a1, a2)
    )


def _apply(matrix, point):
    x, y, z = point
    return tuple(r[0] * x + r[1] * y + r[2] * z + r[3] for r in matrix)


def _vector(value):
    return (value,) * 3 if isinstance(value, (int, float)) else tuple(value)


def _placement(at=0, turn=0, scale=1):
    """Scaled, then turned about Z, X and Y, as the engine turns, then moved."""
    at, scale = _vector(at), _vector(scale)
    turn = (0, turn, 0) if isinstance(turn, (int, float)) else turn
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a)), math.cos(math.radians(a))) for a in turn)
    about_y = ((cy, 0, sy, 0), (0, 1, 0, 0), (-sy, 0, cy, 0))
    about_x = ((1, 0, 0, 0), (0, cx, -sx, 0), (0, sx, cx, 0))
    about_z = ((cz, -sz, 0, 0), (sz, cz, 0, 0), (0, 0, 1, 0))
    rotation = _times(_times(about_y, about_x), about_z)
    return tuple(tuple(rotation[r][c] * scale[c] for c in range(3)) + (at[r],) for r in range(3))


def turned(shapes, degrees):
    """Shapes turned about the vertical, as a prop is turned where it stands."""
    matrix = _placement(turn=degrees)
    return [[_apply(matrix, corner) for corner in shape] for shape in shapes]


def _extent(node, solid):
    """The lowest and highest corner of a primitive about its centre."""
    value = node[solid]
    if solid == "floor":
        width, depth = value
        return (-width / 2, 0, -depth / 2), (width / 2, 0, depth / 2)
    if solid == "prism":
        xs, ys = zip(*value)
        depth = node.get("depth", 1)
        return (min(xs), min(ys), -depth / 2), (max(xs), max(ys), depth / 2)
    if isinstance(value, (int, float)):
        size = (value, value / 2 if solid == "dome" else value, value)
    else:
        size = (value[0], value[1], value[0]) if len(value) == 2 else tuple(value)
    return tuple(-side / 2 for side in size), tuple(side / 2 for side in size)


class Shapes:
    """The corners of each solid shape that a template or a model makes, about its own origin."""

    def __init__(self, content):
        self._content = content

    def _read(self, path):
        return json.loads((self._content / f"{path}.json").read_text(encoding="utf-8"))

    def places(self, path):
        """Where a room's template puts its devices."""
        template = self._read(path)
        return [template[f"/{slot}"]["at"] for slot in template.get("CabinetView", {}).get("slots", [])]

    @functools.cache
    def of_template(self, path):
        shapes = []
        self._object(self._read(path), IDENTITY, shapes)
        return shapes

    @functools.cache
    def of_model(self, path, kinds=SOLIDS):
        shapes = []
        self._node(self._read(f"{path}.model"), IDENTITY, shapes, kinds)
        return shapes

    def _object(self, template, outer, shapes):
        if "use" in template:
            used = self._read(template["use"])
            self._object(used | {key: value for key, value in template.items() if key != "use"}, outer, shapes)
            return
        matrix = _times(outer, _placement(template.get("at", 0), template.get("turn", 0), template.get("scale", 1)))
        model = template.get("Model")
        if model:
            self._node({"use": model} if isinstance(model, str) else model, matrix, shapes)
        for name, child in template.items():
            if name.startswith("/") and isinstance(child, dict):
                self._object(child, matrix, shapes)

    def _node(self, node, outer, shapes, kinds=SOLIDS):
        place = _placement(node.get("on", node.get("at", 0)), node.get("turn", 0), node.get("scale", 1))
        step, around = _vector(node.get("step", 0)), node.get("around", 0)
        solid = next((solid for solid in kinds if solid in node), None)
        for side in [outer, _times(outer, MIRROR_IN_X)][: 2 if node.get("mirror") else 1]:
            for index in range(node.get("repeat", 1)):
                matrix = _times(_times(side, _placement([length * index for length in step], around * index)), place)
                if solid:
                    low, high = _extent(node, solid)
                    lift = -low[1] if "on" in node else 0
                    corners = [(x, y + lift, z) for x, y, z in itertools.product(*zip(low, high))]
                    shapes.append([_apply(matrix, corner) for corner in corners])
                if "use" in node:
                    used = self.of_model(node["use"], kinds)
                    shapes += [[_apply(matrix, corner) for corner in shape] for shape in used]
                for child in node.get("shapes", []):
                    self._node(child, matrix, shapes, kinds)

"""Flat signs about one metre across, upright in the X-Y plane. They go on floors, screens and posters."""

import math

from .shapes import FLOOR_LAYERS, group, prism


def symmetric(right_half):
    """A whole outline from its right half, which starts and ends on the middle line."""
    return right_half + [(-x, y) for x, y in reversed(right_half[1:-1])]


def pair(outline):
    return (outline, [(-x, y) for x, y in outline])


def arc(x, y, radius, start, end, steps):
    angles = [math.radians(start + (end - start) * step / steps) for step in range(steps + 1)]
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


# fmt: off
CROSS = symmetric([(0, 0.48), (0.16, 0.48), (0.16, 0.16), (0.48, 0.16), (0.48, -0.16), (0.16, -0.16), (0.16, -0.48), (0, -0.48)])
HEART = symmetric([(0, 0.26), (0.1, 0.4), (0.26, 0.46), (0.42, 0.39), (0.5, 0.22), (0.45, 0.02), (0.27, -0.22), (0, -0.46)])
TOOTH = symmetric([(0, 0.38), (0.2, 0.48), (0.36, 0.44), (0.45, 0.26), (0.38, -0.05), (0.3, -0.42), (0.2, -0.5), (0.12, -0.42),
                   (0.07, -0.18), (0, -0.12)])
BONE_END = [(0.27, 0.09), (0.33, 0.21), (0.45, 0.23), (0.54, 0.13), (0.48, 0)]
BONE = symmetric([(0, 0.09), *BONE_END, *[(x, -y) for x, y in reversed(BONE_END[:-1])], (0, -0.09)])
SCISSORS = (*pair([(0.2, -0.17), (0.07, -0.24), (-0.2, 0.2), (-0.3, 0.52), (-0.08, 0.3)]),
            *pair(arc(0.22, -0.33, 0.19, 100, 450, 9) + arc(0.22, -0.33, 0.09, 450, 100, 9)))
BRAIN = pair([(0.025, 0.4), (0.14, 0.48), (0.27, 0.44), (0.33, 0.33), (0.17, 0.24), (0.19, 0.19), (0.37, 0.29), (0.48, 0.18), (0.5, 0.02),
              (0.45, -0.08), (0.2, -0.04), (0.2, -0.1), (0.45, -0.14), (0.44, -0.28), (0.32, -0.42), (0.15, -0.47), (0.025, -0.38)])
STAR = [(reach * math.sin(step * math.pi / 5), reach * math.cos(step * math.pi / 5)) for step, reach in enumerate([0.5, 0.24] * 5)]
PULSE = [(-0.5, 0.05), (-0.22, 0.05), (-0.08, 0.42), (0.08, -0.14), (0.17, 0.05), (0.5, 0.05), (0.5, -0.05), (0.23, -0.05),
         (0.06, -0.42), (-0.1, 0.12), (-0.16, -0.05), (-0.5, -0.05)]
ARROW = symmetric([(0, 0.5), (0.36, 0.05), (0.13, 0.05), (0.13, -0.5), (0, -0.5)])
LETTER_P = [(-0.3, -0.45), (-0.3, 0.45), (0.12, 0.45), (0.3, 0.34), (0.35, 0.16), (0.3, -0.02), (0.12, -0.13), (-0.09, -0.13),
            (-0.09, 0.05), (0.08, 0.05), (0.14, 0.16), (0.08, 0.27), (-0.1, 0.27), (-0.1, -0.45)]
# fmt: on


def emblem(outline, color, size, depth=0.03, **keys):
    """The outline is a list of points, or a tuple of such lists."""
    if isinstance(outline, tuple):
        return group(*[emblem(part, color, size, depth) for part in outline], **keys)
    return prism([(x * size, y * size) for x, y in outline], color, depth=depth, **keys)


def painted(outline, color, size, x, z, turn=0):
    """An emblem in the top layer of a floor's paint."""
    return group(emblem(outline, color, size, 0.002, turn=(90, 0, 0)), at=(x, FLOOR_LAYERS[-1], z), turn=turn)

"""The nodes of a model file as functions (see docs/engine.md), and the colours that all props share."""

WHITE, CREAM, STEEL, SLATE, INK = "#ffffff", "#fff4df", "#c3cfdf", "#66759a", "#333c57"
WOOD, DARK_WOOD, GOLD, LEAF = "#e6b578", "#b97f4e", "#ffc933", "#4db56a"
RED, ORANGE, YELLOW, GREEN = "#f4565e", "#ff9a3d", "#ffdd55", "#56c76f"
TEAL, BLUE, VIOLET, PINK = "#2fc4b8", "#4aa3f5", "#9b78f2", "#ff86b7"
SCREEN, NEON, LIGHT, GLASS = "#20345c", "#7dffe0", "#fff8c4", "#bfeaff70"

# Paint on a room's floor lies in these layers, lowest first.
FLOOR_LAYERS = (0.016, 0.02, 0.024, 0.028)


def primitive(form, **defaults):
    return lambda size, color, **keys: {form: size, "color": color, **defaults, **keys}


box = primitive("box")
slab = primitive("box", round=0)
ball = primitive("ball")
dome = primitive("dome")
cylinder = primitive("cylinder")
rod = primitive("cylinder", round=0)
cone = primitive("cylinder", round=0, taper=0)
capsule = primitive("capsule")
ring = primitive("ring")
prism = primitive("prism")


def floor(size, color, x=0, z=0, layer=0, **keys):
    return {"floor": size, "color": color, "at": (x, FLOOR_LAYERS[layer], z), **keys}


def blob(size, **keys):
    return {"blob": size, **keys}


def group(*shapes, **keys):
    """Leaves out what is false, so that a shape can be written as `tier > 1 and shape`."""
    return {**keys, "shapes": [shape for shape in shapes if shape]}


def piece(name, *shapes, **keys):
    return group(*shapes, piece=name, **keys)


def inside(name, *shapes):
    """Shapes added to a piece of the model that is being extended."""
    return group(*shapes, **{"in": name})


def put(node, x, z, y=0, **keys):
    return group(node, at=(x, y, z), **keys)


def scenery(name, x, z, **keys):
    return {"use": f"Models/Scenery/{name}", "at": (x, 0, z), **keys}


def mix(color, other, share):
    channels = [[int(text[at : at + 2], 16) for at in (1, 3, 5)] for text in (color, other)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(*channels))


def pale(color, share):
    return mix(color, WHITE, share)


def deep(color, share=0.3):
    return mix(color, INK, share)

"""The layers of a portrait, as SVG on a square of 128. In a layer, {skin}, {hair} and {colour} are the person's."""

from dataclasses import asdict, dataclass, field

INK = "#2f3b5c"


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    hair_style: str
    clothes: str
    colour: str
    extras: list = field(default_factory=list)


def shape(path: str, fill: str) -> str:
    return f'<path d="{path}" fill="{fill}"/>'


def line(path: str, colour: str = INK, width: float = 3) -> str:
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(x: float, y: float, radius: float, fill: str, outlined: bool = True) -> str:
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"' + ("/>" if outlined else ' stroke="none"/>')


SHOULDERS = "M20 126C20 82 108 82 108 126Z"
FRINGE = shape("M33 56C26 14 102 14 95 56C84 52 74 46 68 38C60 48 46 54 33 56Z", "{hair}")

# What lies behind the head, and what lies over it.
HAIR_STYLES = {
    "short": ([], [shape("M33 56C24 12 104 12 95 56C90 50 88 46 87 41C72 46 54 44 42 40C40 46 38 52 33 56Z", "{hair}")]),
    "bob": ([shape("M26 78C14 4 114 4 102 78Q100 90 86 88H42Q28 90 26 78Z", "{hair}")], [FRINGE]),
    "long": ([shape("M22 104C30 80 14 18 64 18S98 80 106 104Q64 120 22 104Z", "{hair}")], [FRINGE]),
    "bun": ([disc(64, 18, 13, "{hair}")], [FRINGE]),
    "sides": ([disc(34, 50, 10, "{hair}"), disc(94, 50, 10, "{hair}")], []),
    "curly": ([], [shape("M34 56C18 52 22 34 32 32C30 16 48 12 54 17C60 6 78 10 80 18C94 12 102 26 98 34C110 40 104 56 94 56"
                         "C88 52 86 48 86 43Q76 49 68 42Q56 50 44 42C42 50 40 54 34 56Z", "{hair}")]),
}  # fmt: skip

CLOTHES = {
    "scrubs": [shape(SHOULDERS, "{colour}"), shape("M51 93L64 110L77 93Z", "{skin}"), line("M84 116H94M89 111V121", "#ffffff", 4)],
    "coat": [
        shape(SHOULDERS, "#ffffff"),
        shape("M50 93L64 126L78 93Z", "{colour}"),
        line("M44 96C34 108 38 114 42 114M84 96C92 102 92 108 89 112"),
        disc(88, 116, 4.5, "#aab8cf"),
    ],
    "suit": [shape(SHOULDERS, "#5b6b8f"), shape("M49 93L64 126L79 93Z", "#ffffff"), shape("M64 97L70 104L64 124L58 104Z", "{colour}")],
}  # fmt: skip

HEAD = [
    disc(33, 63, 6.5, "{skin}"),
    disc(95, 63, 6.5, "{skin}"),
    shape("M33 56C33 18 95 18 95 56V64C95 104 33 104 33 64Z", "{skin}"),
    '<g opacity="0.35">' + disc(44, 73, 5.5, "#ff6b6b", False) + disc(84, 73, 5.5, "#ff6b6b", False) + "</g>",
    disc(51, 63, 4, INK, False),
    disc(77, 63, 4, INK, False),
    disc(52.3, 61.6, 1.3, "#ffffff", False),
    disc(78.3, 61.6, 1.3, "#ffffff", False),
    shape("M56 77H72C72 87 56 87 56 77Z", "#ffffff"),
]

EXTRAS = {
    "glasses": [disc(51, 63, 9.5, "none"), disc(77, 63, 9.5, "none"), line("M61 62H67")],
    "sunglasses": [shape("M38 56H90V62C90 76 68 76 67 61H61C60 76 38 76 38 62Z", INK), line("M44 61H50M72 61H78", "#bfe4ff")],
    "moustache": [shape("M64 71C56 66 48 72 45 78C52 81 60 79 64 75C68 79 76 81 83 78C80 72 72 66 64 71Z", "{hair}")],
    "beard": [shape("M33 66C32 112 96 112 95 66C88 76 80 72 76 76C78 92 50 92 52 76C48 72 40 76 33 66Z", "{hair}")],
    "nurse cap": [shape("M44 34L39 14Q64 4 89 14L84 34Q64 28 44 34Z", "#ffffff"), line("M58 20H70M64 14V26", "#45d0c3", 4)],
    "surgical cap": [shape("M31 50C24 8 104 8 97 50Q64 40 31 50Z", "{colour}")],
    "head mirror": [line("M35 44Q64 32 93 44", INK, 5), disc(64, 35, 10, "#e6eef8"), disc(64, 35, 3, "#aab8cf", False)],
    "top hat": [shape("M42 36L39 4H89L86 36Z", "#5b6b8f"), shape("M41 26H87L86 36H42Z", "{colour}"), line("M28 38H100", INK, 7)],
    "sash": [shape("M30 104L40 97L90 126H66Z", "#ffd447")],
}  # fmt: skip


def draw(person: Person) -> str:
    behind, over = HAIR_STYLES[person.hair_style]
    layers = behind + CLOTHES[person.clothes] + HEAD + over + [part for name in person.extras for part in EXTRAS[name]]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
        f'<g stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">\n'
        + "".join(f"  {layer.format(**asdict(person))}\n" for layer in layers)
        + "</g>\n</svg>\n"
    )

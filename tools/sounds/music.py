"""One calm loop for each location."""

from dataclasses import dataclass
from typing import Callable

from .synth import bass, bell, marimba, mix, pad, piano

BEATS_PER_BAR = 4


@dataclass(frozen=True)
class Tune:
    beats_per_minute: int
    lead: Callable
    accompaniment: Callable
    # For each bar its chord, bass note first, and its melody in half beats; "." is a rest.
    bars: list


TUNES = {
    "Village": Tune(84, marimba, piano, [
        ("C3 E4 G4 C4", "E5 . G5 . C6 . G5 ."),
        ("A2 E4 A4 C4", "A5 . . G5 E5 . . ."),
        ("F2 F4 A4 C4", "F5 . A5 . C6 . A5 G5"),
        ("G2 D4 G4 B3", "G5 . . . D5 . . ."),
        ("C3 E4 G4 C4", "E5 . G5 . C6 . D6 ."),
        ("E3 E4 G4 B3", "B5 . . G5 E5 . . ."),
        ("F2 F4 A4 C4", "A5 . F5 . D5 . E5 F5"),
        ("G2 D4 G4 B3", "D5 . . . . . . ."),
        ("F2 F4 A4 C4", ". . C5 D5 F5 . . ."),
        ("C3 E4 G4 C4", ". . C5 D5 E5 . . ."),
        ("D3 F4 A4 D4", "F5 . E5 . D5 . A4 ."),
        ("G2 D4 G4 B3", "B4 . . . D5 . . ."),
    ]),
    "Town": Tune(92, piano, marimba, [
        ("F2 A3 C4 E4", "A4 . C5 . . E5 . C5"),
        ("D3 A3 C4 F4", "D5 . . . A4 . . ."),
        ("G2 Bb3 D4 F4", "Bb4 . D5 . . F5 . D5"),
        ("C3 Bb3 E4 G4", "E5 . . . G5 . . ."),
        ("A2 C4 E4 G4", "A5 . G5 . E5 . C5 ."),
        ("D3 A3 C4 F4", "F5 . . E5 D5 . . ."),
        ("G2 Bb3 D4 F4", "D5 . Bb4 . G4 . A4 Bb4"),
        ("C3 Bb3 E4 G4", "C5 . . . . . . ."),
        ("Bb2 A3 D4 F4", ". D5 F5 . A5 . . ."),
        ("A2 C4 E4 G4", ". C5 E5 . G5 . . ."),
        ("G2 Bb3 D4 F4", "F5 . D5 . Bb4 . D5 ."),
        ("C3 Bb3 E4 G4", "G4 . . . . . . ."),
    ]),
    "City": Tune(96, bell, piano, [
        ("D3 A3 C#4 F#4", "F#5 . . A5 . . E5 ."),
        ("B2 A3 D4 F#4", "D5 . . F#5 . . . ."),
        ("G2 B3 D4 F#4", "B4 . D5 . F#5 . A5 ."),
        ("A2 A3 C#4 E4", "E5 . . . . . C#5 ."),
        ("F#2 A3 C#4 E4", "A5 . . C#6 . . A5 ."),
        ("B2 A3 D4 F#4", "B5 . . F#5 . . . ."),
        ("E3 B3 D4 G4", "G5 . F#5 . E5 . B4 ."),
        ("A2 A3 C#4 G4", "E5 . . . . . . ."),
        ("G2 B3 D4 F#4", ". . B5 A5 F#5 . D5 ."),
        ("F#2 A3 C#4 E4", ". . A5 F#5 E5 . C#5 ."),
        ("E3 B3 D4 G4", "B4 . D5 . G5 . F#5 ."),
        ("A2 A3 C#4 E4", "E5 . . . A4 . . ."),
    ]),
}  # fmt: skip


def perform(tune: Tune):
    beat = 60 / tune.beats_per_minute
    bar = beat * BEATS_PER_BAR
    notes = []
    for index, (chord, melody) in enumerate(tune.bars):
        start = index * bar
        root, *upper = chord.split()
        notes += [(start, bass(root, 2 * beat), 0.7), (start + 2.5 * beat, bass(root, 1.5 * beat), 0.4)]
        notes += [(start, pad(note, 1.3 * bar), 0.1) for note in upper]
        notes += [(start + (i + 0.5) * beat, tune.accompaniment(upper[i % 3], 1.0), 0.22) for i in range(BEATS_PER_BAR)]
        for step, note in enumerate(melody.split()):
            if note != ".":
                at = start + step * beat / 2
                notes += [(at, tune.lead(note, 1.2), 0.55), (at + 0.75 * beat, tune.lead(note, 1.2), 0.12)]
    return mix(notes, 0.3, loop_seconds=len(tune.bars) * bar)

"""The short sounds, each under its key in the sound table."""

from .synth import bell, glide, marimba, mix, piano

VOWELS = [(1, 0.7, 0.45, 0.1), (1, 0.2, 0.1, 0.3, 0.2), (1, 0.8, 0.1)]


def run(instrument, notes: str, step: float, ring: float, loudness: float):
    """Notes one after another."""
    return mix([(i * step, instrument(note, ring), 1) for i, note in enumerate(notes.split())], loudness)


def slides(moves: str, seconds: float, loudness: float, timbres=((1,),)):
    """Glides such as "C4-G4", one after another, taking the timbres in turn."""
    return mix(
        [
            (i * seconds * 1.1, glide(*move.split("-"), seconds, timbres[i % len(timbres)]), 1)
            for i, move in enumerate(moves.split())
        ],
        loudness,
    )


def all_effects():
    return {
        "ButtonPress": slides("G4-D5", 0.06, 0.3),
        "ButtonChange": run(marimba, "E5 A5", 0.05, 0.16, 0.28),
        "ClickOnOff": run(marimba, "C5", 0, 0.09, 0.3),
        "WelcomeBonus": run(bell, "C5 E5 G5 C6 E6 G6", 0.08, 0.7, 0.4),
        "Coins": run(bell, "A5 E6", 0.055, 0.22, 0.1),
        "PharmacyReady": run(bell, "G5 E5", 0.18, 0.5, 0.2),
        "PharmacyCollect": run(bell, "E5 A5 C#6 E6", 0.05, 0.35, 0.3),
        "NurseUpgrade": run(marimba, "C5 E5 G5", 0.06, 0.25, 0.3),
        "ParkingOpen": slides("F4-F4 F4-F4", 0.11, 0.2, [(1, 0.5, 0.4, 0.15)]),
        "AmbulanceSend1": slides("A4-E5 E5-A4", 0.14, 0.22),
        "AmbulanceSend2": slides("C5-G5 G5-C5", 0.14, 0.22),
        "VoiceMabel": slides("E4-G4 A4-G4 E4-F4 G4-B4 A4-E4", 0.075, 0.22, VOWELS),
        "VoiceMayor": slides("G3-A3 E3-G3 B3-G3 A3-D3", 0.1, 0.24, VOWELS),
        "DeviceCheckup": slides("G3-C3 E3-A2", 0.13, 0.35, [(1, 0.4)]),
        "DeviceXray": slides("C4-C6", 0.35, 0.18),
        "DeviceDental": slides("A4-C5 C5-B4 B4-D5", 0.09, 0.14, [(1, 0.4, 0.3)]),
        "DeviceHeart": run(marimba, "B5 B5 B5", 0.24, 0.12, 0.2),
        "DeviceSurgery": run(piano, "D5 A5", 0.12, 0.4, 0.22),
        "DeviceBrain": run(bell, "C5 F#5 D5 G#5 E5", 0.06, 0.3, 0.2),
    }

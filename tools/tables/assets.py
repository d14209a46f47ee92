"""Languages, sounds and currencies."""

from .catalogue import COINS, DEPARTMENTS, GOLD
from .texts import LANGUAGES

SOUNDS = [
    "ButtonPress",
    "ButtonChange",
    "ClickOnOff",
    "WelcomeBonus",
    "Coins",
    "PharmacyReady",
    "PharmacyCollect",
    "NurseUpgrade",
    "ParkingOpen",
    "AmbulanceSend1",
    "AmbulanceSend2",
    "VoiceMabel",
    "VoiceMayor",
    *(f"Device{department.name}" for department in DEPARTMENTS),
]

THOUSANDS = ["K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp"]


def write(book):
    for code, title, devices in LANGUAGES:
        book.add(
            "localizationLanguage",
            code,
            title=title,
            localizationFolder=code,
            allowedPlatforms=["android"],
            deviceLocals=devices,
        )
    # Players are not offered this one; it is chosen by storing "xx" as the language setting.
    book.add("localizationLanguage", "xx", title="Developer", localizationFolder="xx", allowedPlatforms=[])

    for sound in SOUNDS:
        book.add("sound", sound, resourcePath=f"Sounds/{sound}")

    book.add("money", COINS, title="Coins", iconId=book.resource("Icons/Money/Coin"))
    book.add("money", GOLD, title="Gold", iconId=book.resource("Icons/Money/Gold"))
    for power, alias in enumerate(THOUSANDS, 1):
        book.add("moneyShortener", alias, threshold=f"1e{3 * power}", alias=alias)

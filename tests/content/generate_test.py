"""tools/generate, run on a scratch copy of the sources with one mistake made in them."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# What the generators read: their own sources, the content, and the row classes that say which members are texts.
SOURCES = ["tools", "content", "src/config"]

CATALOGUE = "tools/tables/catalogue.py"
PLANS = "tools/floorplans/plans.py"
EYE_CLINIC = 'Department("eye", 7, CITY, 9, 9, 9, 9, 9, ("lens", "argus")),\n'

# Each mistake as the edits that make it (file, text, what it becomes), and what the refusal says.
MISTAKES = {
    "a doctor named like a townsperson": (
        [("tools/art/people.py", '"Iris": Person(', '"Finch": Person(')],
        ["Two people are named Finch: the doctor finch of checkup (CAST in portraits/cast.py), "
         "and a townsperson (TOWNSFOLK in art/people.py)"],
    ),
    "two departments with one doctor": (
        [(CATALOGUE, '("finch", "okafor")', '("finch", "ray")')],
        ["Two people are named Ray: the doctor ray of checkup (tables/catalogue.py), "
         "and the doctor ray of xray (tables/catalogue.py)"],
    ),
    "a doctor named like a director": (
        [(CATALOGUE, '("ray", "lindqvist")', '("ray", "walter")')],
        ["Two people are named Walter: the doctor walter of xray (tables/catalogue.py), "
         "and the director walter (tables/staff.py)"],
    ),
    "the portrait of a renamed doctor": (
        [
            (CATALOGUE, '"okafor"', '"adebayo"'),
            ("tools/portraits/cast.py", '"Okafor": Person(', '"Adebayo": Person('),
            ("tools/texts/people.json", '"name_okafor"', '"name_adebayo"'),
        ],
        ["Portraits/Okafor.svg: no one in CAST of portraits/cast.py is drawn there"],
    ),
    "a text that no language file has": (
        [("tools/texts/hospital.json", '"room_dental":', '"room_dentist":')],
        ["room_dental is in no language file; asked for by cabinetType dental: cabinetTypeNameLocatizationId; ",
         "more; it belongs in tools/texts/hospital.json"],
    ),
    "a pattern that no language file has": (
        [("tools/tables/departments.py", '"boost_name"', '"boost_title"')],
        ["boost_title is in no language file; asked for by the tables, to make boost_checkup_name"],
    ),
    "a table that names a text that is never written": (
        [("tools/tables/staff.py", 'f"position_{position}"', 'f"rank_{position}"')],
        ["rank_junior is in no language file; asked for by staff doctor_finch: positionId",
         "it belongs in tools/texts/people.json"],
    ),
    "a department without its parts": (
        [
            (CATALOGUE, '("noodle", "sage")),\n', '("noodle", "sage")),\n    ' + EYE_CLINIC),
            (CATALOGUE, "SURGERY, BRAIN = DEPARTMENTS", "SURGERY, BRAIN, EYE = DEPARTMENTS"),
        ],
        ["The department eye lacks", "an illness that it cures: ILLNESSES in tables/catalogue.py",
         "an icon: content/Icons/Rooms/Eye.svg", "a colour: COLORS in art/devices.py",
         "a device design: DESIGNS in art/devices.py", "an emblem: EMBLEMS in art/departments.py",
         "its trademarks: TRADEMARKS in art/departments.py", "a device sound: DeviceEye in sounds/effects.py",
         "a place in the city: rooms of CITY in floorplans/plans.py", "a portrait of its doctor lens",
         "a portrait of its doctor argus"],
    ),
    "a department in the slot of another": (
        [(CATALOGUE, 'Department("xray", 2,', 'Department("xray", 1,')],
        ["The department xray has the slot 1 of checkup"],
    ),
    "an illness without its parts": (
        [(CATALOGUE, "ILLNESSES = [\n", 'ILLNESSES = [\n    Illness("hiccups", 10, ((CHECKUP, 1),)),\n')],
        ["The department checkup lacks", "an icon of hiccups: content/Icons/Illnesses/Hiccups.svg",
         "the symptoms of hiccups: SYMPTOMS in art/patients.py", "the effect of hiccups: ILLNESS_EFFECTS"],
    ),
    "a hall over a prop": (
        [(PLANS, "Rect(7.5, 32, 10.5, 39), *NOOKS]", "Rect(7.5, 32, 10.5, 39), Rect(-16, 26, -10, 29), *NOOKS]")],
        ["city: the prop Helipad at (-13, 28) stands in the hall from (-16, 26) to (-10, 29) but reaches out"],
    ),
    "a prop on a room": (
        [(PLANS, 'Prop("Pond", (18.5, 22))', 'Prop("Pond", (10.5, 25.5))')],
        ["city: the prop Pond at (10.5, 25.5) overlaps the room heart"],
    ),
    "a prop on a prop": (
        [(PLANS, 'Prop("Pond", (18, 6))', 'Prop("Pond", (-15, 17))')],
        ["village: the prop Pond at (-15, 17) overlaps the prop Cottage at (-15, 17)"],
    ),
    "a room on a room": (
        [(PLANS, '"surgery": (3, 35.5), "brain": (15, 35.5)', '"surgery": (3, 35.5), "brain": (9, 35.5)')],
        ["city: the rooms surgery and brain overlap"],
    ),
    "a room on a hall": (
        [(PLANS, '"checkup": (-3, 15.5), "xray": (6, 15.5),', '"checkup": (-3, 13.5), "xray": (6, 15.5),')],
        ["village: the room checkup overlaps the hall from (-7.5, 9) to (16, 12)"],
    ),
}


def scratch(test):
    """A copy of what the generators read, removed after the test."""
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    copy = Path(folder.name)
    for source in SOURCES:
        shutil.copytree(ROOT / source, copy / source, ignore=shutil.ignore_patterns("__pycache__"))
    return copy


def generate(copy, *names):
    command = [sys.executable, "-B", str(copy / "tools" / "generate"), *names]
    return subprocess.run(command, capture_output=True, text=True, check=False)


class Generate(unittest.TestCase):
    def test_each_mistake_is_refused_by_name(self):
        for mistake, (edits, said) in MISTAKES.items():
            with self.subTest(mistake):
                copy = scratch(self)
                for file, text, becomes in edits:
                    source = (copy / file).read_text(encoding="utf-8")
                    self.assertIn(text, source, file)
                    (copy / file).write_text(source.replace(text, becomes), encoding="utf-8")
                run = generate(copy)
                self.assertNotEqual(run.returncode, 0, run.stdout)
                self.assertNotIn("Traceback", run.stderr)
                for words in said:
                    self.assertIn(words, run.stderr)

    def test_what_no_source_makes_any_more_is_removed(self):
        copy = scratch(self)
        stale = ["Sounds/DeviceEye.wav", "Music/Seaside.wav", "Portraits/Eye.json"]
        for name in stale:
            (copy / "content" / name).write_bytes(b"left over")
        run = generate(copy, "portraits", "sounds")
        self.assertEqual(run.returncode, 0, run.stderr)
        for name in stale:
            self.assertFalse((copy / "content" / name).exists(), name)
        self.assertTrue((copy / "content/Portraits/Boost.json").is_file())


if __name__ == "__main__":
    unittest.main()

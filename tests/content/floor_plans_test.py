"""The floor plans against the rooms that stand in them."""

import dataclasses
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from floorplans import plans, sight  # noqa: E402
from floorplans.plan import Prop  # noqa: E402


class FloorPlans(unittest.TestCase):
    def test_the_shipped_plans_keep_their_rooms_apart(self):
        sight.check(plans.PLANS, ROOT / "content")

    def test_a_room_where_another_room_stands_or_can_be_seen_is_refused(self):
        town = plans.TOWN
        pharmacy = town.rooms["pharmacy"]
        # On the pharmacy's floor, and right behind it, where its shelves hide the desk.
        for where in [pharmacy, (pharmacy[0], pharmacy[1] + 4.5)]:
            with self.subTest(where=where):
                plan = dataclasses.replace(town, rooms=town.rooms | {"marketing": where})
                with self.assertRaisesRegex(AssertionError, "town: Rooms/Pharmacy in pharmacy hides part of marketing"):
                    sight.check([plan], ROOT / "content")

    def test_a_house_that_hides_a_room_is_refused(self):
        town = plans.TOWN
        x, z = town.rooms["marketing"]
        plan = dataclasses.replace(town, props=[*town.props, Prop("Townhouse", (x - 5, z))])
        with self.assertRaisesRegex(AssertionError, "town: Models/Scenery/Townhouse outside hides part of marketing"):
            sight.check([plan], ROOT / "content")

    def test_what_stands_beside_a_room_hides_no_more_than_its_wall(self):
        town = plans.TOWN
        ambulance_bay = town.rooms["ambulance_bay"]
        beside = dataclasses.replace(town, rooms=town.rooms | {"research": (ambulance_bay[0] + 5.5, ambulance_bay[1])})
        sight.check([beside], ROOT / "content")


if __name__ == "__main__":
    unittest.main()

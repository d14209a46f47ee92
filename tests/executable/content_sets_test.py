"""A downloaded content set that fails never costs the player the game."""

import json
import shutil
import unittest
from pathlib import Path

from harness import Installation

SHIPPED = Path(__file__).resolve().parents[2] / "content/Data/Configs/common"


class ContentSets(unittest.TestCase):
    def stage(self, game, version, charge=False):
        """Stages a set whose new player hires a doctor that only it has; with `charge`, every start asks for more
        coins than anyone has."""
        staged = game.folder / ("ConfigsNewTemp_" + self.app_version)
        shutil.copytree(SHIPPED, staged / "common")

        def edit(table, change):
            path = staged / "common" / f"{table}.json"
            content = json.loads(path.read_text())
            change(content)
            path.write_text(json.dumps(content))

        edit("credential", lambda credential: credential.update(contentVersion=version))

        def hire(staff):
            staff["doctor_new"] = dict(staff["doctor_intern"], key="doctor_new")

        edit("staff", hire)

        def bonuses(table):
            table["new_game"]["command"]["all"]["items"].append(
                {"addStaff": {"context": "user", "staffId": "doctor_new"}})
            if charge:
                table["every_start"]["command"]["all"]["items"].append(
                    {"addMoney": {"context": "user", "moneyId": "coins", "amount": "-1000000000"}})

        edit("bonus", bonuses)
        (staged / "manifest.json").write_text("{}")

    def setUp(self):
        self.app_version = Installation(self).run("--version").stdout.strip()

    def test_an_update_that_fails_brings_back_the_set_that_worked(self):
        game = Installation(self)
        self.stage(game, 70)
        game.play(60)
        self.stage(game, 71, charge=True)
        ticks = game.game()["Ticks"]
        for start in range(3):
            result = game.run("--headless", "--frames", 60)
            self.assertEqual(result.returncode, 0, result.stderr)
            if start == 0:
                self.assertIn("could not start the game and was set aside", result.stderr)
            self.assertIn("doctor_new", json.dumps(game.game()["User"]["StaffContainer"]))
            self.assertGreater(game.game()["Ticks"], ticks)
            ticks = game.game()["Ticks"]
        self.assertTrue((game.folder / f"ConfigsRefused_{self.app_version}" / "manifest.json").exists())
        self.assertTrue((game.folder / f"Configs_{self.app_version}" / "manifest.json").exists())

    def test_a_set_that_would_lose_the_saved_quest_or_the_next_move_is_refused(self):
        game = Installation(self)
        game.play(1)
        saved = game.game()
        saved["User"]["QuestContainer"]["QuestContainer"].append(
            {"QuestId": "open_checkup", "StartAt": 0, "IsCriteriaMarkedCompleted": 0})
        game.set("Game", json.dumps(saved))

        tables = game.folder / f"ConfigsNewTemp_{self.app_version}" / "common"

        def without_the_quest():
            for path in tables.iterdir():
                path.write_text(path.read_text().replace('"open_checkup"', '"first_checkup"'))

        def without_the_town():
            locations = json.loads((tables / "location.json").read_text())
            del locations["town"]["constructionSetId"]
            (tables / "location.json").write_text(json.dumps(locations))

        for breaks, complaint in (without_the_quest, "names the quest 'open_checkup'"), \
                                 (without_the_town, "'town' has no construction set"):
            self.stage(game, 70)
            breaks()
            result = game.run("--headless", "--frames", 60)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(complaint, result.stderr)
            self.assertIn("open_checkup", json.dumps(game.game()["User"]["QuestContainer"]))
            self.assertFalse((game.folder / f"Configs_{self.app_version}").exists())

    def test_an_installed_set_that_is_broken_is_set_aside(self):
        for table, text in ("localization", "{"), ("hudConstant", "[]"):
            game = Installation(self)
            self.stage(game, 70)
            game.play(1)
            game.play(1)
            (game.folder / f"Configs_{self.app_version}" / "common" / f"{table}.json").write_text(text)
            result = game.run("--headless", "--frames", 1)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn("is broken and was set aside", result.stderr)
            game.play(1)


if __name__ == "__main__":
    unittest.main()

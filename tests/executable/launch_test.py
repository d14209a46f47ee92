"""The command line, and runs that repeat exactly."""

import time
import unittest

from harness import Installation

TEN_MINUTES = 36_000


class Launch(unittest.TestCase):
    def test_answers_the_command_line(self):
        game = Installation(self)
        self.assertRegex(game.run("--version").stdout, r"^\d+\.\d+\.\d+\n$")
        self.assertEqual(game.run("--size", "large").returncode, 2)
        self.assertEqual(game.run("--headless", "--content", game.folder / "nowhere").returncode, 1)

    def test_a_seed_gives_the_same_game_and_a_second_start_books_the_time_away(self):
        first, second = Installation(self), Installation(self)
        saves = []
        for game in first, second:
            game.play(TEN_MINUTES, "--seed", 1)
            saves.append(game.game())
            del saves[-1]["User"]["Analytics"]["AnalyticsDecoderFirstOpen"]
        self.assertEqual(saves[0], saves[1])
        self.assertAlmostEqual(saves[0]["Ticks"], 600_000, delta=1_000)

        def earned(save):
            return int(save["User"]["Wallet"]["EarnStats"]["coins"])

        second.set("SaveAt", int(time.time()) - 3_600)
        second.play(60)
        self.assertGreater(second.game()["Ticks"], saves[1]["Ticks"] + 3_600_000)
        self.assertGreater(earned(second.game()), earned(saves[1]))

        newborn = Installation(self)
        newborn.play(1, "--seed", 1)
        self.assertGreater(earned(saves[0]), earned(newborn.game()))

    def test_a_save_that_does_not_load_is_reported_and_kept_and_a_new_game_begins(self):
        game = Installation(self)
        game.play(1)
        broken = game.get("Game").replace('"village"', '"atlantis"')
        game.set("Game", broken)
        result = game.run("--headless", "--frames", 1)
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r"(?s)could not be loaded.*atlantis.*kept as it was, under GameUnreadable")
        self.assertEqual(game.get("GameUnreadable"), broken)
        self.assertNotEqual(game.get("Game"), broken)
        game.play(1)


if __name__ == "__main__":
    unittest.main()

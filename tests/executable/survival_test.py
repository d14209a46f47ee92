"""However the game ends, the save is there."""

import random
import signal
import time
import unittest

from harness import Installation

FOR_EVER = 10**9


class Survival(unittest.TestCase):
    def running_game(self, game):
        """Starts a game that plays at full speed, and waits until it has saved."""
        before = game.get("Game")
        process = game.start("--headless", "--frames", FOR_EVER)
        game.wait_for(lambda: game.get("Game") != before or process.poll() is not None, "a save")
        self.assertIsNone(process.poll())
        return process

    def test_a_game_killed_at_any_moment_leaves_a_save_that_loads(self):
        game, chance = Installation(self), random.Random(1)
        game.play(1)
        for attempt in range(10):
            ticks = game.game()["Ticks"]
            process = self.running_game(game) if attempt % 2 else game.start("--headless", "--frames", FOR_EVER)
            time.sleep(chance.uniform(0, 0.4))
            process.kill()
            process.wait()
            game.play(1)
            self.assertGreaterEqual(game.game()["Ticks"], ticks)
        self.assertIsNone(game.get("GameUnreadable"))

    def test_a_second_game_is_refused_and_a_signal_closes_cleanly(self):
        game = Installation(self)
        game.play(1)
        for request in signal.SIGINT, signal.SIGTERM:
            process = self.running_game(game)
            self.assertEqual(game.run("--headless", "--frames", 1).returncode, 1)
            process.send_signal(request)
            self.assertEqual(process.wait(), 0)


if __name__ == "__main__":
    unittest.main()

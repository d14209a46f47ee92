"""A downloaded set whose scripts fail while the game is played leaves the hospital running, start after start."""

import json
import shutil
import unittest
from pathlib import Path

from harness import Installation

SHIPPED_TABLES = Path(__file__).resolve().parents[2] / "content/Data/Configs/common"
FRAMES = 600
NINES = "9" * 10_000
PENNY = {"key": "penny", "command": {"addMoney": {"context": "user", "moneyId": "coins", "amount": "1"}}}


class FailingScripts(unittest.TestCase):
    def install(self, game, first_step):
        """Stages the shipped tables, with the arrivals bonus beginning with `first_step`."""
        staged = game.folder / f"ConfigsNewTemp_{game.run('--version').stdout.strip()}"
        shutil.copytree(SHIPPED_TABLES, staged / "common")
        bonuses = json.loads((staged / "common/bonus.json").read_text())
        bonuses["arrivals"]["command"]["all"]["items"].insert(0, first_step)
        bonuses["penny"] = PENNY
        (staged / "common/bonus.json").write_text(json.dumps(bonuses))
        credential = json.loads((staged / "common/credential.json").read_text())
        credential["contentVersion"] += 1
        (staged / "common/credential.json").write_text(json.dumps(credential))
        (staged / "manifest.json").write_text("{}")

    def test_the_clock_moves_on_and_each_start_logs_a_failure_once(self):
        cases = [
            ({"addMoney": {"context": "user", "moneyId": "coins", "amount": "-5000"}}, 1),
            ({"repeatBonus": {"context": "global", "bonusId": "penny", "count": 1_000_000}}, 1),
            ({"setMoney": {"context": "user", "moneyId": "coins", "amount": NINES}}, 0),
        ]
        for first_step, failures in cases:
            with self.subTest(first_step=next(iter(first_step))):
                game = Installation(self)
                self.install(game, first_step)
                ticks = 0
                for _ in range(3):
                    result = game.run("--headless", "--frames", FRAMES, "--seed", 1)
                    self.assertEqual(result.returncode, 0, result.stderr[:1000])
                    self.assertEqual(len(result.stderr.splitlines()), failures, result.stderr[:1000])
                    self.assertGreaterEqual(game.game()["Ticks"], ticks + FRAMES * 1000 // 60 - 1000)
                    ticks = game.game()["Ticks"]
                earned = game.game()["User"]["Wallet"]["EarnStats"]
                self.assertLessEqual(max(len(amount) for amount in earned.values()), len(NINES))


if __name__ == "__main__":
    unittest.main()

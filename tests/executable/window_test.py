"""A real window and a real mouse, from the launch to an upgrade in the save."""

import itertools
import os
import re
import subprocess
import time
import unittest

from harness import Installation

# In a window of 540 x 960. The first lies under the dialogs, which a click advances, and then on nothing that acts.
OPEN_DEPARTMENT = (228, 905)
LEVEL_UP = (270, 520)


class Window(unittest.TestCase):
    def start_display(self):
        server = subprocess.Popen(
            ["Xvfb", "-noreset", "-displayfd", "1", "-screen", "0", "1200x1200x24"], stdout=subprocess.PIPE, text=True
        )
        self.enterContext(server)
        self.addCleanup(server.terminate)
        return os.environ | {
            "DISPLAY": ":" + server.stdout.readline().strip(),
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
        }

    def test_clicks_lead_through_the_welcome_to_an_upgrade(self):
        environment, game = self.start_display(), Installation(self)
        game.play(1)
        process = game.start(env=environment)

        def xdotool(*words):
            return subprocess.run(["xdotool", *map(str, words)], env=environment, capture_output=True, text=True).stdout

        def find_window():
            self.assertIsNone(process.poll())
            return xdotool("search", "--onlyvisible", "--name", "Wardwell").strip()

        game.wait_for(find_window, "the window")

        def click_until(place, saved_text, escapes=False):
            clicks = itertools.count(1)

            def click():
                # While the HUD slides in, its quest card passes under the pointer and may be opened instead.
                if escapes and next(clicks) % 20 == 0:
                    xdotool("key", "Escape")
                xdotool("mousemove", "--window", find_window(), *place, "click", 1)
                time.sleep(0.3)
                return re.search(saved_text, game.get("Game"))

            game.wait_for(click, saved_text)

        click_until(OPEN_DEPARTMENT, '"QuestId":"checkup_level_3"', escapes=True)
        click_until(LEVEL_UP, '"CabinetConfig":"checkup_1","Level":[1-9]')
        process.terminate()
        self.assertEqual(process.wait(), 0)


if __name__ == "__main__":
    unittest.main()

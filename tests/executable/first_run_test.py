"""The first ./play on a new machine: a few lines about what it does, the package manager's chatter in a log."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]

# Stand-ins for the package manager and the build, as talkative as the real ones on a new machine.
STUBS = {
    "dpkg-query": "exit 1",
    "sudo": 'exec "$@"',
    "apt-get": """
        for i in $(seq 300); do echo "Unpacking package-$i ..."; done
        if [[ -n ${APT_FAILS:-} && $* == *install* ]]; then echo "E: Unable to locate package libsdl2-dev"; exit 100; fi
    """,
    "cmake": """
        if [[ $1 == --preset ]]; then mkdir -p build/release; touch build/release/build.ninja; exit; fi
        for i in $(seq 300); do echo "[$i/300] Building CXX object $i.o"; done
        printf '#!/bin/sh\\necho playing "$@"\\n' >build/release/wardwell
        chmod +x build/release/wardwell
    """,
}


class FirstRun(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in "play", "scripts/build", "packages.txt":
            (self.root / name).parent.mkdir(exist_ok=True)
            shutil.copy2(SOURCE / name, self.root / name)
        bin = self.root / "bin"
        bin.mkdir()
        for name, body in STUBS.items():
            (bin / name).write_text(f"#!/usr/bin/env bash\n{body}\n")
            (bin / name).chmod(stat.S_IRWXU)
        self.path = f"{bin}:{os.environ['PATH']}"

    def play(self, **environment):
        return subprocess.run(
            [self.root / "play", "--version"],
            capture_output=True,
            text=True,
            stdin=subprocess.DEVNULL,
            env={**os.environ, "PATH": self.path, **environment},
        )

    def test_says_in_a_few_lines_what_it_installs_and_builds_and_logs_the_rest(self):
        result = self.play()
        self.assertEqual((result.returncode, result.stdout), (0, "playing --version\n"))
        self.assertLessEqual(len(result.stderr.splitlines()), 4, result.stderr)
        self.assertRegex(result.stderr, r"(?i)install")
        self.assertRegex(result.stderr, r"(?i)build")
        self.assertIn("Unpacking package-300", (self.root / "build/packages.log").read_text())

    def test_a_failed_install_stops_with_its_error_and_names_the_log(self):
        result = self.play(APT_FAILS="1")
        self.assertNotEqual(result.returncode, 0)
        self.assertNotIn("playing", result.stdout)
        self.assertIn("E: Unable to locate package libsdl2-dev", result.stderr)
        self.assertIn(str(self.root / "build/packages.log"), result.stderr)
        self.assertLessEqual(len(result.stderr.splitlines()), 20, result.stderr)


if __name__ == "__main__":
    unittest.main()

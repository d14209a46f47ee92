"""Runs the executable that the variable WARDWELL names on a data folder, and looks into its store."""

import contextlib
import json
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path


class Installation:
    def __init__(self, test: unittest.TestCase):
        self._test = test
        self.folder = Path(test.enterContext(tempfile.TemporaryDirectory()))

    def _command(self, options):
        return [os.environ["WARDWELL"], "--data-dir", str(self.folder), *map(str, options)]

    def run(self, *options):
        return subprocess.run(self._command(options), capture_output=True, text=True, cwd="/")

    def play(self, frames, *options):
        """Plays without a window, and expects nothing to go wrong."""
        result = self.run("--headless", "--frames", frames, *options)
        self._test.assertEqual((result.returncode, result.stderr), (0, ""))

    def start(self, *options, **arguments):
        process = self._test.enterContext(subprocess.Popen(self._command(options), **arguments))
        self._test.addCleanup(process.kill)
        return process

    def _query(self, statement, *values):
        with contextlib.closing(sqlite3.connect(self.folder / "settings.db")) as store, store:
            return store.execute(statement, values).fetchone()

    def get(self, key):
        row = self._query("SELECT value FROM settings WHERE key = ?", key)
        return row and row[0]

    def set(self, key, value):
        self._query("INSERT OR REPLACE INTO settings VALUES (?, ?)", key, str(value))

    def game(self):
        return json.loads(self.get("Game"))

    def wait_for(self, condition, what, seconds=300):
        deadline = time.monotonic() + seconds
        while not condition():
            self._test.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            time.sleep(0.01)

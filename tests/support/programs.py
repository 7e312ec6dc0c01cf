"""For tests that start the built programs. The build names its folder in VIRELANTA_BUILD."""
import json
import os
import pathlib
import subprocess
import tempfile
import unittest

BUILD = pathlib.Path(os.environ.get("VIRELANTA_BUILD", "build")).resolve()
PATIENCE = 60  # Seconds; only a failing test waits this long.


def environment(**more):
    """With no display and no sound card, unless `more` says otherwise."""
    unwanted = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
    kept = {name: value for name, value in os.environ.items() if name not in unwanted}
    return kept | {"SDL_AUDIODRIVER": "dummy"} | more


def run(*command, script="", **variables):
    return subprocess.run([str(word) for word in command], input=script, capture_output=True, encoding="utf-8",
                          env=environment(**variables), timeout=PATIENCE, cwd="/")


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.data = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def saved(self):
        save = self.data / "save.json"
        return json.loads(save.read_text()) if save.exists() else {}

"""The real game in a real window, under Xvfb."""
import json
import os
import re
import select
import subprocess
import time

from tests.support.programs import BUILD, PATIENCE, ProgramTest, environment, run

GAME = BUILD / "virelanta"


class CommandLine(ProgramTest):
    def test_says_what_is_wrong_and_fails(self):
        for options, complaint in ((["--sise"], "unknown option"), (["--size", "10by10"], "--size takes WxH"),
                                   (["--data-dir"], "needs a value"), (["--data-dir", self.data], "no display")):
            result = run(GAME, *options)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(complaint, result.stderr)
        self.assertIn("--online", run(GAME, "--help").stdout)


class Window(ProgramTest):
    def setUp(self):
        super().setUp()
        announcement, announcer = os.pipe()
        self.start("Xvfb", "-displayfd", announcer, "-screen", "0", "900x704x24", "-noreset", pass_fds=[announcer])
        os.close(announcer)
        with os.fdopen(announcement) as pipe:
            self.display = ":" + pipe.readline().strip()
        self.log = ""

    def start(self, *command, **more):
        process = self.enterContext(subprocess.Popen([str(word) for word in command], stderr=subprocess.PIPE, **more))
        self.addCleanup(process.kill)
        return process

    def launch(self, *options, **variables):
        self.game = self.start(GAME, "--data-dir", self.data, *options, cwd="/",
                               env=environment(DISPLAY=self.display, **variables))
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Virelanta").split()[0]

    def xdotool(self, *words):
        return run("xdotool", *words, DISPLAY=self.display).stdout

    def click(self, x, y):
        """At a point of the design space, in a window of 480x640."""
        self.xdotool("mousemove", "--window", self.window, round(x * 0.625), round((1024 - y) * 0.625), "click", 1)

    def keep(self, doing, until):
        """The game runs on the wall clock here, so this tries again whenever it has been quiet for a moment."""
        deadline = time.monotonic() + PATIENCE
        while not until():
            self.assertLess(time.monotonic(), deadline, self.log)
            doing()
            if select.select([self.game.stderr], [], [], 0.25)[0]:
                self.log += os.read(self.game.stderr.fileno(), 4096).decode()

    def test_clicks_lead_to_the_level_screen_and_back_and_the_visits_are_saved(self):
        self.launch("--online", SDL_AUDIODRIVER="none-at-all")
        self.assertIn("480x640", self.xdotool("getwindowgeometry", self.window))
        self.keep(lambda: self.click(631, 605), until=lambda: "ShowFullScreenAd" in self.log)
        # Only the level screen has a home button.
        self.keep(lambda: self.click(65, 969), until=lambda: self.saved()["userEnterInGameCount"] == 2)
        self.assertIn("playing without sound", self.log)
        self.assertNotIn("going on without", self.log)
        self.game.terminate()  # SDL hears this as the closing of the window.
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_the_fifth_visit_asks_for_a_rating_and_escape_asks_to_leave(self):
        (self.data / "save.json").write_text(json.dumps({"isFirstTime": True, "userEnterInGameCount": 4}))
        self.launch()
        self.keep(lambda: self.click(550, 290), until=lambda: self.saved().get("isRateNever"))

        def dialog():
            tree = run("xwininfo", "-root", "-children", "-int", DISPLAY=self.display).stdout
            return set(re.findall(r'(\w+) "Virelanta": \(\)', tree))  # The game's own window has a class.

        def answer_yes():
            for window in dialog():
                self.xdotool("windowfocus", window, "key", "Return")

        self.keep(lambda: self.xdotool("windowfocus", self.window, "key", "Escape"), until=dialog)
        self.keep(answer_yes, until=lambda: self.game.poll() is not None)
        self.assertEqual(self.game.returncode, 0)

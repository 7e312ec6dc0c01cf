"""The interface of virelanta-drive, which scripts are written against."""
import json

from tests.support.programs import BUILD, ProgramTest, run

DRIVE = BUILD / "virelanta-drive"


class Drive(ProgramTest):
    def lines(self, script, *options):
        result = run(DRIVE, *options, script=script)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_prints_events_nodes_and_stats_and_saves_a_shot(self):
        script = "\n".join(["wait 5", "tap 631 605", "wait 4", "open CarDecoView", "nodes", "stats",
                            f"shot {self.data}/a shot.png", "open LoadingVideo"])
        lines = self.lines(script, "--size", "360x640", "--data-dir", self.data)
        for event in ({"t": 0, "music": "music.mp3"}, {"t": 2, "scene": "MainScreen"},
                      {"t": 0, "saved": "TotalCoin", "value": 0}, {"t": 0, "host": "requestFullScreenAd"}):
            self.assertIn(event, lines)
        self.assertIn("Whoops!", [line.get("title") for line in lines])

        nodes = next(line["nodes"] for line in lines if "nodes" in line)
        self.assertIn({"x": 55, "y": 1097, "box": [7, 914.75, 96, 72], "scaleX": 1, "scaleY": 1, "rotation": 0,
                       "opacity": 255, "visible": True, "colour": [255, 255, 255], "tag": -1,
                       "image": "setting_Menu.png"}, nodes)
        self.assertIn((211.27, 0), [(node["x"], node.get("percent")) for node in nodes])
        self.assertEqual(next(line["stats"]["frames"] for line in lines if "stats" in line), 300 + 2 + 240 + 1)
        self.assertEqual((self.data / "a shot.png").read_bytes()[16:24], bytes.fromhex("0000016800000280"))

    def test_the_same_seed_and_script_give_the_same_lines(self):
        script = "wait 2\nopen MG_LevelScreen\nmonkey 60\nnodes"
        first, again, other = (self.lines(script, "--seed", seed, "--online") for seed in (7, 7, 8))
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)
        self.assertEqual(first[-1]["t"], 62.0167)

    def test_a_bad_command_is_reported_with_its_line(self):
        for bad in ("jump", "tap 1", "tap 1 2 3", "wait soon", "wait -1", "wait nan", "open Nowhere"):
            result = run(DRIVE, script=f"wait 1\n\n{bad}\nwait 5")
            self.assertEqual(result.returncode, 2, bad)
            self.assertIn("line 3", result.stderr)
            self.assertNotIn("MainScreen", result.stdout)

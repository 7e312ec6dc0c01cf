"""Run from the repository's root: python3 -m unittest discover -s tests/art"""
import pathlib
import tempfile
import unittest
import zlib

from art.bake import Stamps, bake
from art.kit.asset import BakeError, picture, recipe, run_tool, text_file
from art.kit.svg import box, document, dot, gradient, reused


def note(name, words):
    return text_file(name, lambda: words)


def only_pixel(file):
    """The red, green and blue of a PNG of one pixel, which no row filter alters."""
    png = file.read_bytes()
    return tuple(zlib.decompressobj().decompress(png[png.index(b"IDAT") + 4:])[1:4])


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()), "assets")

    def contents(self):
        return {file.name: file.read_text() for file in self.folder.iterdir()}

    def test_a_second_bake_redoes_what_changed_or_went_missing_and_drops_the_rest(self):
        bake([note(name, "old") for name in ("kept", "changed", "lost", "dropped")], self.folder, sources="one")
        self.assertTrue(Stamps(self.folder).are_current("one"))
        self.assertFalse(Stamps(self.folder).are_current("two"))
        (self.folder / "lost").unlink()
        self.assertFalse(Stamps(self.folder).are_current("one"))

        written = bake([note("kept", "old"), note("changed", "new"), note("lost", "old")], self.folder)
        self.assertCountEqual(written, ["changed", "lost"])
        self.assertEqual(self.contents(), {"kept": "old", "changed": "new", "lost": "old"})

    def test_a_partial_bake_leaves_other_files_alone_and_does_not_count_as_whole(self):
        bake([note("a", "old"), note("b", "old")], self.folder, sources="one")
        bake([note("a", "new"), note("b", "new")], self.folder, only=["a*"], sources="two")
        self.assertEqual(self.contents(), {"a": "new", "b": "old"})
        self.assertFalse(any(Stamps(self.folder).are_current(sources) for sources in ("one", "two")))

    def test_a_failing_tool_names_the_file_and_leaves_none_of_it(self):
        def write(target):
            target.write_text("half")
            run_tool("sh", "-c", "echo out of tune >&2; exit 3")

        with self.assertRaisesRegex(BakeError, "song.mp3.*out of tune"):
            bake([recipe("song.mp3", "", write), note("fine", "fine")], self.folder, sources="one")
        self.assertEqual(self.contents(), {"fine": "fine"})
        self.assertFalse(Stamps(self.folder).are_current("one"))

    def test_two_assets_cannot_share_a_name(self):
        with self.assertRaisesRegex(BakeError, "twin"):
            bake([note("twin", "a"), note("twin", "b")], self.folder)

    def test_pictures_are_cut_about_their_centre(self):
        def draw():
            return box(0, 0, 100, 100, 0, "#00f"), box(29, 69, 2, 2, 0, "#f00")

        bake([picture("on.png", (1, 1), draw, centre=(30, 70), scale=0.5),
              picture("off.png", (1, 1), draw, centre=(32, 70), scale=0.5)], self.folder)
        self.assertEqual(only_pixel(self.folder / "on.png"), (255, 0, 0))
        self.assertEqual(only_pixel(self.folder / "off.png"), (0, 0, 255))

    def test_a_picture_holds_its_own_definitions_and_no_others(self):
        gradient("#123456", "#000")
        svg = document((8, 8), reused(dot(0, 0, 4, gradient("#abcdef", "#000"))))
        self.assertIn("#abcdef", svg)
        self.assertNotIn("#123456", svg)

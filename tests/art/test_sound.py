import math
import pathlib
import tempfile
import unittest
from array import array

from art.kit.asset import run_tool
from art.sound import mp3, music
from art.sound.effects import sound_file
from art.sound.samples import RATE, amplitude, frames, limited, loudness, mix, peak
from art.sound.score import Note, parse


def decoded(data):
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder, "sound.mp3")
        file.write_bytes(data)
        return [sample / 32768 for sample in array("h", run_tool("lame", "--quiet", "--decode", "-t", file, "-"))]


class SoundTest(unittest.TestCase):
    def test_a_phrase_holds_rests_and_shares_steps_across_bar_lines(self):
        self.assertEqual(parse("S - | - . G+R' R^S"),
                         [Note(0, 3, "S"), Note(4, 0.5, "G"), Note(4.5, 0.5, "R'"), Note(5, 1, "R^S")])

    def test_every_part_of_the_music_fills_eight_whole_bars(self):
        for verse in music.VERSES:
            self.assertEqual(len(verse.chords.split()), 8)
            for player, phrase, _ in verse.parts:
                self.assertEqual([len(bar.split()) for bar in phrase.split("|")], [8] * 8, player)

    def test_what_passes_the_end_is_cut_or_in_a_loop_comes_round(self):
        layers = [(2 / RATE, 2, [1, 2, 3])]
        self.assertEqual(mix(3 / RATE, layers), [0, 0, 2])
        self.assertEqual(mix(3 / RATE, layers, loop=True), [4, 6, 2])

    def test_a_loop_decodes_to_its_own_length_and_is_true_at_both_ends(self):
        tone = [0.5 * math.cos(math.tau * 440 * index / RATE) for index in range(frames(0.5))]
        heard = decoded(mp3.encode_loop(tone))
        self.assertEqual(len(heard), len(tone))
        self.assertLess(peak([a - b for a, b in zip(heard, tone)]), 0.03)

    def test_the_limiter_holds_peaks_leaves_quiet_sound_alone_and_hears_round_a_loop(self):
        burst = [math.sin(math.tau * 300 * index / RATE) * (2 if index < frames(0.05) else 0.2)
                 for index in range(frames(0.4))]
        once, looped = limited(burst, 0.5), limited(burst, 0.5, loop=True)
        self.assertLess(max(peak(once), peak(looped)), 0.5 + 1e-9)
        self.assertLess(peak([a - b for a, b in zip(once[frames(0.3):], burst[frames(0.3):])]), 1e-6)
        self.assertLess(peak(looped[-20:]), peak(burst[-20:]) * 0.9)  # already falling for the burst to come
        turned = limited(burst[frames(0.2):] + burst[:frames(0.2)], 0.5, loop=True)
        self.assertLess(peak([a - b for a, b in zip(turned, looped[frames(0.2):] + looped[:frames(0.2)])]), 1e-6)

    def test_effects_start_at_once_end_in_silence_and_are_evenly_soft(self):
        for name in ("TapButton.mp3", "Sparkle_1.mp3", "EntryExit.mp3", "razer.mp3"):
            with self.subTest(name):
                heard = decoded(sound_file(name))
                self.assertGreater(peak(heard[:frames(0.01)]), peak(heard) / 50)
                self.assertLess(peak(heard[-20:]), peak(heard) / 100)
                self.assertTrue(amplitude(-35) < loudness(heard) < amplitude(-27))

import math
import pathlib
import tempfile
import unittest
from array import array

from art.kit.asset import run_tool
from art.sound import mp3, music
from art.sound.effects import LOOPS, MUSIC, NAMES, TOOLS
from art.sound.samples import RATE, frames, limited, loudness, mix, peak
from art.sound.score import Note, parse
from tests.support.programs import BUILD

MUSIC_VOLUME = 0.05
TAPS_AND_CHIMES = ("TapButton.mp3", "TapItem.mp3", "Tap18.mp3", "Common_049.mp3",
                   *(f"Sparkle_{number}.mp3" for number in range(1, 7)))
# Effects that the game starts at the same moment, loudest first: an eye covered in the spa as the bar fills, the end
# of the wedding, a photo.
TOGETHER = (("TapItem.mp3", "Sparkle_2.mp3", "progress_bar1.mp3"),
            ("progress_bar1.mp3", "ViewDone.mp3", "cheer claping 2.mp3"),
            ("TapItem.mp3", "PhotoClick.mp3"))


def decoded(data):
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder, "sound.mp3")
        file.write_bytes(data)
        return [sample / 32768 for sample in array("h", run_tool("lame", "--quiet", "--decode", "-t", file, "-"))]


def decibels(level):
    return 20 * math.log10(level)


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


class BakedEffectsTest(unittest.TestCase):
    """The files that the game plays, as it decodes them."""

    @classmethod
    def setUpClass(cls):
        cls.heard = {name: decoded((BUILD / "assets" / name).read_bytes()) for name in NAMES}

    def test_every_effect_is_clearly_heard_starts_at_once_and_ends_in_silence(self):
        for name in (name for name in NAMES if name != MUSIC):
            heard = self.heard[name]
            with self.subTest(name):
                self.assertTrue(-8 < decibels(peak(heard)) < -1, f"peak {decibels(peak(heard)):.1f} dBFS")
                self.assertTrue(-20 < decibels(loudness(heard)) < -12, f"loudest {decibels(loudness(heard)):.1f} dBFS")
                self.assertGreater(peak(heard[:frames(0.01)]), peak(heard) / 50)
                if name not in LOOPS:
                    self.assertLess(peak(heard[-20:]), peak(heard) / 100)
        quietest_tap_or_chime = min(loudness(self.heard[name]) for name in TAPS_AND_CHIMES)
        self.assertGreater(quietest_tap_or_chime, max(loudness(self.heard[name]) for name in (*TOOLS, *LOOPS)))

    def test_effects_that_start_together_stay_below_full_scale_over_the_music(self):
        music_peak = MUSIC_VOLUME * peak(self.heard[MUSIC])
        for names in TOGETHER:
            sounds = [self.heard[name] for name in names]
            together = mix(max(map(len, sounds)) / RATE, [(0, 1, sound) for sound in sounds])
            with self.subTest(names):
                self.assertLess(decibels(peak(together) + music_peak), -0.25)

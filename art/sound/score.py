"""Scores in sargam notation, written as MIDI and played by FluidSynth.

A phrase is a row of steps of equal length, with optional bar lines:

    S R G m P D N   the major scale from the tonic; n is the flat seventh
    S'  P,          an octave up, an octave down
    -   .           hold the note; rest
    G+R             notes that share a step
    R^S             S with R as its grace note
    R~G             G, slid into from R
"""

import math
import struct
import tempfile
from array import array
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from art.kit.asset import BakeError, run_tool
from art.sound.samples import RATE, frames

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TONIC = 62  # the D above middle C: the key of the music and of every chime
DEGREES = {"S": 0, "R": 2, "G": 4, "m": 5, "P": 7, "D": 9, "n": 10, "N": 11}

GRACE_SECONDS = 0.06
SLIDE_SECONDS = 0.16
BEND_SEMITONES = 2
TICKS_PER_BEAT = 500  # at MIDI's default tempo, a tick is then a millisecond

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
VIBRATO, VOLUME, PAN, EXPRESSION, REVERB = 1, 7, 10, 11, 91
END_OF_TRACK = b"\xff\x2f\x00"
DRUM_CHANNEL = 9


class Instrument(IntEnum):
    """General MIDI programs."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    SANTOOR = 15
    BASS = 32
    HARP = 46
    HORN = 60
    FLUTE = 73
    SITAR = 104
    KALIMBA = 108
    SHEHNAI = 111


BLOWN = {Instrument.FLUTE, Instrument.SHEHNAI}


@dataclass
class Note:
    step: float
    steps: float
    name: str


def key_of(name, octave=0):
    return TONIC + DEGREES[name[0]] + 12 * (octave + name.count("'") - name.count(","))


def hertz(name, octave=0):
    return 440 * 2 ** ((key_of(name, octave) - 69) / 12)


def parse(phrase):
    notes = []
    for step, word in enumerate(phrase.replace("|", " ").split()):
        if word == "-":
            notes[-1].steps += 1
        elif word != ".":
            names = word.split("+")
            notes += [Note(step + index / len(names), 1 / len(names), name) for index, name in enumerate(names)]
    return notes


class Voice:
    """One player, on one MIDI channel. Times are in seconds."""

    def __init__(self, events, channel, instrument, octave):
        self._events, self._channel, self._instrument, self._octave = events, channel, instrument, octave

    def send(self, time, status, *data):
        self._events.append((round(time * 1000), bytes([status | self._channel, *data])))

    def play(self, phrase, step_seconds, start=0.0, velocity=90, ring=0.0):
        """Plays a phrase, leaning on every fourth step. Each note is let `ring` on past its written length."""
        for note in parse(phrase):
            accent = 0 if note.step % 4 == 0 else -5 if note.step % 2 == 0 else -10
            time, length = start + note.step * step_seconds, note.steps * step_seconds + ring
            self._ornamented(note.name, time, length, velocity + accent)

    def _ornamented(self, name, time, length, velocity):
        if self._instrument in BLOWN:
            self._breathe(time, length)
        if "^" in name:
            grace, name = name.split("^")
            self._note(grace, time, GRACE_SECONDS, velocity - 14)
            time, length = time + GRACE_SECONDS, length - GRACE_SECONDS
        elif "~" in name:
            origin, name = name.split("~")
            self._slide(time, key_of(origin) - key_of(name))
        self._note(name, time, length, velocity)

    def _note(self, name, time, length, velocity):
        key = key_of(name, self._octave)
        self.send(time, NOTE_ON, key, velocity)
        self.send(time + length - 0.005, NOTE_OFF, key, 0)

    def _slide(self, time, semitones):
        for share in _shares(16):
            left = (1 + math.cos(math.pi * share)) / 2
            bend = 8192 + round(8191 * left * semitones / BEND_SEMITONES)
            self.send(time + share * SLIDE_SECONDS, BEND, bend & 0x7F, bend >> 7)

    def _breathe(self, time, length):
        """A held note swells, takes on vibrato and dies away, as a player's breath would have it."""
        depth = min(1, length / 1.5)
        for share in _shares(20):
            swell = 12 * math.sin(math.pi * share) - 26 * share ** 3
            self.send(time + share * length * 0.98, CONTROL, EXPRESSION, round(112 + depth * swell))
            self.send(time + share * length * 0.98, CONTROL, VIBRATO, round(34 * depth * share))


class Score:
    def __init__(self):
        self._events = []
        self._free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)

    def voice(self, instrument, octave=0, volume=100, pan=0, reverb=60):
        """Adds a player. `pan` runs from -64 (left) to 63."""
        voice = Voice(self._events, next(self._free_channels), instrument, octave)
        voice.send(0, PROGRAM, instrument)
        for control, value in ((VOLUME, volume), (PAN, 64 + pan), (REVERB, reverb)):
            voice.send(0, CONTROL, control, value)
        return voice

    def midi(self, seconds):
        track, now = bytearray(), 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track += _variable_length(tick - now) + message
            now = tick
        # FluidSynth stops with the last event, so a harmless one keeps it going while the notes ring out.
        track += _variable_length(max(0, round(seconds * 1000) - now)) + bytes([CONTROL, VIBRATO, 0])
        track += _variable_length(0) + END_OF_TRACK
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track

    def render(self, seconds):
        """The first `seconds` of the performance, as (left, right)."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self.midi(seconds + 0.1))
            run_tool("fluidsynth", "-niq", "-f", "/dev/null", "-r", RATE, "-g", 0.5, "-C", 0,
                     "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.4",
                     "-o", "synth.reverb.width=0.8", "-o", "synth.reverb.level=0.6",
                     "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
            stereo = array("f", raw.read_bytes())[:2 * frames(seconds)]
        if not any(stereo):  # without its sound font FluidSynth plays silence and reports success
            raise BakeError(f"fluidsynth played nothing: is {SOUND_FONT} installed?")
        return stereo[0::2], stereo[1::2]

    def render_mono(self, seconds):
        return [(left + right) / 2 for left, right in zip(*self.render(seconds))]


def _shares(count):
    return (index / count for index in range(count + 1))


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)

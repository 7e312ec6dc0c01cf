"""The effects that are little tunes. They keep to the five notes that suit every bar of the music."""

from dataclasses import dataclass

from art.sound.samples import mix
from art.sound.score import Instrument, Score

RING_OUT = 2.5


@dataclass(frozen=True)
class Part:
    instrument: Instrument
    octave: int
    phrase: str
    velocity: int = 96
    ring: float = 0.4


@dataclass(frozen=True)
class Chime:
    seconds: float
    step: float
    parts: tuple

    def once(self):
        return self._score().render_mono(self.seconds)

    def looped(self):
        return mix(self.seconds, [(0, 1, self._score().render_mono(self.seconds + RING_OUT))], loop=True)

    def _score(self):
        score = Score()
        for part in self.parts:
            score.voice(part.instrument, part.octave).play(part.phrase, self.step, 0, part.velocity, part.ring)
        return score


def _chime(seconds, step, *parts):
    return Chime(seconds, step, parts)


SPARKLES = (
    _chime(1.0, 0.055, Part(Instrument.CELESTA, 1, "S G P S' G'")),
    _chime(1.0, 0.06, Part(Instrument.GLOCKENSPIEL, 1, "P D S' R'"), Part(Instrument.HARP, 1, "P", 70)),
    _chime(1.0, 0.07, Part(Instrument.MUSIC_BOX, 1, "G' S' P S' P'")),
    _chime(1.3, 0.035, Part(Instrument.HARP, 0, "S R G P D S' R' G' P' D' S''")),
    _chime(1.0, 0.08, Part(Instrument.VIBRAPHONE, 1, "D G' R' P'")),
    _chime(1.0, 0.065, Part(Instrument.SANTOOR, 1, "G P G D S'"), Part(Instrument.CELESTA, 2, ". . . . S'", 70)),
)

FANFARE = _chime(
    2.8, 0.12,
    Part(Instrument.SHEHNAI, 0, "P D S' G' - R' G' - G'^P' - - - - - -", 84, ring=0),
    Part(Instrument.HORN, 0, "S . G P - . S' - S' - - - - - -", 84, ring=0),
    Part(Instrument.HARP, 0, "S, . . P, . . . . S,+P, S+G P+S' G'+P' S''"),
    Part(Instrument.GLOCKENSPIEL, 1, ". . . . . . . . P S' G' P'", 70),
)
RISING_RUN = _chime(
    1.7, 0.06,
    Part(Instrument.MARIMBA, 0, "S R G P D S' R' G' P' D' S''"),
    Part(Instrument.CELESTA, 1, ". . . . . . . . . . S'+G'+P'", ring=0.7),
)
COINS = _chime(0.7, 0.04, Part(Instrument.GLOCKENSPIEL, 2, "G D G S'", ring=0.15))
PURCHASE = _chime(
    1.1, 0.09,
    Part(Instrument.KALIMBA, 0, "P P S'"),
    Part(Instrument.GLOCKENSPIEL, 1, ". . S'+G' P'", 84),
)
GOOD_TAP = _chime(0.5, 0.07, Part(Instrument.MARIMBA, 1, "G D"), Part(Instrument.CELESTA, 1, ". D", 70, ring=0.1))
OOPS = _chime(0.7, 0.15, Part(Instrument.MARIMBA, 0, "G D,"), Part(Instrument.FLUTE, 0, "G R~S -", 66, ring=0))
SHIMMER = _chime(
    1.75, 0.075,
    Part(Instrument.CELESTA, 1, "P' G' D' P' R' G' S' R' D S' R' G' P' D' P' S''", 84),
    Part(Instrument.HARP, 0, "S . . . P . . . S' . . . G'", 70),
)
TWINKLE = _chime(
    3.0, 0.125,
    Part(Instrument.MUSIC_BOX, 1, "S' P G' S' R' D P' R' G' S' D' P' G' R' P' S' R' G' D S' P R' G' D", 84, ring=0.1),
)

"""The wedding tune: five verses of eight bars over a drone, passed between flute, sitar, shehnai and santoor."""

from array import array
from dataclasses import dataclass

from art.sound import tabla
from art.sound.samples import amplitude, frames, mix, rms, sox
from art.sound.score import Instrument, Score

STEP = 0.3125  # a quaver at 96 beats a minute
BAR = 8 * STEP
VERSE = 8 * BAR
RING_OUT = 5.0

# The game plays the music at a twentieth of full volume, so it is brought up to a limiter.
LIMITER_INPUT_DB = -30  # RMS; the limiter holds the peaks to about 10 dB above it
LIMITER = "compand 0,0.08 2:-90,-90,-20.5,-20.5,0,-20 0 -90 0.001"
PEAK_DB = -0.7
DRUM_GAIN = 0.052

THEME = """P - D S' R'~G' - - R' | S' - R'^S' D P - - -  | D - S' R' G'^R' - S' D | S'~R' - - - - - . . |
           P - D S' R'~G' - - P' | G' - G'^R' S' D - - P | G P D S' R' - G'+R' D  | R'^S' - - - - - . ."""
THEME_PLUCKED = """P P D S' R'~G' - G' R' | S' S' R'+S' D P - G P  | D D S' R' G'+R' S' D S' | S'~R' - - R' R' - . . |
                   P P D S' R'~G' - P' G' | G' R'+G' R' S' D - D P | G+P D P+D S' R' G' R' D | R'^S' - - S' S' - . ."""
COUNTER_MELODY = """. . . . . . . . | . . . . G' - P' - | G'~m' - - - - - G' - | R' - - - P' G' R' D |
                    S' - - - - - . . | . . S' R' G' - - - | R' - - - P' - - - | G' - - - - - . ."""
SECOND_THEME = """D~n - - D n - S' R'   | S'^n - D P D - - -       | m - D n S' - n D  | m~P - - - G m P D |
                  D~n - - S' R' - G' m' | m'^G' - R' S' R'~G' - - - | R' - S' n R' - m D | D^P - - - - - . ."""
INTERLUDE = """G' - - R' S' - D -  | G - D S' G' - - - | R' - - S' D - S' - | P - G P S' - - - |
               G' - - P' D' - P' G' | m' - S' - D - S' - | R' - m' - R' S' D - | P - - - R G P D"""
ANSWERS = """. . . . . . . . | . . . . . G P D | . . . . . . . . | . . . P D+P G R G |
             . . . . . . . . | . . . . . . . . | . . . . . . . . | . . . G+P D P G R"""
SECOND_ANSWERS = """. . . . . . . . | . . . . . m D S' | . . . . . . . . | . . S' P . . . . |
                    . . . . . . . . | . . . . . P S' G' | . . . . . . . . | . . S' D+P G P G R"""
TANPURA = "P, - S - S - S, -"

CHORDS = {  # name: (bass line, broken chord)
    "D": ("S - - S P, - - .", "S, P, S G P G S P,"),
    "G": ("m, - - m, S - - .", "m, S m D m S D, S"),
    "A": ("P, - - P, R - - .", "P, R P D P R S R"),
    "Bm": ("D, - - D, G - - .", "D, S G D G S G S"),
    "Em": ("R - - R P, - - .", "R, D, R m P R P, R"),
    "C": ("n, - - n, m, - - .", "n,, m, n, R m R n, m,"),
}
THEME_CHORDS = "D D G A D Bm Em D"

# A bar of drumming, and the fill that ends every fourth bar.
WALKING = ("dha . na tin na . dhin na", "dha . na tin na ti+ti dhin na")
DANCING = ("dha ge na tin na ka dhin na", "dha ge na tin ti+ka ti+ti dha ti+na")
RESTING = ("dhin . . . tin . . .", "dhin . . . tin . ti+ti na")
DRUM_ACCENTS = (1.0, 0.6, 0.8, 0.65, 0.9, 0.6, 0.85, 0.65)

PLAYERS = {
    "flute": dict(instrument=Instrument.FLUTE, volume=90, pan=-8, reverb=80),
    "shehnai": dict(instrument=Instrument.SHEHNAI, volume=100, pan=8, reverb=90),
    "sitar": dict(instrument=Instrument.SITAR, volume=127, pan=20),
    "santoor": dict(instrument=Instrument.SANTOOR, volume=124, pan=-14, reverb=90),
    "celesta": dict(instrument=Instrument.CELESTA, octave=1, volume=100, pan=26, reverb=90),
    "harp": dict(instrument=Instrument.HARP, volume=60, pan=-30),
    "bass": dict(instrument=Instrument.BASS, octave=-1, volume=70, reverb=10),
    "tanpura": dict(instrument=Instrument.SITAR, volume=74, pan=34, reverb=100),
}


@dataclass(frozen=True)
class Verse:
    parts: tuple  # of (player, phrase, velocity)
    chords: str
    drums: tuple
    backing: int  # the accompaniment's velocity


VERSES = (
    Verse((("flute", THEME, 90), ("sitar", ANSWERS, 74)), THEME_CHORDS, WALKING, 74),
    Verse((("sitar", THEME_PLUCKED, 100), ("flute", COUNTER_MELODY, 64)), THEME_CHORDS, DANCING, 78),
    Verse((("shehnai", SECOND_THEME, 90), ("santoor", SECOND_ANSWERS, 76)), "C G G D C D C D", DANCING, 82),
    Verse((("santoor", INTERLUDE, 88), ("celesta", INTERLUDE, 62)), "Bm Bm G D Bm G Em A", RESTING, 68),
    Verse((("flute", THEME, 94), ("shehnai", COUNTER_MELODY, 58), ("celesta", THEME, 56), ("sitar", ANSWERS, 80)),
          THEME_CHORDS, DANCING, 84),
)
SECONDS = len(VERSES) * VERSE


def _score():
    score = Score()
    players = {name: score.voice(**settings) for name, settings in PLAYERS.items()}
    for number, verse in enumerate(VERSES):
        for player, phrase, velocity in verse.parts:
            players[player].play(phrase, STEP, number * VERSE, velocity)
        for bar, chord in enumerate(verse.chords.split()):
            start = number * VERSE + bar * BAR
            bass_line, broken_chord = CHORDS[chord]
            players["bass"].play(bass_line, STEP, start, verse.backing)
            players["harp"].play(broken_chord, STEP, start, verse.backing, ring=STEP)
            players["tanpura"].play(TANPURA, STEP, start, verse.backing - 10)
    return score


def _drum_bar(pattern, strokes):
    layers = []
    for step, word in enumerate(pattern.split()):
        names = [name for name in word.split("+") if name != "."]
        for index, name in enumerate(names):
            layers.append(((step + index / len(names)) * STEP, DRUM_ACCENTS[step], strokes[name]))
    return mix(BAR + tabla.STROKE_SECONDS, layers)


def _drums():
    strokes = tabla.strokes()
    bars = {pattern: _drum_bar(pattern, strokes) for pattern in WALKING + DANCING + RESTING}
    layers = []
    for number, verse in enumerate(VERSES):
        plain, fill = verse.drums
        for bar, pattern in enumerate((plain, plain, plain, fill) * 2):
            layers.append((number * VERSE + bar * BAR, DRUM_GAIN * verse.backing / 80, bars[pattern]))
    return array("f", mix(SECONDS, layers, loop=True))


def _mastered(stereo):
    """The limiter hears the tune's end before its start, so its gain does not jump at the seam."""
    context = 2 * frames(2.0)
    gain = amplitude(LIMITER_INPUT_DB) / rms(stereo[::7])
    effects = f"vol {gain:.4f} highpass 60 {LIMITER} gain -n {PEAK_DB}"
    limited = sox(stereo[-context:] + stereo + stereo[:context], effects, channels=2)
    return limited[context:context + len(stereo)]


def music():
    """The whole loop, as interleaved stereo. The last notes ring out over the first."""
    drums = _drums()
    stereo = array("f", [0.0]) * (2 * frames(SECONDS))
    for channel, band in enumerate(_score().render(SECONDS + RING_OUT)):
        stereo[channel::2] = array("f", mix(SECONDS, [(0, 1, band), (0, 1, drums)], loop=True))
    return _mastered(stereo)

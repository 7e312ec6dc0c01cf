"""A pair of hand drums. The sound font has none that is tuned or that bends, so these are built from sines."""

from art.sound.samples import burst, mix, ping, scaled
from art.sound.score import hertz

STROKE_SECONDS = 0.9


def _treble(partials, decay):
    """The small drum is tuned to the tonic, and its overtones are harmonic."""
    rings = [(0, gain, ping(hertz("S") * number, decay / number ** 0.4)) for number, gain in enumerate(partials, 1)]
    return mix(STROKE_SECONDS, rings + [(0, 0.1, burst(1200, 4000, 0.004, "finger"))])


def _bass():
    """The heel of the hand presses the big drum's note upwards."""
    return mix(STROKE_SECONDS, [(0, 0.8, ping(82, 0.14, glide=1.45)), (0, 0.3, ping(164, 0.08, glide=1.3))])


def strokes():
    """Each stroke by its spoken name."""
    na, tin, ge = _treble((0.15, 0.45, 0.4, 0.2, 0.1), 0.11), _treble((0.55, 0.15, 0.06), 0.14), _bass()
    return {
        "na": na,
        "tin": tin,
        "ge": ge,
        "ti": _treble((0.3, 0.25, 0.2), 0.016),
        "ka": scaled(burst(200, 1100, 0.008, "palm"), 0.3),
        "dha": mix(STROKE_SECONDS, [(0, 1, na), (0, 1, ge)]),
        "dhin": mix(STROKE_SECONDS, [(0, 1, tin), (0, 0.8, ge)]),
    }

"""One lock of hair in each of its three kinds. The game tints it, so it is drawn in greys.

A head is some hundred and fifty of these, overlapping and mostly squashed to under half their length. So the root is
broad and without an outline, to melt into its neighbours, and the greys run up to pure white, since black
hair keeps only an eighth of their range. Deeper shadows than these would show as stripes on dyed hair.
Along a lock, `t` runs from 0 at the root (the bottom of the picture) to 1 at the tip.
"""
import math
import random
from typing import Callable, NamedTuple

from art.kit import arc, at, box, dot, gradient, masked, path, polar, polyline, spread, tapered

SIZE = (56, 400)
MIDDLE = 27
SAMPLES = 90
ROOT_GREY, GROOVE_GREY = 0.7, 0.2
# Each curl of a ringlet: its t, how far it lies from the middle, and its radius.
CURLS = ((0.14, 0, 25), (0.31, 4, 23), (0.48, -4, 21), (0.64, 5, 19))
CURL_STRETCH = 2  # Drawn tall, the curls come out round at the usual half length.


class Tress(NamedTuple):
    """A ribbon of hair. `centre` and `half_width` are functions of t."""
    centre: Callable[[float], float]
    half_width: Callable[[float], float]
    end: float

    def point(self, t, across):
        """`across` runs from -1 at the left edge to 1 at the right."""
        return MIDDLE + self.centre(t) + across * self.half_width(t), SIZE[1] * (1 - t)

    def outline(self):
        steps = spread(0, self.end, SAMPLES)
        return polyline([self.point(t, -1) for t in steps] + [self.point(t, 1) for t in reversed(steps)]) + "Z"

    def streak(self, across, start, end, width):
        """The outline of a few hairs that follow the ribbon, pointed at both ends."""
        start, end = max(start, 0), min(end, self.end)
        left, right = [], []
        for share in spread(0, 1, max(8, round(SAMPLES * (end - start)))):
            x, y = self.point(start + (end - start) * share, across)
            half = width / 2 * math.sin(math.pi * share)
            left.append((x - half, y))
            right.append((x + half, y))
        return polyline(left + right[::-1]) + "Z"


def grey(level):
    return "#" + f"{round(255 * min(max(level, 0), 1)):02x}" * 3


def ramp(t, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = min(max((t - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def dome(t):
    """Rounds the root."""
    return math.sqrt(1 - (1 - min(t / 0.17, 1)) ** 2)


def taper(t, start, end):
    """Falls from 1 at `start` to a point at `end`."""
    return 1 - min(max((t - start) / (end - start), 0), 1) ** 1.7


def flutter(t, wind):
    return wind * 8 * t * math.sin(t * 11)


def lengthwise(level):
    """A paint whose grey is the function `level` of t."""
    stops = ((t, grey(level(t))) for t in spread(0, 1, 60))
    return gradient(*stops, between=((0, SIZE[1]), (0, 0)))


def hair(tress, level, shines, seed):
    """A tress shaded by `level`, with grooves along it and a ragged highlight at each of `shines`, (t, reach)."""
    chance = random.Random(seed)
    yield path(tress.outline(), lengthwise(level))
    for across in (-0.9, 0.9):
        yield path(tress.streak(across, 0.04, 1, 3.4), grey(GROOVE_GREY), opacity=0.85)
    groove = tress.streak(chance.uniform(-0.2, 0.2), chance.uniform(0, 0.06), chance.uniform(0.7, 1), 2.2)
    yield path(groove, grey(GROOVE_GREY), opacity=0.7)
    for middle, reach in shines:
        for across in (-0.45, 0.45):
            heart = middle + reach * chance.uniform(-0.35, 0.35)
            yield path(tress.streak(across, heart - reach, heart + reach, 7), grey(1))


def rooted(*shapes):
    """Fades the very root, so that it leaves no edge on the locks beneath."""
    fade = gradient("#555", "#fff", between=((0, SIZE[1]), (0, SIZE[1] - 16)))
    return masked(box(0, 0, *SIZE, 0, fade), *shapes)


def fanned(sway, offset, half_width, end):
    """One of the tresses that lie side by side in a lock and part towards their tips."""
    return Tress(lambda t: sway(t) + offset * dome(t) * (1 - 0.3 * ramp(t, 0.3, 1)),
                 lambda t: half_width * dome(t) * taper(t, 0.42 * end, end), end)


def straight(wind):
    def sway(t):
        return 3 * math.sin(math.pi * t * 1.3) * ramp(t, 0, 0.4) + flutter(t, wind)

    def level(t):
        return ROOT_GREY + 0.3 * ramp(t, 0.08, 0.26) - 0.52 * ramp(t, 0.36, 0.6) + 0.36 * ramp(t, 0.62, 0.8)

    tresses = (fanned(sway, -14, 11, 0.8), fanned(sway, 13, 11, 0.86), fanned(sway, 0, 13, 0.94))
    return rooted(hair(tress, level, [(0.26, 0.17), (0.7, 0.1)], seed) for seed, tress in enumerate(tresses))


def wavy(wind):
    waves = 2.6

    def phase(t):
        return math.tau * waves * t + wind * 1.3

    def sway(t):
        return (3 + 10 * ramp(t, 0.08, 0.45)) * dome(t) * math.sin(phase(t))

    def level(t):
        return ROOT_GREY + ramp(t, 0, 0.12) * 0.32 * math.sin(phase(t))

    def half_width(t):
        """Narrows to make room in the picture for the waves."""
        return (21 - 8 * ramp(t, 0.08, 0.45)) * dome(t) * taper(t, 0.66, 0.98)

    shines = [((crest + 0.25 - wind * 1.3 / math.tau) / waves, 0.09) for crest in range(3)]
    return rooted(hair(Tress(sway, half_width, 0.98), level, shines, 0))


def curl():
    """One round curl with a radius of 25, wound in to its middle."""
    winding = polyline(polar(22 - 19 * share, 200 + 560 * share) for share in spread(0, 1, 50))
    gleams = (path(tapered(arc(0, 0, r, start, start + 150), 6), grey(1)) for r, start in ((17, -80), (12, 110)))
    roundness = gradient(grey(1), (0.6, grey(0.85)), grey(0.5), radial=True)
    return dot(0, 0, 24, roundness, grey(GROOVE_GREY), 2), gleams, path(tapered(winding, 4.4), grey(GROOVE_GREY))


def ringlet(wind):
    def placed(t, offset, r, shape):
        """Curls wind towards the side that they lie on."""
        size = r / 25
        return at(MIDDLE + offset + flutter(t, wind) / 4, SIZE[1] * (1 - t), shape,
                  scale=(math.copysign(size, offset), size * CURL_STRETCH))

    root = Tress(lambda t: 0, lambda t: 24 * dome(t) * taper(t, 0.16, 0.42), 0.42)
    loose_end = path(tapered("M-14 36C34 20 30-26 0-26C-26-26-26 8-4 6C4 5 6-4 2-8", 15), grey(0.9),
                     grey(GROOVE_GREY), 1.6)
    return rooted(path(root.outline(), grey(ROOT_GREY)), placed(0.8, -1, 19, loose_end),
                  [placed(*place, curl()) for place in reversed(CURLS)])

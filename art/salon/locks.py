"""One lock of hair in each of its three kinds. The game tints it, so it is drawn in greys.

A head is some hundred and fifty of these, overlapping and mostly squashed to under half their length. So the root is
broad and without an outline, to melt into its neighbours, and the shine is strong, to survive a dark tint.
Along a lock, `t` runs from 0 at the root (the bottom of the picture) to 1 at the tip.
"""
import math
import random
from typing import Callable, NamedTuple

from art.kit import at, box, gradient, masked, path, polyline, spread, tapered

SIZE = (56, 400)
MIDDLE = 27
SAMPLES = 90
ROOT_GREY, GROOVE_GREY = 0.74, 0.15
COIL_HEIGHTS = (0.27, 0.41, 0.54, 0.655, 0.75)
CURL_STRETCH = 1.9  # Drawn tall, the coils of a ringlet come out round at the usual half length.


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
    for across in (-0.93, 0.93):
        yield path(tress.streak(across, 0.12, 1, 2), grey(GROOVE_GREY), opacity=0.6)
    for across in spread(-0.55, 0.55, 3):
        groove = tress.streak(across, chance.uniform(0.02, 0.2), chance.uniform(0.7, 1), 1.4)
        yield path(groove, grey(GROOVE_GREY), opacity=0.5)
    for across in spread(-0.6, 0.6, 3):
        yield path(tress.streak(across, 0, chance.uniform(0.16, 0.3), 1.5), grey(GROOVE_GREY), opacity=0.3)
        yield path(tress.streak(across + 0.28, 0.01, chance.uniform(0.14, 0.26), 2), grey(1), opacity=0.75)
    for middle, reach in shines:
        for across in spread(-0.7, 0.7, 4):
            heart = middle + reach * chance.uniform(-0.35, 0.35)
            yield path(tress.streak(across, heart - reach, heart + reach, 3), grey(1), opacity=0.9)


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
        return ROOT_GREY + 0.26 * ramp(t, 0.14, 0.34) - 0.4 * ramp(t, 0.42, 0.66) + 0.22 * ramp(t, 0.7, 0.9)

    tresses = (fanned(sway, -14, 11, 0.8), fanned(sway, 13, 11, 0.86), fanned(sway, 0, 13, 0.94))
    return rooted(hair(tress, level, [(0.38, 0.13)], seed) for seed, tress in enumerate(tresses))


def wavy(wind):
    waves = 2.4

    def phase(t):
        return math.tau * waves * t + wind * 1.3

    def sway(t):
        return 11 * ramp(t, 0.03, 0.36) * math.sin(phase(t))

    def level(t):
        return ROOT_GREY + ramp(t, 0.05, 0.25) * 0.26 * math.cos(phase(t))

    def narrowed(tress):
        """Makes room in the picture for the waves."""
        def squeeze(t):
            return 1 - 0.38 * ramp(t, 0.1, 0.32)
        return Tress(lambda t: sway(t) + tress.centre(t) * squeeze(t), lambda t: tress.half_width(t) * squeeze(t),
                     tress.end)

    shines = [((crest - wind * 1.3 / math.tau) / waves, 0.07) for crest in (1, 2)]
    tresses = (fanned(lambda t: 0, -11, 14, 0.88), fanned(lambda t: 0, 10, 15, 0.97))
    return rooted(hair(narrowed(tress), level, shines, seed) for seed, tress in enumerate(tresses))


def coil():
    """One plump turn of a ringlet, about 50 across, slanting up to the right."""
    outline = "M-21 26C-30 10-21-9-3-17C7-21 15-22 20-29C30-12 22 8 4 16C-6 20-15 20-21 26Z"
    roundness = gradient(grey(0.42), (0.3, grey(0.9)), (0.5, grey(1)), (0.72, grey(ROOT_GREY)), grey(0.4), across=True)
    grooves = (path(tapered(f"M-22 {22 + y / 4}C-22 {y + 2} 22 {y - 4} 21 {y / 4 - 25}", 1.5), grey(GROOVE_GREY),
                    opacity=0.5) for y in spread(-12, 14, 4))
    return path(outline, roundness, grey(0.25), 1.2), grooves


def ringlet(wind):
    def placed(t, shape):
        size = taper(t, 0.3, 1.12)
        return at(MIDDLE + flutter(t, wind) * 0.8, SIZE[1] * (1 - t), shape, scale=(size, size * CURL_STRETCH))

    crown = Tress(lambda t: 0, lambda t: 24 * dome(t) * taper(t, 0.16, 0.42), 0.42)
    hook = path(tapered("M-14 22C30 14 40-26 12-34C-14-40-24-12-2-10", 17), grey(ROOT_GREY), grey(0.25), 1.2)
    coils = [placed(t, coil()) for t in COIL_HEIGHTS]
    return rooted(hair(crown, lambda t: ROOT_GREY, [], 0), placed(0.83, hook), reversed(coils))

"""Curves, and ways of arranging motifs. A curve is SVG path data, so the same one can be drawn and decorated."""
import bisect
import itertools
import math
import random
import re

from art.kit.svg import at, join, pair, polar, polyline, reused

_STEPS = 24  # Straight pieces to each curved segment, when measuring.
_NUMBERS_TAKEN = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6, "S": 4}


def between(a, b, t=0.5):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def spread(first, last, count):
    """`count` evenly spaced numbers, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)] if count > 1 else [(first + last) / 2]


def bezier(controls, t):
    while len(controls) > 1:
        controls = [between(a, b, t) for a, b in itertools.pairwise(controls)]
    return controls[0]


def _commands(d):
    for letter, rest in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", d):
        numbers = [float(word) for word in re.findall(r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", rest)]
        if letter in "Zz":
            yield "Z", []
        elif taken := _NUMBERS_TAKEN.get(letter.upper()):
            yield from ((letter, numbers[i:i + taken]) for i in range(0, len(numbers), taken))
        else:
            raise ValueError(f"cannot measure the path command {letter}; for an arc use arc()")


def _flattened(d):
    points, pull = [], (0, 0)
    for letter, numbers in _commands(d):
        here = points[-1] if points else (0, 0)
        kind, origin = letter.upper(), here if letter.islower() else (0, 0)
        controls = [(origin[0] + x, origin[1] + y) for x, y in zip(numbers[::2], numbers[1::2])]
        if kind == "Z":
            controls = [points[0]]
        elif kind == "H":
            controls = [(origin[0] + numbers[0], here[1])]
        elif kind == "V":
            controls = [(here[0], origin[1] + numbers[0])]
        elif kind in "ST":
            controls.insert(0, between(pull, here, 2))
        steps = _STEPS if len(controls) > 1 else 1
        points += (bezier([here, *controls], (i + 1) / steps) for i in range(steps))
        pull = controls[-2:][0]
    return [point for point, _ in itertools.groupby(points, lambda p: (round(p[0], 6), round(p[1], 6)))]


class Curve:
    """One unbroken path, measured along its length."""

    def __init__(self, d):
        self._points = _flattened(d)
        self._distances = [0, *itertools.accumulate(itertools.starmap(math.dist, itertools.pairwise(self._points)))]
        self.length = self._distances[-1]

    def spot(self, t):
        """(x, y, heading) at the fraction `t` of the way. A heading of 0 is to the right."""
        distance = t * self.length
        i = min(max(bisect.bisect(self._distances, distance), 1), len(self._points) - 1)
        (a, b), (start, end) = self._points[i - 1:i + 1], self._distances[i - 1:i + 1]
        return *between(a, b, (distance - start) / (end - start)), math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))

    def spots(self, count=None, gap=None):
        """`count` evenly spaced spots, or as many as lie about `gap` apart."""
        is_loop = self._points[0] == self._points[-1]
        count = count or max(1, round(self.length / gap)) + (not is_loop)
        return [self.spot(t) for t in spread(0, 1, count + is_loop)[:count]]


def points_on(d, count=None, gap=None):
    return [(x, y) for x, y, _ in Curve(d).spots(count, gap)]


def strung(d, motifs, count=None, gap=None, follow=True):
    """A motif, or a list of them in turn, placed along a curve and, if they `follow` it, turned with it."""
    beads = itertools.cycle([reused(motif) for motif in ([motifs] if isinstance(motifs, str) else motifs)])
    return join(at(x, y, next(beads), turn=heading * follow) for x, y, heading in Curve(d).spots(count, gap))


def sag(start, end, drop):
    """The curve of a string that hangs `drop` lower in the middle."""
    x, y = between(start, end)
    return f"M{pair(start)}Q{pair((x, y + 2 * drop))} {pair(end)}"


def arc(x, y, r, start=0, end=360, ry=None):
    """Some or all of a circle or an oval, in degrees clockwise from the top."""
    squash = (ry or r) / r
    points = (polar(r, angle) for angle in spread(start, end, max(2, round(abs(end - start) / 4))))
    return polyline((x + dx, y + dy * squash) for dx, dy in points) + ("Z" if abs(end - start) == 360 else "")


def ring(x, y, r, count, turn=0):
    """Points round a circle."""
    return [(x + dx, y + dy) for dx, dy in (polar(r, turn + 360 * i / count) for i in range(count))]


def smooth(points, closed=False):
    """A flowing curve through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = f"M{pair(points[0])}"
    for before, a, b, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = [a[i] + (b[i] - before[i]) / 6 for i in (0, 1)]
        arriving = [b[i] - (after[i] - a[i]) / 6 for i in (0, 1)]
        d += f"C{pair(leaving)} {pair(arriving)} {pair(b)}"
    return d + ("Z" if closed else "")


def scalloped(d, count, depth):
    """The curve as `count` lobes, bulging to its left (out of a clockwise loop), or right if `depth` is negative."""
    curve = Curve(d)
    corners = [curve.spot(t)[:2] for t in spread(0, 1, count + 1)]
    lobes = f"M{pair(corners[0])}"
    for a, b in itertools.pairwise(corners):
        reach = depth * 4 / 3 / math.dist(a, b)
        dx, dy = (b[1] - a[1]) * reach, (a[0] - b[0]) * reach
        pulls = (between(a, b, t) for t in (0.08, 0.92))
        lobes += "C" + " ".join(pair((x + dx, y + dy)) for x, y in pulls) + f" {pair(b)}"
    return lobes


def tapered(d, width):
    """The outline of a brush stroke along the curve, `width` in the middle and pointed at both ends."""
    curve, left, right = Curve(d), [], []
    for t in spread(0, 1, _STEPS):
        x, y, heading = curve.spot(t)
        dx, dy = polar(width / 2 * math.sin(math.pi * t), heading)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polyline(left + right[::-1]) + "Z"


def scatter(x, y, w, h, count, seed=0):
    """Points strewn over a box without clumping, the same for the same seed."""
    chance, points = random.Random(seed), []
    for _ in range(count):
        tries = [(x + w * chance.random(), y + h * chance.random()) for _ in range(6)]
        points.append(max(tries, key=lambda new: min((math.dist(new, old) for old in points), default=0)))
    return points


def strewn(x, y, w, h, count, motifs, seed=0, scales=(0.7, 1.1), turn=180):
    """A motif, or a list of them in turn, scattered at assorted sizes and turned up to `turn` either way."""
    chance = random.Random(seed)
    pieces = itertools.cycle([reused(motif) for motif in ([motifs] if isinstance(motifs, str) else motifs)])
    return join(at(*point, next(pieces), scale=chance.uniform(*scales), turn=chance.uniform(-turn, turn))
                for point in scatter(x, y, w, h, count, seed))

"""Brush strokes along curves.

A curve is a path of one "M" and any number of "C" segments, in absolute coordinates.
"""
import math
import re

from art.kit.curves import bezier
from art.kit.palette import alpha
from art.kit.svg import path

_NUMBER = re.compile(r"-?\d*\.?\d+")
_STEPS = 24
_LAYERS = 6


def _points(curve):
    numbers = [float(number) for number in _NUMBER.findall(curve)]
    return list(zip(numbers[::2], numbers[1::2]))


def _curve(points):
    first, *rest = (f"{x:.1f} {y:.1f}" for x, y in points)
    return f"M{first}C{' '.join(rest)}"


def point_on(curve, share):
    """The point `share` (0 to 1) of the way along; each segment counts the same."""
    points = _points(curve)
    segments = len(points) // 3
    index = min(int(share * segments), segments - 1)
    return bezier(points[3 * index:3 * index + 4], share * segments - index)


def blend(first, second, share):
    """A blend of two curves with the same number of segments."""
    return _curve((ax + (bx - ax) * share, ay + (by - ay) * share)
                  for (ax, ay), (bx, by) in zip(_points(first), _points(second), strict=True))


def opposite(curve):
    """The curve on the other side of the face."""
    return _curve((-x, y) for x, y in _points(curve))


def band(first, second):
    """The closed outline between two curves that run the same way."""
    return f"{first}L{_curve(reversed(_points(second)))[1:]}Z"


def symmetric(half):
    """The closed outline of which `half` is the right side."""
    return band(half, opposite(half))


def brush(curve, width, colour, span=(0, 1), belly=.5, opacity=1):
    """A stroke over `span` of the curve, pointed at both ends and widest at `belly` of its length."""
    start, end = span
    spine = [point_on(curve, start + (end - start) * step / _STEPS) for step in range(_STEPS + 1)]
    skew = math.log(.5) / math.log(belly)
    left, right = [], []
    for step, (x, y) in enumerate(spine):
        (ax, ay), (bx, by) = spine[max(step - 1, 0)], spine[min(step + 1, _STEPS)]
        reach = width / 2 * math.sin(math.pi * (step / _STEPS) ** skew) / (math.hypot(bx - ax, by - ay) or 1)
        dx, dy = (ay - by) * reach, (bx - ax) * reach
        left.append(f"{x + dx:.1f} {y + dy:.1f}")
        right.append(f"{x - dx:.1f} {y - dy:.1f}")
    return path(f"M{' '.join(left + right[::-1])}Z", alpha(colour, opacity))


def feathered(curve, width, colour, span=(0, 1), opacity=1):
    """A tapered stroke with soft edges. Stacking faint strokes is many times quicker than blurring one."""
    return "".join(brush(curve, width * layer / _LAYERS, colour, span, opacity=opacity / _LAYERS)
                   for layer in range(1, _LAYERS + 1))


def haze(outline, width, colour, opacity=1, layers=_LAYERS):
    """A soft band along any path."""
    return "".join(path(outline, line=alpha(colour, opacity / layers), width=width * layer / layers)
                   for layer in range(1, layers + 1))

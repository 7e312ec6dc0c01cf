"""A mouth, shaped by a handful of measures."""
from typing import NamedTuple

from art.faces.strokes import band, brush
from art.kit.palette import mix
from art.kit.svg import at, clipped, glow, gradient, mirrored, oval, path

_INSIDE, _TONGUE, _TEETH = "#5c1420", "#e8687a", "#fffdf8"


class Expression(NamedTuple):
    """Heights are measured down from the middle of the upper lip's inner edge."""
    reach: float  # from the middle to a corner
    lift: float  # of the corners
    gap: float  # between the lips
    teeth: float = 14
    upper: float = 11  # the lips' thickness
    lower: float = 17
    roundness: float = .55
    tilt: float = 0  # degrees
    drop: float = 0  # of the whole mouth
    ripple: float = 0  # the wave that wind blows into the lips

    def sweep(self, depth, roundness=.5):
        """The curve from corner to corner that passes `depth` in the middle."""
        x, y, pull = self.reach, -self.lift, self.reach * roundness
        shoulder = y + (depth - y) * roundness
        return (f"M{-x} {y}C{-x * .8:.1f} {shoulder - self.ripple:.1f} {-pull:.1f} {depth + self.ripple} 0 {depth}"
                f"C{pull:.1f} {depth - self.ripple} {x * .8:.1f} {shoulder + self.ripple:.1f} {x} {y}")

    @property
    def bow(self):
        """The upper lip's outer edge."""
        x, y, top = self.reach, -self.lift, -self.upper - self.lift * .12
        slope = (y + top) / 2 + self.lift * .2
        return (f"M{-x} {y}C{-x * .6:.1f} {slope:.1f} {-x * .42:.1f} {top:.1f} -13 {top:.1f}"
                f"C-7 {top:.1f} -4 {top + 3.5:.1f} 0 {top + 3.5:.1f}C4 {top + 3.5:.1f} 7 {top:.1f} 13 {top:.1f}"
                f"C{x * .42:.1f} {top:.1f} {x * .6:.1f} {slope:.1f} {x} {y}")

    @property
    def outline(self):
        return band(self.bow, self.sweep(self.gap + self.lower, self.roundness))


def mouth(shape, colour, skin, gloss=.6):
    """Centred on the middle of the upper lip's inner edge."""
    line = mix(colour, "#4a0d18", .5)
    smile = shape.sweep(0, .42)
    opening = band(smile, shape.sweep(shape.gap, shape.roundness))
    lips = (path(shape.outline, gradient(colour, colour, mix(colour, "#ffd9d0", .25)), mix(colour, line, .45), 1.6)
            + path(band(shape.bow, smile), line, opacity=.22))
    shine = glow(-6, shape.gap + shape.lower * .45, shape.reach * .36, "#ffffff", gloss, ry=shape.lower * .26)
    inside = _inside(shape, opening, line) if shape.gap else brush(smile, 4, line)
    dimple = at(shape.reach, -shape.lift, brush("M-4-5C1-5 5-1 6 4", 3.4, skin.line, opacity=.8))
    return at(0, shape.drop, lips, shine, inside, mirrored(dimple) if shape.lift > 6 else "", turn=shape.tilt)


def _inside(shape, opening, line):
    tongue = oval(0, shape.gap + 3, shape.reach * .48, max(shape.gap - shape.teeth - 2, 0) * .8, _TONGUE)
    teeth = path(band(shape.sweep(-4), shape.sweep(shape.teeth, .58)), _TEETH)
    corners = mirrored(glow(shape.reach, 4 - shape.lift, 24, _INSIDE, .55))
    return path(opening, _INSIDE) + clipped(opening, tongue, teeth, corners) + path(opening, line=line, width=2)

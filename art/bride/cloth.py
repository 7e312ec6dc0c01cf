"""Cloth: how it is shaded, how a skirt falls and how a scarf drapes."""
import math
from typing import NamedTuple

from art.faces.strokes import band, blend, brush, feathered, haze, point_on
from art.kit import (GOLD, Curve, alpha, at, border, clipped, darken, dot, faded, fringe, gradient, join, lighten, pair,
                     path, pattern, piping, polyline, reused, rosette, sprig, spread, stroke, tapered)

_WRAP = 1.15  # Radians of a round skirt seen to either side: pleats and motifs crowd towards its edges.
_TILT = .13  # We look down on a hem, which dips by this share of its radius.

SPRIGS = pattern(26, 32, sprig(0, 0, 6), stagger=True)
SEQUINS = pattern(15, 15, dot(0, 0, 1.2, GOLD), stagger=True)
TIE_DYE = pattern(20, 20, rosette(4, dot(0, -2.4, 1.1, "#fff6e0")), stagger=True)


def cloth(outline, tone, *ornament, rounding=22):
    """A piece of silk that darkens towards its edges, with the ornament kept inside it."""
    ground = gradient(tone.light, lighten(tone.light, .1), tone.light, (.8, tone.light), (1, tone.dark), across=True)
    return (path(outline, ground) + clipped(outline, haze(outline, rounding, tone.dark, .55, 5), ornament)
            + stroke(outline, tone.line, 1.3))


def crease(curve, tone, width=7):
    """A fold along a curve: a soft hollow with the light catching its ridge."""
    return (feathered(curve, width * 1.8, tone.dark, opacity=.7) + brush(curve, 1.4, tone.line, opacity=.55)
            + at(-width * .5, -width * .4, brush(curve, width * .55, tone.pale, (.15, .85), opacity=.35)))


def cast_shadow(outline, drop=5):
    """The shade that a piece throws on the one beneath; to be drawn among that one's ornament."""
    return at(0, drop, haze(outline, 14, "#3a0d22", .4, 4))


class Skirt(NamedTuple):
    """Cloth hanging all round, given by its right edge from waist to hem.

    A place on it is (across, down): from -1 at the left edge to 1 at the right, and from 0 at the top to 1 at the hem.
    """

    edge: str
    pleats: int = 7
    ripple: float = 5
    swing: float = 0  # Lifts the right of the hem and lowers the left, as in a twirl.

    def point(self, across, down):
        radius, y = point_on(self.edge, down)
        side = math.sin(across * _WRAP) / math.sin(_WRAP)
        dip = radius * _TILT * (1 - abs(side) ** 2.4)
        wave = -self.ripple * math.cos((across + 1) * math.pi * self.pleats) * (1 - .6 * side ** 2)
        return radius * side, y + dip + wave * down ** 6 - self.swing * side * down ** 2

    def _row(self, down, left=-1, right=1):
        return [self.point(across, down) for across in spread(left, right, 2 + round(5 * self.pleats * (right - left)))]

    def _column(self, across, top=0, bottom=1):
        return [self.point(across, down) for down in spread(top, bottom, 25)]

    def row(self, down):
        return polyline(self._row(down))

    def column(self, across, top=0, bottom=1):
        return polyline(self._column(across, top, bottom))

    def panel(self, left=-1, right=1, top=0, bottom=1):
        return polyline(self._row(top, left, right) + self._column(right, top, bottom)
                        + self._row(bottom, left, right)[::-1] + self._column(left, top, bottom)[::-1]) + "Z"

    @property
    def seams(self):
        return spread(-1, 1, self.pleats + 1)

    def stitch(self, across, down, motif):
        """A motif leaning with the cloth, and narrowed where the cloth turns away."""
        (x, y), (above_x, above_y) = self.point(across, down), self.point(across, down - .03)
        lean = math.degrees(math.atan2(above_x - x, y - above_y))
        return at(x, y, motif, turn=lean * .8, scale=(1 - .4 * across ** 2, 1))

    def motifs(self, down, motif, count=None, on_seams=False):
        """A row of motifs: one to each pleat, unless told how many."""
        count, piece = count or self.pleats, reused(motif)
        places = spread(-1, 1, count + 1) if on_seams else spread(1 / count - 1, 1 - 1 / count, count)
        return join(self.stitch(across, down, piece) for across in places)

    def folds(self, tone):
        """Light and shade that widen towards the hem; laid over the ornament, so that it folds with the cloth."""
        step, shade, shading = 2 / self.pleats, darken(tone.dark, .45), []
        pleat = self.point(1, 1)[0] * step
        for i, seam in enumerate(self.seams):
            top = .04 + .13 * (i * 2 % 3)
            shading += [path(self._wedge(seam, step * share, top), alpha(shade, .09)) for share in (.3, .18, .07)]
            shading += [path(tapered(self.column(seam + step * .45, .08, .9), pleat * share), alpha(tone.pale, .12))
                        for share in (.34, .15)]
        return join(shading)

    def _wedge(self, across, reach, top):
        steps = list(zip(spread(0, reach, 14), spread(top, 1.02, 14)))
        left, right = ([self.point(across + side * width, down) for width, down in steps] for side in (-1, 1))
        return polyline(left + right[::-1]) + "Z"

    def sewn(self, tone, *ornament, over=()):
        return cloth(self.panel(), tone, ornament, self.folds(tone), over, rounding=30)


def scarf(edge, other_edge, tone, trim=None, weave=SEQUINS, opacity=1, folds=3):
    """A dupatta between two curves. `trim` draws the edging along a curve; an `opacity` below 1 makes it sheer."""
    outline = band(edge, other_edge)
    trim = trim or (lambda d: piping(d, 5))
    creases = (crease(blend(edge, other_edge, (i + 1) / (folds + 1)), tone, 6) for i in range(folds))
    return join(faded(opacity, cloth(outline, tone, creases, rounding=12)), weave and path(outline, weave),
                trim(edge), trim(other_edge))


def scarf_end(edge, other_edge, tone, motif="diamonds", width=20):
    """The woven band and the beads that finish a `scarf`."""
    ends = sorted((point_on(edge, 1), point_on(other_edge, 1)))
    hem = f"M{pair(ends[0])}L{pair(ends[1])}"
    return (fringe(hem, 15) + clipped(band(edge, other_edge), at(0, -width / 2, border(hem, width, tone, motif)))
            + piping(hem, 4))


def woven(tone, motif, width=13):
    """A trim for a `scarf`."""
    return lambda d: border(d, width, tone, motif)


def beaded(d):
    """A trim of gold scallops."""
    beads = (dot(x, y, 3.4, GOLD, "#b9791a", .7) for x, y, _ in Curve(d).spots(gap=7.5))
    return join(beads, piping(d, 3.6))

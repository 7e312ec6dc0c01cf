"""The bride's shoulders, arms, hands and feet. Limbs are drawn for the right of the picture, and flipped."""
import itertools
from typing import NamedTuple

from art.bride.layout import FLOOR, on_face
from art.faces import bride
from art.faces.bride import SKIN
from art.faces.strokes import brush, haze, symmetric
from art.kit import (BLOSSOM, GILT, GOLD, GOLD_LINE, HENNA, WHITE, Curve, at, between, clipped, dot, gem, glow, join,
                     lace_mandala, mirrored, oval, pair, path, pearls, polar, reused, rosette, scalloped, smooth,
                     spread, sprig, stroke)

SHOULDER = (55, 112)
LINE_WIDTH = 1.1

# Half the thickness of a limb, at fractions of its length.
ARM_GIRTH = ((0, 16), (.14, 16), (.34, 13.6), (.5, 11.6), (.64, 12.2), (.86, 8.6), (1, 7.4))
FINGER_GIRTH = ((0, 3.1), (.5, 2.8), (1, 1.9))
THUMB_GIRTH = ((0, 5), (.55, 3.3), (1, 2.1))

_SHOULDERS = symmetric("M0 72C10 72 20 75 28 80C38 85 47 89 53 95C50 110 48 130 46 150C30 152 15 152 0 152")
_SLIP = symmetric("M0 146C20 146 34 142 45 136C47 170 38 210 36 245C20 248 10 248 0 248")
_BACK_OF_HAND = "M-7.4-2C-7.4 7-9.6 14-9.8 23L-9.6 33Q0 37 10.2 29C10.6 18 7.2 8 7.4-2Z"
_THUMB = "M-3 8C-7 15-11 21-12.4 28Q-13 34-14.6 40"
_FINGERS = ("M7.2 26C9.4 35 10.4 44 10 54", "M2.8 29C4.2 41 3.6 52 .8 63", "M-1.8 30C-1 43-1.6 54-4 66",
            "M-6.6 29C-6.2 41-6.8 52-9 61")


def girth_at(girth, t):
    for (start, first), (end, second) in itertools.pairwise(girth):
        if t <= end:
            return first + (second - first) * (t - start) / (end - start)
    return girth[-1][1]


def beside(spine, t, distance):
    """The point `distance` to the outer side of a hanging curve, `t` of the way along."""
    x, y, heading = spine.spot(t)
    dx, dy = polar(distance, heading)
    return x + dx, y + dy


def limb(spine, girth, end=1, tip=1.3):
    """The outline round a `Curve` as far as `end`, domed at its root; `tip` is how far its other end bulges."""
    steps = spread(0, end, 19)
    outer, inner = ([beside(spine, t, side * girth_at(girth, t)) for t in steps] for side in (1, -1))

    def dome(t, bulge, first, second):
        dx, dy = polar(girth_at(girth, t) * bulge, spine.spot(t)[2] + 90)
        return "C" + " ".join(pair((x + dx, y + dy)) for x, y in (first, second)) + f" {pair(second)}"

    return (smooth(outer) + dome(end, tip, outer[-1], inner[-1]) + "L" + smooth(inner[::-1])[1:]
            + dome(0, -1.35, inner[0], outer[0]) + "Z")


def _skin(outline, *markings, shade=11):
    return (path(outline, SKIN.base) + clipped(outline, haze(outline, shade, SKIN.shade, .8, 4), markings)
            + stroke(outline, SKIN.line, LINE_WIDTH))


def _finger(d, girth):
    spine = Curve(d)
    dots = (dot(*spine.spot(t)[:2], .8, HENNA) for t in (.46, .56, .66))
    outline = limb(spine, girth)
    return (path(outline, SKIN.base) + clipped(outline, dots, dot(*spine.spot(1)[:2], 5.5, "#dd8148"))
            + stroke(outline, SKIN.line, .8))


def hand():
    """The back of a hennaed hand that hangs from the origin, with its thumb to the left."""
    edges = stroke("M-7.4-2Q-7.4 3-8 7M-9.8 26V33M10.2 29C10.6 18 7.2 8 7.4-2", SKIN.line, .9)
    henna = (at(0, 20, dot(0, 0, 2, HENNA), rosette(8, oval(0, -5, 1.3, 2.1, HENNA)),
                rosette(8, dot(0, -7.4, .7, HENNA), turn=22.5)), stroke(scalloped("M-7 5H7", 4, -2), HENNA, .8))
    return reused(_finger(_THUMB, THUMB_GIRTH), (_finger(d, FINGER_GIRTH) for d in _FINGERS),
                  path(_BACK_OF_HAND, SKIN.base), glow(0, 18, 10, SKIN.light, ry=16), edges, henna, gem(3.6, 39, 1.7))


class Arm(NamedTuple):
    elbow: tuple
    wrist: tuple
    flex: float = 0  # Degrees by which the hand turns towards the body.

    @property
    def spine(self):
        above, below = between(self.elbow, SHOULDER, .14), between(self.elbow, self.wrist, .17)
        return Curve(f"M{pair(SHOULDER)}L{pair(above)}Q{pair(self.elbow)} {pair(below)}L{pair(self.wrist)}")

    def across(self, t, *shapes, turn=0):
        """Shapes drawn for an arm that hangs straight down, placed `t` of the way along this one."""
        x, y, heading = self.spine.spot(t)
        return at(x, y, shapes, turn=heading - 90 + turn)

    def bare(self):
        light = stroke(smooth(beside(self.spine, t, 1) for t in spread(.05, .9, 8)), SKIN.light, 7, .55)
        cuff = stroke(scalloped("M-12 0Q0 4 12 0", 5, 3) + "M-12 2Q0 6 12 2", HENNA, .8), sprig(0, -11, 7, HENNA)
        return (_skin(limb(self.spine, ARM_GIRTH, tip=.5), light, self.across(.79, cuff))
                + self.across(1, hand(), turn=self.flex))

    def bangles(self, tone, count=8):
        stack = []
        for i, t in enumerate(spread(.99, 1.007 - .0165 * count, count)):
            reach = girth_at(ARM_GIRTH, t) + 1.3
            hoop = f"M{-reach} 0Q0 4.5 {reach} 0"
            is_gold = i in (0, count - 1) or i % 3 == 2
            line, paint = (GOLD_LINE, GOLD) if is_gold else (tone.line, tone.light)
            stack.append(self.across(t, stroke(hoop, line, 4), stroke(hoop, paint, 2.7),
                                     stroke("M-4 1.4H-1", WHITE, 1.1, .8)))
        return join(stack)


FOLDED_OVER = Arm((90, 228), (27, 292), 14)
FOLDED_UNDER = Arm((88, 230), (29, 300), 16)
OUTSPREAD = Arm((80, 228), (130, 320), -20)
ON_HIP = Arm((126, 200), (66, 262), 2)
HANGING = Arm((78, 230), (92, 338), 6)
AT_WAIST = Arm((90, 230), (22, 280), 6)


def shoulders():
    collarbones = mirrored(brush("M7 97C14 92 26 93 38 91", 1.6, SKIN.line, opacity=.4))
    return join(path(_SHOULDERS, SKIN.base, SKIN.line, LINE_WIDTH), on_face(bride.neck()),
                glow(0, 112, 30, SKIN.light, .8, ry=20), collarbones)


def chest():
    """What every outfit covers or shows alike. The arms belong to the outfits, as each has its own pose."""
    return shoulders() + path(_SLIP, BLOSSOM.silk, BLOSSOM.line, LINE_WIDTH)


def feet(tone, apart=24):
    """Ankles with anklets, in embroidered slippers."""
    ankle = "M-12-100C-11-70-8-56-9-44C-10-32-12-24-10-16H13C13-26 9-34 9-46C9-60 12-76 13-100Z"
    slipper = "M-11-32C-17-18-12-2 8 6C21-4 20-18 12-32C12-14-8-12-11-32Z"
    foot = (_skin(ankle, lace_mandala(1, -28, 7, HENNA, 8, 4), shade=7), path(slipper, tone.fill, tone.line, 1.2),
            stroke("M-11-31C-8-12 12-14 12-31", GOLD, 2.4), at(4, -8, rosette(6, oval(0, -4, 1.7, 2.8, GILT))),
            stroke("M-9-47Q0-41 9-47", GOLD, 2.6), pearls("M-9-44Q0-37 10-44", 1.8))
    return mirrored(at(apart, FLOOR, foot, turn=-4, scale=1.12))

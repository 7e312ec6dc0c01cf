"""The pieces that outfits share, and the order in which they are put on."""
from typing import NamedTuple

from art.bride.body import ARM_GIRTH, Arm, girth_at, limb, shoulders
from art.bride.cloth import SEQUINS, beaded, cloth, crease
from art.bride.layout import FLOOR
from art.faces.strokes import brush, feathered, symmetric
from art.kit import (CREAM, GOLD, RUBY, Tone, border, box, brooch, clipped, dot, faded, flipped, fringe, glow, join,
                     mirrored, path, piping, reused, shadow, spread, stroke, strung)

# The right half of each neckline, from the middle up to the shoulder.
ROUND_NECK = "M0 130C22 130 33 108 31 80"
SWEETHEART = "M0 138C8 126 24 128 35 122C36 106 34 92 31 80"
V_NECK = "M0 142C12 128 28 104 31 80"
SQUARE_NECK = "M0 126C14 126 26 126 33 123C34 108 33 92 31 80"
BOAT_NECK = "M0 110C18 110 34 100 39 83"
LEAF_NECK = "M0 140C6 128 38 126 31 80"

_BODICE_SIDE = ("C42 84 49 88 56 94C52 110 50 128 52 146C57 162 54 180 49 196C45 212 42 230 43 248"
                "C30 254 14 255 0 255")
_TORSO = "M-57 92L-30 78H30C44 81 56 85 63 92L80 180L46 262H-45C-44 220-58 190-55 150Z"
_BELOW_THE_BODICE = box(-300, 205, 600, 400, 0, "#000")


class Sleeve(NamedTuple):
    """`length` is a fraction of the arm. `ease` is the room round the arm, at fractions of the sleeve's length."""

    tone: Tone
    cuff: Tone
    length: float = .3
    ease: tuple = ((0, 2), (1, 1.5))
    weave: str = SEQUINS
    motif: str = "diamonds"

    def on(self, arm):
        girth = [(t * self.length, girth_at(ARM_GIRTH, t * self.length) + girth_at(self.ease, t))
                 for t in spread(0, 1, 12)]
        outline, reach = limb(arm.spine, girth, self.length, tip=.3), girth[-1][1] + 4
        cuff = arm.across(self.length, border(f"M{-reach} -7Q0 0 {reach} -7", 14, self.cuff, self.motif))
        wrinkles = (arm.across(t, crease("M-15-4C-9 0-3 2 6 1", self.tone, 3)) for t in (.2, .47, .53))
        return cloth(outline, self.tone, path(outline, self.weave), wrinkles, cuff, rounding=13)


PUFFED = ((0, 5), (.3, 10), (.55, 10), (.8, 4), (1, 1.5))
BELL = ((0, 2), (.55, 2), (.8, 7), (1, 16))


class Pose(NamedTuple):
    """The arms on the left and on the right of the picture."""

    left: Arm
    right: Arm


def bodice(tone, neckline, *ornament, weave=SEQUINS, trim=None):
    outline = symmetric(neckline + _BODICE_SIDE)
    form = (glow(0, 156, 50, tone.pale, .3, ry=28),
            mirrored(feathered("M14 190C28 194 42 190 52 176", 13, tone.dark, opacity=.45),
                     brush("M28 190C26 210 23 230 23 252", 1.3, tone.line, opacity=.5)))
    edging = (mirrored(stroke(neckline, GOLD, 19)), mirrored(stroke(neckline, (trim or tone).dark, 16)),
              mirrored(strung(neckline, dot(0, 4.8, 1.4, CREAM), gap=5)))
    return (cloth(outline, tone, weave and path(outline, weave), form, ornament, edging, rounding=18)
            + mirrored(piping(neckline, 3.4)))


def belt(tone=RUBY, y=246, reach=44, jewelled=True):
    line = f"M{-reach} {y}Q0 {y + 15} {reach} {y}"
    chains = mirrored(fringe(f"M3 {y + 12}Q{reach * .7} {y + 38} {reach + 3} {y + 6}", 9),
                      piping(f"M3 {y + 12}Q{reach * .7} {y + 38} {reach + 3} {y + 6}", 2.4))
    return join(jewelled and chains, border(line, 13, tone, "gems"), jewelled and brooch(0, y + 8, 13, tone))


def veil(tone, reach=196, bottom=620, weave=SEQUINS, opacity=.62, trim=beaded):
    """A sheer dupatta that is pinned in her hair and falls behind her."""
    edge = f"M46 72C78 74 94 110 106 170C126 280 {reach - 30} {bottom - 170} {reach} {bottom}"
    hem = f"M{reach} {bottom}C{reach - 24} {bottom + 34} {reach - 50} {bottom + 4} {reach - 90} {bottom + 40}"
    outline = f"{edge}L{hem[1:]}L20 300L30 90Z"
    creases = (crease(f"M70 110C{90 - i * 8} 240 {reach - 50 - i * 22} {bottom - 170} {reach - 22 - i * 26} "
                      f"{bottom + 16}", tone) for i in range(2))
    return mirrored(faded(opacity, cloth(outline, tone, creases)), path(outline, weave), trim(edge), trim(hem))


def across_the_chest(*shapes):
    """A drape, cut off where it passes over her shoulder and round her side."""
    return clipped(_TORSO, shapes)


def buttons(top, bottom, count, x=0):
    line = f"M{x} {top}V{bottom}"
    return piping(line, 8) + strung(line, dot(0, 0, 2.4, RUBY.ball, RUBY.line, .6), count)


def dressed(pose, sleeve, bangles, *, skirt, top, behind=(), drape=(), over=(), hem_reach=210):
    """A whole outfit. The `drape` lies over the `top` and under her forearms; `over` lies over everything."""
    def arm(which):
        return which.bare() + which.bangles(bangles, 4 if sleeve.length > .8 else 8) + sleeve.on(which)

    # The shoulders go under the bodice and the forearms over it, so the arms are laid down twice.
    arms = reused(flipped(arm(pose.left)), arm(pose.right))
    return join(shadow(0, FLOOR - 4, min(hem_reach + 30, 228), 28), behind, skirt, arms, shoulders(), top,
                drape, clipped(_BELOW_THE_BODICE, arms), over)

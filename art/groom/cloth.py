"""Cloth with its folds and weaves, and the trimmings that the outfits share."""
from typing import NamedTuple

from art.faces.strokes import haze
from art.kit import (GILT, GOLD, GOLD_LINE, INK, PAISLEY, WHITE, Tone, at, clipped, dot, drop_gem, gem, join, oval,
                     path, pattern, pearls, rosette, sprig, stroke, strung, tapered)


class Fabric(NamedTuple):
    tone: Tone
    weave: str = ""  # A paint laid over the plain colour.


def sprigs(colour=GOLD):
    return pattern(34, 42, sprig(0, 0, 7.5, colour), stagger=True)


def brocade(colour=GOLD):
    ogee = stroke("M0-22C3-12 16-10 16 0C16 10 3 12 0 22C-3 12-16 10-16 0C-16-10-3-12 0-22Z", colour, 0.9)
    corners = (at(x, y, rosette(4, oval(0, -3, 1.5, 2.4, colour))) for x in (-16, 16) for y in (-22, 22))
    return pattern(32, 44, ogee, sprig(0, 0, 8.5, colour), corners)


def paisleys(colour=GOLD):
    return pattern(36, 44, at(0, 0, stroke(PAISLEY, colour, 7), dot(1, 16, 13, colour), scale=0.17, turn=20),
                   stagger=True)


def tie_dye(colour=WHITE):
    return pattern(20, 20, rosette(4, dot(0, -2.6, 1.05, colour)), stagger=True)


def florets(colour, heart):
    return pattern(27, 27, rosette(5, oval(0, -3.6, 2.1, 2.8, colour)), dot(0, 0, 1.6, heart), stagger=True)


def pinstripes(colour):
    return pattern(7, 20, stroke("M0-11V11", colour, 0.8))


def fold(curve, tone, width=6):
    """A valley in the cloth, with the light catching the ridge beside it."""
    return (path(tapered(curve, width * 2.2), tone.dark, opacity=0.22),
            path(tapered(curve, width * 0.6), tone.line, opacity=0.42),
            at(-width * 0.7, -width * 0.3, path(tapered(curve, width * 0.8), WHITE, opacity=0.2)))


def cloth(outline, fabric, *trim, folds=(), fold_width=5, roundness=30):
    """A piece of a garment, shaded towards its edges. `trim` is cut off at the outline, and `folds` run over it."""
    tone = fabric.tone
    return join(path(outline, tone.light),
                clipped(outline, fabric.weave and path(outline, fabric.weave),
                        at(-roundness / 8, 0, haze(outline, roundness * 1.3, tone.dark, 0.95, layers=8)), trim,
                        (fold(curve, tone, fold_width) for curve in folds)),
                stroke(outline, tone.line, 1.4))


def shade_under(outline, drop=5):
    """The shadow that a piece throws on the one beneath it; pass it as trim of the latter."""
    return at(0, drop, haze(outline, 12, INK, 0.3, layers=4), path(outline, INK, opacity=0.1))


def gold_thread(curve, width=2.4):
    return stroke(curve, GOLD_LINE, width + 1.1) + stroke(curve, GOLD, width)


def buttons(curve, count, tone=None, r=3.4):
    """Jewelled if given a tone, else of plain gold."""
    button = gem(0, 0, r, tone) if tone else dot(0, 0, r, GILT, GOLD_LINE, 0.9) + dot(-r / 3, -r / 3, r / 4, WHITE)
    return strung(curve, button, count, follow=False)


def necklace(depths, beads, stone):
    """Strands from beside the collar that hang down to `depths`, with a pendant on the last."""
    strands = [f"M{-25 - 4 * i} {86 + 2 * i}C{-44 - 5 * i} {depth + (depth - 86) / 3} {44 + 5 * i} "
               f"{depth + (depth - 86) / 3} {25 + 4 * i} {86 + 2 * i}" for i, depth in enumerate(depths)]
    return ([(at(0, 2.5, stroke(strand, INK, 5, 0.18)), pearls(strand, 2.7, beads)) for strand in strands],
            drop_gem(0, depths[-1] + 14, 12, stone))

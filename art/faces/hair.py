"""Glossy dark hair, built up lock by lock."""
import math
from typing import NamedTuple

from art.faces.strokes import band, blend, brush, feathered
from art.kit.svg import clipped, path

HAIR, HAIR_DARK, HAIR_LIGHT, HAIR_SHINE = "#2a1517", "#150a0d", "#5e3630", "#9a6a5c"


class Lock(NamedTuple):
    """The hair between two curves from root to tip; the light falls `shine` of the way along it."""
    edge: str
    other_edge: str
    shine: float = .45
    strands: int = 5

    @property
    def outline(self):
        return band(self.edge, self.other_edge)

    def flow(self, across):
        return blend(self.edge, self.other_edge, across)

    def around_shine(self, reach, shift=0):
        return max(self.shine + shift - reach, 0), min(self.shine + shift + reach, 1)


def lock(shape):
    sheen = [feathered(shape.flow(across), 40, HAIR_LIGHT, shape.around_shine(.3), .8) for across in (.35, .65)]
    strands = []
    for index in range(shape.strands):
        # The sine staggers the strands, so that the highlight has a ragged edge.
        stagger = math.sin(index * 2.4)
        groove, ridge = (shape.flow((index + offset) / (shape.strands + .5)) for offset in (1, .6))
        strands += [brush(groove, 2.6, HAIR_DARK, (.08 + .07 * stagger, .92 + .07 * stagger), opacity=.55),
                    brush(ridge, 4.5 + stagger, HAIR_SHINE, shape.around_shine(.1, .035 * stagger), opacity=.6)]
    return (path(shape.outline, HAIR) + clipped(shape.outline, sheen, strands)
            + path(shape.outline, line=HAIR_DARK, width=2.5))


def locks(shapes):
    """Later locks lie over earlier ones."""
    return "".join(lock(shape) for shape in shapes)

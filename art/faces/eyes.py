"""A pair of eyes, in layers: whites and irises lie behind the head, lashes and lids in front of it."""
import math
from dataclasses import dataclass

from art.faces.hair import HAIR_DARK
from art.faces.strokes import band, blend, brush, feathered, haze, opposite, point_on
from art.kit.palette import mix
from art.kit.svg import at, clipped, dot, glow, gradient, mirrored, oval, path

BROWN = "#9a5423"
_PUPIL = "#170a08"


@dataclass(frozen=True)
class Eyes:
    """The curves are those of the eye on the right of the picture, and run from the nose outwards."""
    upper: str
    lower: str
    shut: str
    crease: str
    liner: str  # the closed outline of the upper lash line
    patch: str  # the closed outline of the skin that a shut eye paints over the open one
    centre_x: float
    iris_radius: float
    lash_tips: tuple = ()  # (share of the way along the lid, dx, dy) of each lash

    @property
    def opening(self):
        return band(self.upper, self.lower)

    @property
    def openings(self):
        return self.opening + band(opposite(self.upper), opposite(self.lower))

    def sockets(self, skin):
        """The shading and creases that the head carries around its holes."""
        hollow = feathered(blend(self.upper, self.crease, .6), 32, skin.shade, opacity=.8)
        return mirrored(hollow, brush(self.crease, 2.8, skin.line, (.08, .92), opacity=.6))

    def whites(self):
        # Wider than the holes, since the scenes place this layer a little differently.
        return mirrored(path(self.opening, "#fffdfa", "#fffdfa", 10),
                        clipped(self.opening, haze(self.upper, 30, "#b9a0a4", .8)))

    def irises(self, colour=BROWN):
        return "".join(at(side * self.centre_x, -1, _iris(colour), scale=self.iris_radius / 32) for side in (-1, 1))

    def lashes(self):
        lower = brush(self.lower, 4.5, "#4a241c", belly=.68) + path(self.lower, line="#7a4230", width=1.5)
        return mirrored(lower, path(self.liner, HAIR_DARK), self._lash_tips(self.upper, 1))

    def lids(self, skin, complexion):
        """Opaque shut eyes; `complexion` is the head's own painted skin, so that no seam shows."""
        lid = (feathered(self.crease, 18, skin.shade, opacity=.5), feathered(self.shut, 34, skin.shade),
               glow(self.centre_x, -4, 38, skin.light, .6, ry=20))
        eye = clipped(self.patch, lid) + brush(self.shut, 8.5, HAIR_DARK, belly=.6) + self._lash_tips(self.shut, -.7)
        return mirrored(clipped(self.patch, complexion), eye)

    def _lash_tips(self, lid, lift):
        tips = []
        for share, dx, dy in self.lash_tips:
            rise = dy * lift
            lash = f"M{-dx * .4} 0C{dx * .3} {rise * .15} {dx * .75} {rise * .4} {dx} {rise}"
            tips.append(at(*point_on(lid, share), brush(lash, 6, HAIR_DARK, belly=.3)))
        return "".join(tips)


def _iris(colour):
    dark, light = mix(colour, _PUPIL, .72), mix(colour, "#ffe9b8", .45)
    rays = (path(f"M{19 * math.cos(a):.1f} {19 * math.sin(a):.1f}L{27 * math.cos(a):.1f} {27 * math.sin(a):.1f}",
                 line=dark, width=1.3, opacity=.3) for a in (math.tau * i / 22 for i in range(22)))
    return (dot(0, 0, 31, gradient(dark, colour, colour), dark, 3)
            + feathered("M-25 7C-14 27 14 27 25 7", 15, light, opacity=1.3) + "".join(rays)
            + dot(0, -1, 17, _PUPIL)
            + oval(-11, -12, 8.5, 8, "#ffffff") + dot(13, 11, 3.6, "#ffffff", opacity=.9))

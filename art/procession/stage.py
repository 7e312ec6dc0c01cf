"""The frame in which both vehicles are drawn, and the tiles that their thumbnails sit on."""
from art.kit import (CREAM, GILT, GOLD_LINE, INK, SCENE_SIZE, WHITE, Frame, arc, at, clipped, dot, gradient, lighten,
                     path, picture, rosette, scalloped)

STAGE = Frame(SCENE_SIZE, (0, SCENE_SIZE[1] / 2))  # x = 0 runs down the middle, so that halves can be mirrored.
TILE_SIZE = 170


def centred(point, scale, *shapes):
    """The shapes scaled, with their `point` brought to the origin."""
    return at(-point[0] * scale, -point[1] * scale, *shapes, scale=scale)


def medallion(tone, sample):
    """A round tile with a petalled gold rim, showing the drawing `sample()` out to a radius of 68."""
    rim = scalloped(arc(0, 0, 75), 20, 5)
    ground = gradient(WHITE, (0.45, CREAM), lighten(tone.light, 0.45), radial=True)
    return (at(0, 3, path(rim, INK, opacity=0.3)), path(rim, GILT, GOLD_LINE),
            rosette(20, dot(0, -75, 2.2, tone.dark), turn=9), dot(0, 0, 69, ground),
            clipped(dot(0, 0, 69, WHITE), sample()), dot(0, 0, 69, "none", tone.dark, 2.5))


def thumbnail(name, size, tone, sample):
    return picture(name, (size, size), medallion, tone, sample, scale=size / TILE_SIZE)

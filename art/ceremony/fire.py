"""The sacred fire and its stepped copper altar. The origin is the middle of the altar's picture."""
import math

from art.kit import (CREAM, GILT, GOLD, GOLD_LINE, WOOD, Tone, at, box, dot, garland, glow, gradient, join, path,
                     polygon, sag, shadow, smooth, spread, sprig, stroke, strung)

FRAMES = 13
FLAME_SQUEEZE = 0.65  # The game narrows the flame's picture by this much.
FLAME_FOOT = 104  # Below the middle of the flame's picture.
HEARTH = (0, -27)  # Where that foot stands in the altar.

COPPER = Tone("#f09a58", "#b04e22")
# From the lowest up: half the width, the top and the bottom of each step's front.
STEPS = ((98, 42, 68), (84, 12, 36), (72, -20, 6))
# From the outermost in: paint and size.
FLAME_LAYERS = ((("#f5412e", "#ff7a1f"), 1), (("#ff9a1b", "#ffc52e"), 0.76), (("#ffe14d", "#fffbe0"), 0.48))
# Root x, tip x, height, half width and the offset of its flicker.
TONGUES = ((-24, -44, 88, 19, 0.15), (24, 44, 96, 19, 0.6), (-12, -23, 128, 24, 0.8), (12, 24, 120, 24, 0.35),
           (0, 0, 166, 30, 0))


def _tread(half, front, depth):
    return polygon(((-half, front), (-half + 14, front - depth), (half - 14, front - depth), (half, front)),
                   gradient(COPPER.dark, "#ffc48c"), COPPER.line, 1.5)


def _riser(half, top, bottom):
    level = (top + bottom) / 2 + 1
    return join(box(-half, top, 2 * half, bottom - top, 2, COPPER.silk, COPPER.line, 1.5),
                strung(f"M{14 - half} {level}H{half - 14}", [sprig(0, 0, 8, CREAM), dot(0, 0, 2.6, "#c4122e")],
                       count=2 * round(half / 14) + 1),
                box(-half - 2, top - 2, 2 * half + 4, 5, 2.5, GILT, GOLD_LINE, 1))


def _log(x, y, turn):
    return at(x, y, box(-30, -5, 60, 10, 5, WOOD.fill, WOOD.line, 1.2), stroke("M-18-1H10", "#ffb347", 1.5, 0.8),
              turn=turn)


def altar():
    half, rim, _ = STEPS[-1]
    pit = polygon(((9 - half, rim), (19 - half, rim - 25), (half - 19, rim - 25), (half - 9, rim)), "#4a160c", GOLD, 2)
    return join(shadow(0, 66, 106, 20, 0.8), [(_tread(half, top, 44), _riser(half, top, bottom))
                                              for half, top, bottom in STEPS[:-1]],
                _tread(half, rim, 31), pit, glow(*HEARTH, 54, "#ff8a1f", 1, 17), _log(-22, -34, -20), _log(22, -34, 20))


def altar_front():
    half, rim, bottom = STEPS[-1]
    festoons = (garland(sag((x, 42), (x + 62, 42), 13), 6.5) for x in (-93, -31, 31))
    return join(_log(-18, -25, 10), _log(18, -25, -10), _riser(half, rim, bottom), festoons)


def _tongue(phase, root, tip, height, half, offset):
    beat = 2 * math.pi * (phase + offset)
    height *= 1 + 0.1 * math.sin(beat)

    def edge(side):
        for t in spread(0, 1, 8):
            width = half * math.sin(math.pi * (0.2 + 0.8 * t) ** 0.8) ** 1.3 if t < 1 else 0
            yield root + (tip - root) * t + 9 * t * math.sin(beat - 5.5 * t) + side * width, -height * t

    return smooth(edge(-1)) + "L" + smooth(reversed(list(edge(1))))[1:] + "Z"


def _spark(phase, index):
    rise = (phase + index * 0.37) % 1
    x = (index - 2.5) * 15 + 7 * math.sin(2 * math.pi * rise + index)
    return dot(x, -100 - 100 * rise, 3 - 1.6 * rise, "#ffe27a", opacity=math.sin(math.pi * rise))


def flames(phase=0):
    """Rising from the origin. All the movement repeats as `phase` goes from 0 to 1."""
    layers = (at(0, 0, [path(_tongue(phase, *tongue), gradient(*colours, between=((0, -170), (0, 0))))
                        for tongue in TONGUES], scale=size) for colours, size in FLAME_LAYERS)
    return join(glow(0, -76, 64, "#ffc94d", 0.6, 82), layers, (_spark(phase, i) for i in range(6)))


def flame_frame(index):
    return at(0, FLAME_FOOT, flames(index / FRAMES), scale=(1 / FLAME_SQUEEZE, 1))


def burning_altar():
    return join(altar(), at(*HEARTH, flames()), altar_front())

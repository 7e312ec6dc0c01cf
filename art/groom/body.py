"""The groom's skin. Like his clothes it is drawn in the figure's frame: origin between the eyes, y down.

He stands with one arm at his side and the other hand on his hip. Paired landmarks are on the right of the picture.
"""
from art.faces import groom as face
from art.faces.strokes import haze
from art.kit import RUBY, at, clipped, gem, glow, lighten, mirrored, oval, path, shadow, stroke

SKIN = face.SKIN
SOLES = 797
ANKLE = (41, 742)
HANGING_WRIST, HIP_WRIST = (-100, 388), (102, 336)
HIP_WRIST_TURN = 44

BARE_ARMS = (
    "M-112 200C-114 230-117 250-117 272C-121 310-114 352-112 392H-88C-86 352-79 312-82 274C-80 250-77 225-77 200Z",
    "M132 186C144 210 158 234 166 254C170 266 168 274 162 283C148 304 128 324 109 347L92 330C104 308 116 284 130 266"
    "C120 248 106 230 96 212Z")


def at_face(*shapes):
    """Shapes drawn in the face's own frame, brought down to the figure's size."""
    return at(0, 0, *shapes, scale=face.FIGURE.scale)


def flesh(outline):
    return (path(outline, SKIN.base), clipped(outline, haze(outline, 14, SKIN.shade, 0.8)),
            stroke(outline, SKIN.line, 1.2))


def _hand(back, fingers, knuckles):
    """Hangs from a wrist at the origin. `fingers` are (curve, thickness), the farthest first."""
    digits = [(stroke(curve, SKIN.line, thickness + 2.2), stroke(curve, SKIN.base, thickness),
               at(-1, 0, stroke(curve, SKIN.light, thickness * 0.4, 0.6))) for curve, thickness in fingers]
    edges = stroke(back, SKIN.line, 2.2)
    light = glow(-2, 18, 13, SKIN.light, 0.9, ry=18), glow(0, -2, 22, SKIN.shade, 1, ry=12)
    return edges, digits, path(back, SKIN.base), clipped(back, light), stroke(knuckles, SKIN.shade, 1.2, 0.8)


def _nail(x, y, turn):
    return at(x, y, oval(0, 0, 2.1, 2.8, lighten(SKIN.flush, 0.6), SKIN.shade, 0.5), turn=turn)


def hanging_hand():
    back = "M-12-6C-12 8-17 18-16.5 36Q-4 42 10 36C10 30 12 28 16 24C17 14 12 6 12-6Z"
    fingers = (("M-13 33Q-14 47-7 56", 7), ("M-7 34Q-8 53 1 63", 7.6), ("M-1 35Q-1 54 7 64", 8),
               ("M5.5 34Q6 50 13 59", 8), ("M10 15Q19 27 19 43", 8.6))
    return at(*HANGING_WRIST, _hand(back, fingers, "M-11 34h2M-5 36h2M2 36h2"), _nail(19.4, 42.5, 0))


def hip_hand():
    back = "M-12-6C-12 6-19 14-21 29Q-8 40 9 37C14 24 12 8 12-6Z"
    fingers = (("M5.5 34Q3 46-3 54", 7), ("M-2 34Q-6 50-15 60", 7.6), ("M-9.5 32Q-15 48-25 59", 8),
               ("M-17 27Q-23 41-33 49", 8))
    nails = _nail(-2.6, 53.5, 36), _nail(-14.6, 59.5, 42), _nail(-24.6, 58.6, 44), _nail(-32.4, 48.6, 52)
    return at(*HIP_WRIST, _hand(back, fingers, "M-16 27l2 1M-9 31l2 1M-2 33l2 .5"), nails, gem(-4.4, 42, 2.6, RUBY),
              turn=HIP_WRIST_TURN)


def hands():
    """Each outfit paints them itself, since they lie over its coat and under its cuffs."""
    return hanging_hand(), hip_hand()


def body():
    """What lies under every outfit: his shadow, ankles, throat and neck."""
    ankle = at(*ANKLE, flesh("M-13-50C-10-10-10 6-13 18Q-12 32 6 36L24 30C16 18 11 8 11-4L14-50Z"))
    throat = path("M-22 78L-34 92Q0 170 34 92L22 78Z", SKIN.base) + glow(0, 96, 8, SKIN.shade, 0.7)
    neck = clipped("M-23 0H23V100H-23Z", at_face(face.neck()))  # Its flare would show beside the collars.
    return shadow(0, SOLES - 8, 150, 24, 0.6), mirrored(ankle), throat, neck

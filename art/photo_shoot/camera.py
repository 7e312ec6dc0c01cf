"""The camera on its tripod, seen from behind and drawn in its place in the scene."""
from art.kit import (GILT, GOLD, GOLD_LINE, INK, MIDNIGHT, PEACOCK, POLISHED, RUBY, SCENE, SKY, WHITE, WOOD, at, box,
                     dot, gradient, heart, icon, mirrored, path, round_button, rounded, stroke)

FRAME = SCENE.child((364.54, 91.61), (300, 320))
SCREEN = SCENE.point(355.33, 202.92)
SHUTTER = SCENE.point(414, 204)
BODY = SCENE.point(382, 203)


def _tripod():
    def leg(d):
        return stroke(d, WOOD.line, 10), stroke(d, WOOD.light, 7), at(-1, 0, stroke(d, WHITE, 1.5, 0.3))

    side = leg("M8 62L62 260"), at(32, 150, rounded(14, 12, 3, POLISHED, GOLD_LINE, 1), turn=-15)
    return (mirrored(side, stroke("M0 140L27 132", GOLD_LINE, 3)), leg("M0 62V264"),
            box(-7, 34, 14, 22, 2, POLISHED, GOLD_LINE, 1.2), box(-20, 52, 40, 14, 6, GILT, GOLD_LINE, 1.4))


def camera():
    case = (rounded(146, 88, 20, WHITE, INK + "55", 2), box(36, -45, 22, 12, 3, GILT, GOLD_LINE, 1.2),
            box(-58, -43, 18, 10, 3, RUBY.fill, RUBY.line, 1.2),
            path("M-30-34L-22-46H18L26-34Z", PEACOCK.fill, PEACOCK.line, 1.8), rounded(134, 76, 15, GILT, GOLD_LINE, 2),
            rounded(127, 69, 12, PEACOCK.fill, PEACOCK.line, 1), box(-11, -44, 18, 9, 3, MIDNIGHT.fill, GOLD, 1.4),
            stroke("M-54-30H4", WHITE, 2.5, 0.45))
    screen = rounded(54, 44, 5, gradient(MIDNIGHT.light, MIDNIGHT.dark), GOLD, 2.5), heart(0, 0, 8, SKY)
    shutter = round_button(RUBY, icon("camera", RUBY), dot(0, 2, 9, RUBY.dark), dot(0, 2, 5, WHITE), r=27)
    return at(*BODY, _tripod(), case), at(*SCREEN, screen), at(*SHUTTER, shutter)


def pointing_hand():
    """A white glove, which shows against any backdrop; its fingertip is at the top centre."""
    glove = ("M-7-34C-7-44 7-44 7-34V-12C9-17 17-16 17-9C20-13 26-11 26-4C29-6 32-3 32 2C32 14 30 22 26 29H-4"
             "C-10 22-18 14-24 4C-28-3-19-8-14-2L-7 6Z")
    return (at(0, 2, path(glove, INK, INK, 5, 0.2)),
            path(glove, gradient(WHITE, WHITE, "#dcd6f2"), MIDNIGHT.light, 2.4),
            stroke("M7-12V-2M17-9V0M26-4V3", MIDNIGHT.light, 1.8), stroke("M5 10L7 21M13 10V21M21 10L19 21", "#b9b0e0"),
            box(-8, 28, 38, 13, 5, RUBY.fill, RUBY.line, 1.8), stroke("M-2 34.5H25", GOLD, 3.4, dash=(0, 6.5)))

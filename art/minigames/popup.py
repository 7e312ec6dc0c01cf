"""The win popup, and the heart and clock of the top bar."""
from art.kit import (CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, INK, LEAF, MAGENTA, PINK, POLISHED, RUBY, SCARLET,
                     SLAB_FONT, TURMERIC, WHITE, Tone, at, box, coin, dot, flourish, glow, gold_star, gradient, halo,
                     heart, icon, lattice, lettering, mirrored, oval, path, picture, pill_button, piping, plaque, posy,
                     rosette, round_button, rounded, sparkle, stroke, twinkles)

ROYAL = Tone("#8748d0", "#4a2090")
HEAP_PLACE = (-164, 50)


def frame():
    tail = path("M-200-198H-290L-268-166L-290-134H-200Z", RUBY.dark, GOLD, 3)
    banner = "M-226-206Q0-244 226-206V-126Q0-136-226-126Z"
    return (at(0, 36, plaque(564, 404, ROYAL), rounded(540, 380, 20, lattice("#ffffff12"))),
            at(*HEAP_PLACE, glow(0, 0, 110, MAGENTA.light), halo(96, TURMERIC.light)),
            mirrored(at(0, 222, flourish(-266, 0, 70), scale=(1, -1))),
            mirrored(tail), path(banner, RUBY.fill), piping(banner, 7), posy(0, -222, 50),
            mirrored(gold_star(-196, 166, 18, turn=-12)),
            twinkles(((240, -60), (-244, -76), (226, 60), (190, 100)), 14))


def well_done():
    return lettering(0, 23, "Well done!", 72, gradient(WHITE, GOLD_LIGHT, GOLD), RUBY.line, 5)


def heap():
    def stack(x, bottom, count):
        return [(box(x - 24, y - 2, 48, 13, 6.5, POLISHED, GOLD_LINE, 1.4), oval(x, y, 24, 7, GILT, GOLD_LINE, 1.3))
                for y in range(bottom, bottom - 9 * count, -9)]

    return (stack(2, 20, 8), stack(-37, 34, 6), stack(38, 36, 4), coin(-2, 28, 29), sparkle(42, -30, 14),
            sparkle(-42, -38, 9))


def video_button():
    screen = box(-104, -22, 62, 44, 10, WHITE, LEAF.line, 2), path("M-81-12L-60 0L-81 12Z", RUBY.light, RUBY.light, 4)
    twice = lettering(70, 17, "x2", 48, WHITE, LEAF.line, 3, SLAB_FONT)
    return pill_button(270, 80, LEAF, screen, coin(2, 0, 24), twice)


def clock():
    return (mirrored(dot(-12, -15, 6.5, GILT, GOLD_LINE), stroke("M-10 16L-14 21", GOLD, 3.5)),
            dot(0, 2, 18, GILT, GOLD_LINE), dot(0, 2, 14, CREAM, GOLD_LINE, 1),
            at(0, 2, rosette(4, dot(0, -11, 1.2, INK)), stroke("M0-8V0L6 3", RUBY.dark, 2.4)))


def timer_face():
    return rounded(200, 60, 20, gradient(WHITE, GOLD_LIGHT))


def life():
    return heart(0, 1, 24, Tone(PINK.light, RUBY.light))


def assets():
    yield picture("MG_WinPopup.png", (600, 490), frame)
    yield picture("MG_WinPopup_Text.png", (380, 90), well_done)
    yield picture("MG_WinPopupcoin.png", (130, 120), heap)
    yield picture("MG_WinPopup_VideoBtn.png", (280, 90), video_button)
    yield picture("MG_PopupCloseBtn.png", (88, 88), lambda: round_button(SCARLET, icon("cross", SCARLET), r=40))
    yield picture("MG_lifeheart.png", (52, 48), life)
    yield picture("TimeClock.png", (48, 48), clock)
    yield picture("MG_TimerFace.png", (204, 64), timer_face)

"""The popup that asks for a rating."""
from art.common import GO_GREEN
from art.kit import (AMETHYST, BLOSSOM, MAROON, PINK, RUBY, SCENE, SKY, TURMERIC, WHITE, at, gold_star, halo, heart,
                     icon, lettering, mirrored, panel, picture, pill_button, posy, stroke, twinkles)

POPUP = SCENE.child((384, 592), (700, 720))
LATER = SCENE.child((212, 292), (300, 80))
NEVER = SCENE.child((553, 292), (300, 80))
STARS = ((-212, 22, 44, -16), (-112, -4, 52, -8), (0, -16, 62, 0), (112, -4, 52, 8), (212, 22, 44, 16))


def labelled(frame, tone, sign, word):
    width, height = frame.size
    return frame.place(pill_button(width, height - 4, tone, at(-92, 0, sign),
                                   lettering(26, 15, word, 48, WHITE, tone.line, 2.5)))


def popup():
    stars = [gold_star(x, y, r, turn=turn) for x, y, r, turn in STARS]
    card = (at(0, -30, panel(660, 560, r=44)), at(0, -34, halo(190, TURMERIC.light), scale=(1.5, 0.62)),
            at(0, -30, stars), twinkles([(-262, -84), (256, -92), (-66, -112), (70, -116)], 16),
            lettering(0, -168, "Do you like our wedding?", 52, MAROON), at(0, -304, pill_button(420, 92, RUBY)),
            lettering(0, -286, "Virelanta", 62, WHITE, RUBY.line, 3), mirrored(heart(-164, -304, 17, BLOSSOM)),
            mirrored(posy(-272, 198, 62, PINK, BLOSSOM, 38)))
    clock_sign = stroke("M0-20A20 20 0 1 1-.1-20M0-11V0L9 6", WHITE, 5)
    return (POPUP.place(card), labelled(LATER, SKY, clock_sign, "Later"),
            labelled(NEVER, AMETHYST, icon("cross", AMETHYST), "Never"))


def rate_button():
    words = lettering(32, 16, "Rate us", 52, WHITE, GO_GREEN.line, 2.5)
    return pill_button(290, 90, GO_GREEN, gold_star(-94, 0, 29), words)


def assets():
    yield POPUP.picture("PopupRate.png", popup)
    yield picture("PopupRateUs.png", (300, 100), rate_button)

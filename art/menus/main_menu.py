"""The main menu: the couple under a canopy, the title and the buttons."""
from art.ceremony.canopies import venue
from art.ceremony.furnishings import flower_bank
from art.common import GO_GREEN
from art.kit import (AMETHYST, BLOSSOM, GILT, GOLD_LIGHT, GOLD_LINE, HEADROOM, INK, IVORY, PEACOCK, PINK, PLUM, RUBY,
                     SAFFRON, SCARLET, SKY, TURMERIC, WHITE, Tone, arc, at, awning, border, box, clipped, dot, faded,
                     glow, gold_star, gradient, halo, heart, icon, join, lace_mandala, lettering, lotus, mandala,
                     mirrored, path, peacock_feather, pearls, petal, picture, posy, round_button, scalloped, strewn,
                     stroke, swags, tall_picture, twinkles)
from art.menus.couple import newlyweds

TERRACE = 790
SPEAKER = "M-20-7H-12L-1-16V16L-12 7H-20Z"


def terrace():
    """A bank of roses before the couple, and a rangoli of which only a tall phone sees the whole."""
    petals = [petal(0, 0, 8, tone) for tone in (PINK, TURMERIC, BLOSSOM)]
    floor = box(0, TERRACE, 768, 1024 + HEADROOM - TERRACE, 0, gradient(PEACOCK.dark, PEACOCK.light, PEACOCK.dark))
    return (floor, clipped(floor, faded(0.3, lace_mandala(384, 1070, 300, GOLD_LIGHT, 24, 0.4))),
            strewn(130, 880, 600, 420, 30, petals, 4), mandala(384, 1070, 190, (RUBY, SAFFRON, AMETHYST), 16),
            border(f"M-20 {TERRACE + 22}H790", 40, RUBY), swags(-10, 778, TERRACE + 42, 5, 30, 11),
            flower_bank(f"M-20 {TERRACE - 10}H790", 27, (PINK, IVORY, RUBY, BLOSSOM)))


def backdrop():
    return (at(384, 0, venue(1)), glow(330, 520, 300, "#fffbe0", 0.5), at(316, 462, newlyweds(122), scale=0.84),
            terrace(), awning(SCARLET))


def title():
    shield = scalloped(arc(0, 22, 226, ry=84), 22, 13)
    feathers = mirrored(peacock_feather(12, -40, length, turn) for length, turn in ((104, 74), (104, 48), (98, 20)))
    word = (lettering(0, 58, "Virelanta", 108, INK, INK, 6),
            lettering(0, 54, "Virelanta", 108, gradient(WHITE, (0.45, GOLD_LIGHT), SAFFRON.light), PLUM.dark, 4))
    return (feathers, at(0, 6, path(shield, INK, INK, 12, 0.3)), path(shield, GOLD_LINE, GOLD_LINE, 14),
            path(shield, gradient(RUBY.light, PLUM.light, PLUM.dark), GILT, 10),
            clipped(shield, faded(0.2, lace_mandala(0, 22, 220, GOLD_LIGHT, 20, 0.5))),
            pearls(arc(0, 22, 217, ry=76), 2.6), lotus(0, -66, 34),
            mirrored(posy(-150, 94, 50, PINK, BLOSSOM, 16)), word, heart(0, 110, 20),
            twinkles([(-196, -40), (204, -36), (128, -2)], 15))


def sign_stroke(d, tone):
    return at(0, 1.5, stroke(d, tone.line, 7.5, 0.55)) + stroke(d, WHITE, 4.5)


def more_apps():
    tones = (PINK, TURMERIC, GO_GREEN, SKY)
    corners = ((-19, -19), (2, -19), (-19, 2), (2, 2))
    return [box(x, y, 17, 17, 5, tone.fill, WHITE, 2.5) for (x, y), tone in zip(corners, tones)]


def share():
    ends = ((-13, 0), (11, -14), (11, 14))
    return join(sign_stroke("M11-14L-13 0L11 14", PEACOCK), [dot(x, y, 7.5, WHITE) for x, y in ends])


SIDE_BUTTONS = (
    ("MoreApp", AMETHYST, more_apps),
    ("Rate", PINK, lambda: gold_star(0, 1, 26)),
    ("Share", PEACOCK, share),
    ("Sound_On", SAFFRON, lambda: (icon(SPEAKER, SAFFRON), sign_stroke("M7-7Q12 0 7 7M14-14Q25 0 14 14", SAFFRON))),
    ("Sound_Off", Tone("#aab3c8", "#5c6684"),
     lambda: (icon(SPEAKER, PLUM), stroke("M8-7L22 7M22-7L8 7", IVORY.light, 9),
              stroke("M8-7L22 7M22-7L8 7", RUBY.light, 4.5))),
)


def side_button(tone, sign):
    return round_button(tone, sign(), r=47)


def play_button():
    return round_button(GO_GREEN, at(1, 0, icon("play", GO_GREEN)), r=82)


def rays():
    return halo(205, WHITE, 12), faded(0.6, at(0, 0, halo(170, TURMERIC.light, 12), turn=15))


def assets():
    yield tall_picture("MS_BG.png", backdrop)
    yield picture("MS_Title.png", (520, 280), title, centre=(0, -4))
    yield picture("MS_playbtn.png", (180, 180), play_button)
    yield picture("MS_rays.png", (420, 420), rays)
    for name, tone, sign in SIDE_BUTTONS:
        yield picture(f"setting_{name}.png", (104, 104), side_button, tone, sign)

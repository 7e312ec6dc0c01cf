"""One set of wedding objects, as the belt's stickers, the memory cards and the things that fall into the basket."""
from art.kit import (GILT, GOLD, GOLD_LINE, INK, MAGENTA, RUBY, SAFFRON, WHITE, WOOD, Tone, alpha, at, border, clipped,
                     dot, faded, flourish, glow, gradient, lace_mandala, lattice, mandala, mirrored, oval, path,
                     pattern, picture, posy, reused, ring, rounded, silhouette, stroke, strung)
from art.minigames import festive, finery, treats

# Each card has a paper of its own colour: a second way to remember it.
CARDS = (
    (treats.laddoos, "#bfe9ff"), (finery.gift, "#fff0a0"), (treats.lotus_on_pad, "#b5f0e4"),
    (festive.lamp, "#c9c2ff"), (festive.dhol, "#d5f5a8"), (festive.elephant, "#ffd9a8"),
    (finery.diamond_ring, "#ffc6dc"), (treats.mango, "#e9ccff"), (festive.peacock, "#fff3d6"),
    (finery.parasol, "#b8d4ff"), (festive.temple_bell, "#ffbdb3"),
)
OBJECTS = (*(draw for draw, _ in CARDS), finery.turban, finery.slipper, festive.brass_pot, treats.jalebi,
           treats.long_rose, finery.necklace, finery.hand_fan, festive.shehnai, treats.kulfi, finery.henna_hand)
FALLING = (treats.laddoos, finery.gift, treats.lotus_on_pad, treats.mango, treats.jalebi, treats.long_rose,
           treats.kulfi, finery.diamond_ring, finery.necklace, festive.temple_bell)

CARD_SIZE = (150, 164)
BASKET_SIZE = (200, 130)
CANE = Tone("#f3c073", "#b8742c")


def sticker(draw):
    """The object in a white rim, which keeps its outline plain on any ground and under the belt game's tint."""
    figure = reused(draw())
    rim = reused(silhouette(WHITE, (at(x, y, figure) for x, y in ring(0, 0, 3.4, 12))))
    return faded(0.3, at(0, 2, silhouette(INK, rim))), rim, figure


def _card(paint, line, *face):
    return (at(0, 2, rounded(145, 157, 19, INK, opacity=0.35)),
            at(0, -1, rounded(144, 157, 18, GILT, GOLD_LINE), rounded(132, 145, 13, paint, line, 1.5), face))


def card_back():
    corners = mirrored(flourish(-60, -66, 34))
    return _card(RUBY.ball, RUBY.line, rounded(132, 145, 13, gradient(MAGENTA.dark + "90", RUBY.dark + "90")),
                 rounded(132, 145, 13, lattice("#ffffff1c", 28)), corners, at(0, 0, corners, scale=(1, -1)),
                 mandala(0, 0, 49))


def card_face(draw, paper):
    return _card(paper, GOLD_LINE, glow(0, 0, 66, WHITE, 0.95), faded(0.55, lace_mandala(0, 0, 65, WHITE)),
                 at(0, 0, draw(), scale=1.15))


def basket_front():
    bowl = "M-92-30Q0 6 92-30C90 20 72 50 52 56Q0 66-52 56C-72 50-90 20-92-30Z"
    reed = oval(0, 0, 11, 5, CANE.fill, WOOD.light, 1)
    shade, clear = alpha(WOOD.dark, 0.6), alpha(WOOD.dark, 0)
    rounding = gradient(shade, (0.3, clear), (0.7, clear), shade, across=True)
    rim = "M-91-31C-70-5 70-5 91-31"
    twist = at(0, 0, oval(0, 0, 8, 4.6, CANE.fill, WOOD.light, 1.1), turn=-40)
    return (path(bowl, CANE.dark), path(bowl, pattern(24, 14, reed, stagger=True)),
            clipped(bowl, border("M-100 2Q0 46 100 2", 22, RUBY, "diamonds")), path(bowl, rounding, WOOD.line, 2),
            stroke(rim, WOOD.line, 13), strung(rim, twist, gap=9), posy(0, 16, 50, SAFFRON))


def basket():
    cushion = gradient(RUBY.line, RUBY.light)
    return (oval(0, -33, 91, 24, cushion, WOOD.line, 11), oval(0, -33, 91, 24, "none", CANE.light, 7),
            strung("M-76-33C-60-54 60-54 76-33", dot(0, 0, 1.8, GOLD), 17), basket_front())


def assets():
    for number, draw in enumerate(OBJECTS):
        yield picture(f"MG4_SetObj_{number}.png", (120, 120), sticker, draw, scale=1.02)
    for number, draw in enumerate(FALLING, 1):
        yield picture(f"MG2_Object_{number}.png", (100, 100), sticker, draw, scale=0.85)
    for number, card in enumerate(CARDS):
        yield picture(f"MG_Match_Object_{number}.png", CARD_SIZE, card_face, *card)
    yield picture("MG_Match_Box.png", CARD_SIZE, card_back)
    yield picture("MG2_Basket_1.png", BASKET_SIZE, basket, scale=0.98)
    yield picture("MG2_Basket_2.png", BASKET_SIZE, basket_front, scale=0.98)

"""The cards in the bride's lists, and the buttons that open them."""
from art.bride import jewellery
from art.bride.body import HANGING, shoulders
from art.bride.cloth import Skirt
from art.bride.crowns import royal_crown
from art.bride.figure import BARE_FACE, dressed_bride, head
from art.bride.garments import SWEETHEART, Sleeve, belt, bodice
from art.bride.layout import on_face
from art.bride.lehengas import BRIDAL_RED
from art.bride.makeup import EYE_COLOURS, LIPSTICKS, irises, lipstick
from art.faces import bride as face
from art.kit import (AMETHYST, BLOSSOM, CREAM, EMERALD, GILT, GOLD_LINE, INK, IVORY, MAGENTA, MIDNIGHT, PEACOCK, PINK,
                     PLUM, POLISHED, SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC, WHITE, at, border, box, clipped, dot,
                     glow, gradient, lighten, lotus, mirrored, oval, path, round_button, rounded, sparkle, spread,
                     sprig, stroke)
from art.kit.creatures import bubble

CARD_WIDTH = 126
CARD_TONES = (BLOSSOM, SKY, TURMERIC, AMETHYST, PEACOCK)

# The point of the figure that each kind of card looks at, and how closely.
CLOSE_UPS = {"blush": ((0, 16), 1.2), "eyes": ((0, -2), 1.4), "lips": ((0, 35), 2.3), "eye_shadow": ((24, -5), 2.2),
             "nose_ring": ((14, 19), 1.75), "necklace": ((0, 110), 1.1)}


def _card(number, top, bottom, *view):
    """The game lays the price box over the card's lower edge."""
    tone = CARD_TONES[number % len(CARD_TONES)]
    left, height = -CARD_WIDTH / 2, bottom - top
    window = (left + 4, top + 4, CARD_WIDTH - 8, height - 8, 14)
    return (box(left, top + 3, CARD_WIDTH, height, 18, INK, opacity=.22),
            box(left, top, CARD_WIDTH, height, 18, GILT, GOLD_LINE, 1.5),
            box(*window, gradient(WHITE, lighten(tone.light, .6), radial=True)), clipped(box(*window, INK), view),
            box(*window, "none", GOLD_LINE, 1.2))


def _zoomed(focus, scale, *shapes):
    return at(0, 0, at(-focus[0], -focus[1], shapes), scale=scale)


def _bust(**items):
    sleeves = mirrored(Sleeve(PEACOCK, PEACOCK, weave="none").on(HANGING))
    return sleeves, shoulders(), bodice(PEACOCK, SWEETHEART, weave=None), head(**items)


def _boxed_earrings(number):
    """A pair on a velvet pad: on her, a card has room for only one."""
    velvet = box(-63, -52, 126, 120, 0, gradient(MIDNIGHT.light, MIDNIGHT.dark, radial=True))
    design = jewellery.EARRING_DESIGNS[number - 1]
    return velvet, glow(0, 0, 60, SKY.light, .35), mirrored(at(28, -30, design(), scale=1.55)), sparkle(0, -30, 7)


def item_card(kind, number):
    view = _boxed_earrings(number) if kind == "earrings" else _zoomed(*CLOSE_UPS[kind], _bust(**{kind: number}))
    return _card(number, -48, 66, at(0, 4, view))


def crown_card(number):
    return _card(number, -48, 88, at(0, 14, _zoomed((0, -52), .72, _bust(crown=number))))


def outfit_card(number):
    return _card(number, -103, 76, _zoomed((0, 450), .178, dressed_bride(number, 0, **BARE_FACE)))


def _lipstick_tube():
    return (path("M-6-6V-20Q-6-24 6-30V-6Z", SCARLET.silk, SCARLET.line, 1),
            box(-7.5, -8, 15, 12, 1, POLISHED, GOLD_LINE, 1),
            box(-9, 3, 18, 23, 3, PLUM.silk, PLUM.line, 1), box(-9, 6, 18, 3, 0, POLISHED))


def _powder_brush():
    return (path("M-3.5-4L-2 28Q0 31 2 28L3.5-4Z", IVORY.silk, IVORY.line, 1),
            path("M-4-9C-18-24-8-31 0-31C8-31 18-24 4-9Z", gradient(PINK.light, CREAM), PINK.line, 1),
            box(-4.5, -10, 9, 9, 1, POLISHED, GOLD_LINE, 1))


def spa_sign():
    return (oval(0, 17, 27, 8, SKY.light, WHITE, 1.2), lotus(0, 4, 29), bubble(-17, -19, 5.5), bubble(15, -22, 6.5),
            bubble(0, -28, 3.4))


def hair_sign():
    teeth = (stroke(f"M0 {y}H-10", GOLD_LINE, 3) + stroke(f"M0 {y}H-10", TURMERIC.light, 1.8)
             for y in spread(-20, 4, 7))
    comb = at(23, 8, teeth, box(-2, -22, 6, 46, 3, POLISHED, GOLD_LINE, 1), turn=18, scale=.85)
    return at(-5, 1, head(), scale=.37), comb


def makeup_sign():
    return at(11, 0, _powder_brush(), turn=20), at(-10, 2, _lipstick_tube(), turn=-14)


def dress_sign():
    skirt = Skirt("M43 246C110 270 160 360 186 450", 5, 8)
    gown = (mirrored(Sleeve(BRIDAL_RED, EMERALD).on(HANGING)),
            skirt.sewn(BRIDAL_RED, skirt.motifs(.62, sprig(0, 0, 24)), border(skirt.row(.94), 44, EMERALD)),
            bodice(BRIDAL_RED, SWEETHEART), belt(EMERALD))
    return _zoomed((0, 296), .15, gown), sparkle(21, -14, 7)


def crown_sign():
    return _zoomed((0, -86), .52, royal_crown(with_tikka=False))


def _blush_sign():
    return (dot(-6, 5, 21, GILT, GOLD_LINE, 1.2), dot(-6, 5, 16.5, PINK.ball, PINK.line, 1),
            at(13, -1, _powder_brush(), turn=28, scale=.9))


def _eye_sign():
    """One of her eyes, on a patch of skin."""
    eye = on_face(face.whites()), irises(*EYE_COLOURS[1]), on_face(face.head(), face.brows()), on_face(face.lashes())
    return clipped(dot(0, 0, 30, INK), _zoomed((24, -4), 1.45, eye)), dot(0, 0, 30, "none", CREAM, 1.5)


def _shadow_sign():
    pans = (dot(x, y, 6.4, tone.ball, tone.line, 1) for (x, y), tone in zip(
        ((x, y) for y in (-10, 6) for x in (-16, 0, 16)), (PINK, TURMERIC, SKY, AMETHYST, EMERALD, SAFFRON)))
    wand = stroke("M-18 24L14 18", PLUM.dark, 3), oval(17, 17.5, 7, 4, AMETHYST.pale, AMETHYST.line, 1)
    return at(0, -2, rounded(54, 38, 7, IVORY.fill, GOLD_LINE, 1.4)), pans, wand


def _nose_sign():
    return (clipped(dot(0, 0, 30, INK), _zoomed((8, 26), 1.5, head(nose_ring=2))), dot(0, 0, 30, "none", CREAM, 1.5))


MAIN_BUTTONS = (
    ("SpaButtonThumb.png", PEACOCK, spa_sign),
    ("HairButtonThumb.png", SAFFRON, hair_sign),
    ("MakeupButtonThumb.png", PINK, makeup_sign),
    ("DressupButtonThumb.png", SKY, dress_sign),
    ("TirunadiDressExtra_Thumb.png", AMETHYST, crown_sign),
)
MAKEUP_BUTTONS = (
    (AMETHYST, _blush_sign),
    (SKY, _eye_sign),
    (BLOSSOM, lambda: _zoomed((0, 40), 1.85, lipstick(*LIPSTICKS[1]))),
    (PEACOCK, _shadow_sign),
    (SAFFRON, _nose_sign),
    (SAPPHIRE, lambda: mirrored(at(15, -16, jewellery.EARRING_DESIGNS[0](), scale=1.15))),
    (MAGENTA, lambda: _zoomed((0, 96), .88, jewellery.NECKLACES[1]())),
)


def button(tone, sign, radius):
    return round_button(tone, glow(0, 0, 34, WHITE, .45), sign(), r=radius)

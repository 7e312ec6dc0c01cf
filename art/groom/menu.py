"""The groom's main buttons, and the thumbnails of his lists."""
from art.faces import groom as face
from art.groom import whiskers
from art.groom.body import at_face
from art.groom.figure import dressed_groom, head, turban
from art.groom.outfits import OUTFITS
from art.kit import (AMETHYST, CREAM, EMERALD, GILT, GOLD_LINE, INK, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE, SILVER,
                     SKY, TURMERIC, WHITE, arc, at, box, clipped, dot, glow, gradient, leaf, mirrored, path, piping,
                     round_button, sparkle)
from art.kit.creatures import bubble

BUTTON_RADIUS = 51
_BACKDROP = gradient("#fffaf0", "#ffdfb8")
_TINTS = (PINK, SKY, TURMERIC, AMETHYST, PEACOCK)
_PALE_OUTFIT = 1  # A long beard shows against it.


def _card(top, bottom, *shapes):
    window = (-63, top + 4, 126, bottom - top - 8, 15)
    return (box(-66, top + 3, 132, bottom - top, 18, INK, opacity=0.3),
            box(-67, top, 134, bottom - top, 18, GILT, GOLD_LINE, 1.4), box(*window, _BACKDROP),
            clipped(box(*window, INK), shapes), box(*window, "none", GOLD_LINE, 1))


def whiskers_thumb(beard, mustache):
    """A portrait, with the price box on its lower edge. The list of beards leaves less room above its first card."""
    top, eyes, zoom = (-48, -6, 0.66) if beard else (-77, -4, 0.86)
    number = beard or mustache
    backdrop = box(-67, top, 134, 80 - top, 0, gradient(WHITE, _TINTS[number % len(_TINTS)].pale, radial=True))
    groom = dressed_groom(_PALE_OUTFIT if beard else number % len(OUTFITS) + 1, beard, mustache)
    return _card(top, 80, backdrop, at(0, eyes, groom, scale=zoom))


def outfit_thumb(number):
    """The price box, 70 below the middle, lies across his shins and leaves both coat and shoes in sight."""
    return _card(-138, 130, glow(0, -30, 76, WHITE, 1, ry=130), at(-3, -104, dressed_groom(number), scale=0.278))


def _button(tone, *shapes):
    return round_button(tone, clipped(arc(0, 0, 34.2), shapes), r=BUTTON_RADIUS)


def spa_button():
    cream = clipped(face.HEAD_OUTLINE, path("M-180-130H180V240H-180Z", "#d8f7d0"))
    cucumbers = mirrored(dot(82, 0, 58, "#eaffc8", EMERALD.dark, 14), leaf(82, 26, 52))
    pampered = face.neck(), face.face(), cream, cucumbers, face.lips(), face.hair()
    bubbles = (bubble(*place) for place in ((-25, 8, 6), (-20, 20, 4.5), (25, -2, 4.5), (23, 14, 7)))
    return _button(PEACOCK, at(0, 5, pampered, scale=0.108), bubbles)


def _scissors():
    blade = path("M-2 3L-1-24Q5-10 3 3Z", SILVER.fill, SILVER.line, 0.9), piping("M0 0L1 7" + arc(1, 12, 5), 4.2)
    return mirrored(at(0, 0, blade, turn=-26)), dot(0, 0, 1.6, RUBY.light)


def salon_button():
    return (_button(SAFFRON, at(-6, 6, face.portrait(), scale=0.105)), at(24, 16, _scissors(), scale=1.25, turn=-14))


def mustache_button():
    return _button(SKY, glow(0, 0, 36, WHITE), at(0, -23, whiskers.mustache(4), scale=(0.205, 0.25)),
                   sparkle(14, -19, 6))


def beard_button():
    return _button(EMERALD, glow(0, 0, 36, WHITE, 0.6), at(0, -12, head(beard=2, mustache=1), scale=0.115))


def dress_button():
    return _button(AMETHYST, at(-3, -41, OUTFITS[0](), scale=0.17))


def turban_button():
    return _button(SAPPHIRE, glow(0, 0, 36, CREAM, 0.6), at(0, 17, at_face(face.face()), turban(), scale=0.42))


BUTTONS = (("BoySpaBtn.png", spa_button), ("BoyHairSalonBtn.png", salon_button), ("BD_MuchButton.png", mustache_button),
           ("BD_BeardButton.png", beard_button), ("BD_DressButton.png", dress_button),
           ("BD_SafaButton.png", turban_button))

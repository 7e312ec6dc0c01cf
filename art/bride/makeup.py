"""Blush, eye colours, lipsticks and eye shadows. They are bold, since her face is only a hundred pixels wide."""
from art.bride.layout import on_face
from art.faces import bride
from art.faces.bride import CHEEK, EXPRESSIONS, EYES, HEAD_OUTLINE, ROSE, SMILE
from art.faces.eyes import BROWN
from art.faces.strokes import haze
from art.kit import (AMETHYST, BLOSSOM, CREAM, GOLD, HEART, PEACOCK, RUBY, SAPPHIRE, SKY, WHITE, at, blossom, clipped,
                     dot, drop_gem, gem, glow, gold_star, gradient, heart, holed, lighten, mirrored, paisley, path,
                     scalloped, sparkle, star, stroke, strung)

_CHEEKBONE = "M-38 4Q4 22 40-22"
_FRECKLES = [dot(x, y, 4, "#9c4a22") for x, y in ((-34, -6), (-14, 6), (-6, -14), (14, 2), (28, -14))]

# The colour, its radii and slant, and what is painted on it.
BLUSHES = (
    ("#ff5c85", (60, 46), 0, ""),
    ("#ff4f7a", (58, 48), 0, heart(0, 0, 24)),
    ("#ff7440", (72, 36), -26, ""),
    ("#ff6a5a", (64, 44), -15, gold_star(8, -4, 21) + gold_star(-26, 16, 11) + gold_star(30, -30, 9)),
    ("#ee3f8f", (66, 42), -20, strung(_CHEEKBONE, dot(0, 0, 6, WHITE), 5)),
    ("#ff62a8", (58, 50), 0, blossom(2, 0, 27, BLOSSOM)),
    ("#d9602c", (70, 40), -10, _FRECKLES),
    ("#c65ae0", (66, 42), -22, sparkle(6, -6, 28) + sparkle(-26, 14, 15)),
    ("#f5303c", (50, 48), 0, [stroke(f"M{x} 12l10-22", "#ffe0dc", 6) for x in (-24, -4, 16)]),
    ("#ff8a2a", (64, 46), -15, paisley(4, 0, 29, PEACOCK, 40)),
)

_STAR_GLINT = star(-10, -10, 17, WHITE, points=4, waist=.35)
_HEART_GLINT = at(-9, -9, path(HEART, WHITE), scale=.28)
EYE_COLOURS = (
    (BROWN, ""), ("#1f8cff", ""), ("#22b04c", ""), ("#a24cf5", _STAR_GLINT), ("#93a9bd", ""),
    ("#c07a22", ""), ("#10cfc4", _STAR_GLINT), ("#ff4f9e", _HEART_GLINT), ("#f5b800", _STAR_GLINT),
    ("#3d43e0", _HEART_GLINT),
)

_FULL = SMILE._replace(upper=15, lower=22)
_CLOSED = EXPRESSIONS[1]._replace(upper=15, lower=26)
_ROSEBUD = _CLOSED._replace(reach=44, lift=11, upper=18)
_BEAMING = EXPRESSIONS[2]._replace(upper=13, lower=19)
_GLITTER = sparkle(22, 24, 17) + sparkle(-26, 16, 10)
LIPSTICKS = (
    (ROSE, SMILE, ""), ("#e3102c", _FULL, ""), ("#ff3f9e", _CLOSED, ""), ("#ff6a1f", _BEAMING, ""),
    ("#8f1442", _ROSEBUD, ""), ("#e2506e", _FULL, ""), ("#a23fd6", _FULL, _GLITTER), ("#ff6fae", _ROSEBUD, _GLITTER),
    ("#a8502e", _CLOSED, ""), ("#d4106e", _BEAMING, strung("M-30 26Q0 44 30 26", dot(0, 0, 3.6, GOLD), 5)),
)

_ROUNDED = "M36 14C34-34 62-62 94-62C124-62 146-42 146-8L90 0Z"
_WINGED = "M36 14C38-30 62-54 94-56C122-58 146-52 166-58C162-30 152-6 134 6Z"
_FEATHERED = "M36 14C36-34 64-60 100-62L136-66L130-52L164-54L150-36L168-28L136 6Z"
_PETALLED = scalloped("M36 14C30-66 150-78 146-2", 6, 11) + "Z"
_FLAMED = "M36 14C36-30 56-52 84-58L104-72L106-58L140-70L134-52L170-52C160-30 150-8 134 6Z"
_LID = "M52-40Q96-76 146-40"
# The outline, the colours from the nose outwards, and what is set on it.
EYE_SHADOWS = (
    (_ROUNDED, ("#ff8fb8", "#e82878"), ""),
    (_WINGED, ("#ffe680", "#e59a00"), sparkle(146, -46, 17)),
    (_PETALLED, ("#8fe0ff", "#2478e8"), strung(_LID, dot(0, 0, 5, WHITE), 4)),
    (_FEATHERED, ("#d7f25a", "#12b8a8", "#2443d0"), drop_gem(152, 16, 13, SAPPHIRE, -50)),
    (_WINGED, ("#dcaaff", "#7a2bd0"), gold_star(152, -44, 17)),
    (_FLAMED, ("#ffd93b", "#ff7a1f", "#e3204e"), strung(_LID, dot(0, 0, 4.6, CREAM), 6)),
    (_PETALLED, ("#ffc2ec", "#e01ea0"), blossom(152, -4, 19, BLOSSOM)),
    (_FEATHERED, ("#ff5c85", "#ffd93b", "#3fd67a", "#3f8cff", "#a04ce8"), ""),
    (_WINGED, ("#9bf0b0", "#0c9050"), gem(150, 10, 7, RUBY)),
    (_WINGED, ("#ffffff", "#9cc4ff", "#5a50e0"),
     gem(112, -52, 6, SKY) + gem(134, -42, 7, AMETHYST) + sparkle(152, -14, 16)),
)


def blush(colour, radii, slant, painting):
    flush = at(0, 0, glow(0, 0, radii[0], colour, .72, radii[1]), turn=slant)
    return on_face(clipped(HEAD_OUTLINE, mirrored(at(CHEEK[0] - 6, CHEEK[1], flush, painting))))


def irises(colour, glint):
    # A bright ring over the pupil's edge lets the colour be told at the figure's size.
    ring = colour != BROWN and dot(0, -1, 20, "none", lighten(colour, .08), 11, .85) + dot(-11, -12, 8, WHITE)
    eyes = [at(side * EYES.centre_x, -1, ring, glint) for side in (-1, 1)]
    return on_face(bride.irises(colour), eyes)


def lipstick(colour, expression, glitter):
    return on_face(bride.lips(colour, expression, .8), at(*bride.MOUTH, glitter))


def eye_shadow(outline, colours, jewels):
    powder = haze(outline, 14, colours[-1], .5, 3), path(outline, gradient(*colours, across=True), opacity=.92)
    return on_face(clipped(HEAD_OUTLINE, holed(EYES.openings, mirrored(powder, glow(84, -46, 24, WHITE, .5, 9)))),
                   mirrored(jewels))


def photo_lips(expression):
    return on_face(bride.lips("#dc3556", expression, .8))

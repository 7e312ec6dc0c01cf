"""What comes and goes on a face in the spa: dirt, spots, shadows, cream and water."""
import random
from typing import NamedTuple

from art.faces import bride, groom
from art.faces.strokes import brush, feathered, haze, symmetric
from art.kit import (DROP, GOLD_LIGHT, WHITE, Tone, arc, at, blossom, clipped, dot, flipped, glow, gradient, holed,
                     leaf, mirrored, oval, path, picture, polar, scalloped, scatter, smooth, sparkle, strewn, stroke)

MUD, SPOT, TIRED = "#6f4526", "#4a2a1c", "#6b4570"
SMUDGES = ((-62, -104, 46, 17, -12), (74, -112, 30, 13, 16), (-108, 84, 36, 24, 24), (104, 100, 38, 21, -32),
           (6, 44, 16, 11, 0), (-88, 146, 20, 10, 48))
SPOTS = ((-98, 62), (-120, 88), (-80, 96), (-96, 122), (-58, 68), (92, 64), (114, 86), (72, 92), (96, 116), (-10, 56),
         (9, 66), (2, 38), (52, 62))


class Cream(NamedTuple):
    tone: Tone
    ingredient: str  # Drawn about 20 across.


CREAMS = (
    Cream(Tone("#c4eea2", "#72b856"), leaf(0, 10, 22)),  # neem
    Cream(Tone("#ffc9de", "#ee7fab"), blossom(0, 0, 11, Tone(WHITE, "#ffb3d0"))),  # rose
    Cream(Tone("#ffe36e", "#eda921"), sparkle(0, 0, 11, "#fffbe6")),  # turmeric
)


class Sitter(NamedTuple):
    """A face, and where the game puts each layer on it."""
    prefix: str
    face: object
    dust: tuple
    spots: tuple
    shadows: tuple
    mask: tuple
    mask_outline: str
    over_mask: object  # Draws the features that would otherwise be buried in cream.


SITTERS = (
    Sitter("SV", bride, (375.81, 567.54), (375.81, 494.61), ((295.94, 551.22), (472.06, 551.22)), (377.86, 556.02),
           symmetric("M0-164C90-164 166-120 166-40C166-10 164 14 160 44C154 100 122 146 76 178C50 196 28 203 0 203"),
           str),
    Sitter("BS", groom, (370.69, 530.11), (382.98, 471.58), ((295.96, 554.1), (463.87, 551.22)), (384, 530.07),
           symmetric("M0-158C90-158 154-120 154-40C154-10 156 20 153 56C148 110 116 186 54 214C38 222 20 225 0 225"),
           groom.brows),
)


def smudge(x, y, rx, ry, turn):
    chance = random.Random(x)
    rim = (polar(chance.uniform(.72, 1.1), angle) for angle in range(0, 360, 36))
    blot = smooth(((dx * rx, dy * ry) for dx, dy in rim), closed=True)
    streaks = (brush(f"M{-rx} {dy}C-10 {dy - 5} 10 {dy - 4} {rx} {dy + 2}", 4, MUD, opacity=.4) for dy in (-4, 6))
    specks = (dot(px, py, chance.uniform(1, 2.6), MUD, opacity=.55)
              for px, py in scatter(-rx, -ry - 9, 2 * rx, 2 * ry + 18, 9, x))
    return at(x, y, glow(0, 0, rx * 1.25, MUD, .45, ry=ry * 1.5), path(blot, MUD, opacity=.36), streaks, specks,
              turn=turn)


def dust(face):
    return clipped(face.HEAD_OUTLINE, (smudge(*place) for place in SMUDGES))


def spots():
    return (glow(x, y, 10, "#d9544a", .55) + dot(x, y, 2.6 + index % 3 * .7, SPOT, opacity=.85)
            for index, (x, y) in enumerate(SPOTS))


def eye_shadow(face, side):
    bag = "M40 20C58 48 110 52 136 14"
    shadow = holed(face.EYES.opening, feathered(bag, 36, TIRED, opacity=.5),
                   brush("M52 40C72 56 106 54 126 36", 3, TIRED, opacity=.5))
    return shadow if side else flipped(shadow)


def mask(sitter, cream):
    tone, face = cream.tone, sitter.face
    outline = scalloped(sitter.mask_outline, 30, 3.5) + "Z"
    mouth = f"M-72 {face.MOUTH[1] - 18}C-60 104 60 104 72 {face.MOUTH[1] - 18}C72 194-72 194-72 {face.MOUTH[1] - 18}Z"
    holes = mirrored(path(face.EYES.patch, "#000")) + path(mouth, "#000")
    rims = mirrored(haze(face.EYES.patch, 18, tone.dark, .9)), haze(mouth, 16, tone.dark, .9)
    swirls = ("M20-112C50-132 96-124 126-96", "M56 62C80 84 120 78 146 48", "M84 112C100 116 122 104 136 86",
              "M10-134C40-146 70-142 96-132")
    strokes = mirrored((at(0, 4, brush(swirl, 7, tone.dark, opacity=.45)), brush(swirl, 8, tone.pale))
                       for swirl in swirls)
    nose = face.SKIN._replace(shade=tone.dark, line=tone.line, flush=tone.dark).nose(face.NOSE[1], face.NOSTRIL[0])
    flecks = (strewn(x, y, w, h, count, cream.ingredient, seed=x, scales=(.7, 1))
              for x, y, w, h, count in ((-80, -134, 160, 30, 4), (-138, 52, 70, 66, 4), (68, 52, 70, 66, 4)))
    paste = clipped(outline, haze(outline, 44, tone.dark, .8, layers=10), glow(0, -70, 70, WHITE, .45), rims, strokes)
    layer = path(outline, tone.light), paste, nose, flecks, path(outline, line=tone.dark)
    return holed(holes, layer), sitter.over_mask()


def eraser():
    return dot(0, 0, 35, gradient((.78, WHITE), "#ffffff00", radial=True))


def bubble():
    film = gradient((.5, "#ffffff70"), (.85, "#e2f4ffd0"), "#ffffff", radial=True)
    return (dot(0, 0, 22, film, "#8cc4ea", 1.5), stroke(arc(0, 0, 17, 100, 170), "#ffb3dc", 3, .8),
            stroke(arc(0, 0, 17, 175, 215), GOLD_LIGHT, 3, .8), at(-8, -10, oval(0, 0, 7, 4, WHITE), turn=-38))


def drop():
    water = gradient("#f0fcffd0", "#8fd8fbe0", "#3fa4e8")
    return at(0, 0, path(DROP, water, "#2380c8", 4), oval(-13, 12, 6, 13, WHITE, opacity=.9),
              stroke("M6 39Q22 35 25 19", "#d6f4ff", 4), scale=.47)


def face_layers(sitter):
    cut, prefix = sitter.face.CLOSE_UP.picture, sitter.prefix
    yield cut(f"{prefix}_dust.png", (320, 340), sitter.dust, dust, sitter.face)
    yield cut(f"{prefix}_blackDot.png", (280, 180), sitter.spots, spots)
    for side, position in enumerate(sitter.shadows):
        yield cut(f"{prefix}_eyeDarkPart_{side + 1}.png", (130, 90), position, eye_shadow, sitter.face, side)
    for number, cream in enumerate(CREAMS, 1):
        yield cut(f"{prefix}_FaceMask{number}.png", (360, 420), sitter.mask, mask, sitter, cream)


def assets():
    for sitter in SITTERS:
        yield from face_layers(sitter)
    yield picture("brush.png", (70, 70), eraser)
    yield picture("bubbleSpa.png", (48, 48), bubble)
    yield picture("Drop.png", (36, 52), drop)

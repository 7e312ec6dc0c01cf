"""The bride and the groom close up, in their robes. They are bald, since the salons grow hair on them."""
from art.faces import bride, groom
from art.faces.hair import HAIR, HAIR_DARK, Lock, locks
from art.faces.strokes import band, blend, brush, feathered, haze, symmetric
from art.kit import (PINK, RUBY, SAPPHIRE, TURMERIC, WHITE, Tone, at, blossom, border, clipped, dot, flipped, glow,
                     holed, jasmine, leaf, mirrored, path, pattern, sprig, star, stroke, strung)

HER_ROBE, HIS_ROBE = Tone("#ffc4d8", "#e878a4"), Tone("#a9c9ff", "#5580dc")
HER_BAND, HIS_BAND = Tone("#ffffff", "#d9c3ee"), Tone("#ffffff", "#b5d3ec")

ROBE_OUTLINE = symmetric("M0 290C20 290 50 276 70 272C110 296 170 304 214 322C270 344 284 400 290 470"
                         "C298 600 304 800 306 960C200 960 100 960 0 960")
NECKLINE = "M-66 250C-70 320-40 370 0 408C40 370 70 320 66 250Z"
LAPEL = "M80 280C78 340 40 388-10 428C-60 470-110 560-120 960"
GROOM_BREADTH = 1.17

BAND_LOWER = "M-176-26C-168-108-92-152 0-152C92-152 168-108 176-26"
BAND_UPPER = "M-194-78C-184-168-100-214 0-214C100-214 184-168 194-78"

HER_CAP = symmetric("M0-292C112-292 196-216 196-100C196-60 186-20 172 4C168-20 164-50 150-76C120-130 60-160 0-160")
HER_SWEEPS = (
    Lock("M194-80C204-190 140-276 30-294", "M140-130C150-200 100-266 20-290", .45),
    Lock("M150-130C156-200 104-268 22-292", "M70-170C84-220 56-266 8-290", .45),
    Lock("M78-170C88-220 60-266 12-292", "M0-180C0-220 0-260 0-292", .45, 4),
)
HER_BUN = (
    Lock("M-60-280C-116-330-66-386 6-384", "M-10-276C-50-310-40-360 6-384", .5, 4),
    Lock("M60-280C116-330 70-386 0-384", "M10-276C50-310 40-360 0-384", .5, 4),
    Lock("M-24-276C-66-316-44-372 6-384", "M26-276C62-316 50-366 6-384", .55, 5),
)
ABOVE_SHELF = "M-500 0H500V600H-500Z"  # The robe ends behind the shelf, so that a tall phone shows none of it below.


def robe(tone, trim, motif, print_):
    folds = mirrored(feathered("M214 390C204 480 214 700 222 960", 30, tone.dark),
                     brush("M212 396C204 480 214 700 222 960", 4, tone.line, belly=.2),
                     glow(190, 348, 80, WHITE, .55, ry=30))
    lapel = haze(LAPEL, 62, tone.line, .45), border(LAPEL, 38, trim, motif)
    cloth = (path(ROBE_OUTLINE, tone.light), path(ROBE_OUTLINE, pattern(64, 64, print_, stagger=True)),
             clipped(ROBE_OUTLINE, haze(ROBE_OUTLINE, 60, tone.dark, .8, layers=12), folds),
             path(ROBE_OUTLINE, line=tone.line, width=3))
    under_lapel = clipped("M-200 200H10V440H-200Z", flipped(lapel[1]))
    return clipped(ABOVE_SHELF, holed(NECKLINE, cloth), under_lapel, clipped(ROBE_OUTLINE, lapel[0]), lapel[1])


def chest(skin):
    return path("M-80 290H80L40 430H-40Z", skin.base)


def collarbones(skin):
    return mirrored(brush("M12 330C24 318 44 316 62 314", 5, skin.shade))


def her_close_up():
    gown = robe(HER_ROBE, RUBY, "flowers", sprig(0, 0, 11, "#ffffffb0"))
    return chest(bride.SKIN), bride.neck(), collarbones(bride.SKIN), gown, bride.head()


def his_shoulders():
    gown = robe(HIS_ROBE, SAPPHIRE, "diamonds", star(0, 0, 8, "#ffffff90", points=4))
    return chest(groom.SKIN), groom.neck(), collarbones(groom.SKIN), at(0, 4, gown, scale=(GROOM_BREADTH, 1))


def his_head():
    return groom.head(), groom.brows(), groom.lips()


def towel_band(tone, stripe, head_outline, skin):
    outline = band(BAND_LOWER, BAND_UPPER)
    terry = pattern(9, 9, dot(0, 0, 1.3, tone.dark, opacity=.6), stagger=True)
    stripes = (stroke(blend(BAND_LOWER, BAND_UPPER, share), stripe, 5) for share in (.2, .8))
    return (clipped(head_outline, haze(BAND_LOWER, 26, skin.line, .4)), path(outline, tone.light), path(outline, terry),
            clipped(outline, stripes, haze(outline, 22, tone.dark, .8), mirrored(glow(196, -60, 70, tone.dark, .8))),
            path(outline, line=tone.line, width=2.5))


def her_hair():
    jasmines = strung("M-70-288Q0-262 70-288", jasmine(0, 0, 15), count=7)
    flower = leaf(0, 0, 62, -50), leaf(0, 0, 58, 130), blossom(0, 0, 38, PINK), blossom(34, 34, 20, TURMERIC)
    return (locks(HER_BUN), path(HER_CAP, HAIR, HAIR_DARK, 2.5), mirrored(locks(HER_SWEEPS)), jasmines,
            towel_band(HER_BAND, PINK.light, bride.HEAD_OUTLINE, bride.SKIN), at(122, -164, flower))


def his_hair():
    forehead = "M-150 70V-90C-120-150-60-170 0-170C60-170 120-150 150-90V70Z"
    return holed(forehead, groom.hair()), at(0, 2, towel_band(HIS_BAND, SAPPHIRE.light, groom.HEAD_OUTLINE, groom.SKIN))


# Where the spa and the salon place a layer a little differently, it is cut for the point between the two.
HER_LAYERS = (
    ("SV_Character.png", (768, 1400), (376.83, 348.77), her_close_up),
    ("SV_Character1.png", (320, 100), (380.93, 576.67), bride.whites),
    ("SV_Character3.png", (320, 100), (380.93, 574.25), bride.irises),
    ("SV_Character4.png", (360, 130), (381.44, 588.65), bride.lashes),
    ("SV_Character6.png", (360, 130), (380.93, 586.73), bride.lids),
    ("SV_Character0.png", (340, 90), (378.88, 637.5), bride.brows),
    ("SV_Character5.png", (460, 420), (373.76, 763.28), her_hair),
    *((f"SV_Lips_{number}.png", (140, 90), (383, 418.8), bride.lips, bride.ROSE, expression)
      for number, expression in enumerate((bride.SMILE, *bride.FLUTTERS))),
)
HIS_LAYERS = (
    ("BS_Character.png", (768, 900), (384, 97.37), his_shoulders),
    ("BS_Face.png", (440, 600), (379.9, 622.23), his_head),
    ("BS_Character1.png", (320, 100), (380.93, 576.17), groom.whites),
    ("BS_Character3.png", (320, 100), (378.88, 575.21), groom.irises),
    ("BS_Character4.png", (360, 130), (382.46, 585.29), groom.lashes),
    ("BS_Character6.png", (360, 130), (382.98, 579.5), groom.lids),
    ("BS_Character5.png", (460, 420), (380.93, 723.94), his_hair),
)


def assets():
    for person, layers in ((bride, HER_LAYERS), (groom, HIS_LAYERS)):
        for layer in layers:
            yield person.CLOSE_UP.picture(*layer)

"""The priest, seated cross-legged and blessing the couple. The origin is on the ground below his middle."""
from art.faces import groom
from art.faces.mouth import Expression
from art.faces.strokes import brush, symmetric
from art.kit import (CREAM, GOLD, IVORY, RUBY, SAFFRON, SCARLET, SILVER, TURMERIC, WHITE, WOOD, at, border, box,
                     clipped, dot, fringe, gradient, join, mirrored, oval, path, pattern, pearl, pearls, piping, shadow,
                     sprig, stroke, tapered)

SKIN = groom.SKIN
FLESH = gradient(SKIN.light, SKIN.base)
KINDLY = Expression(reach=56, lift=18, gap=20, teeth=13, upper=4, lower=11)
FACE = symmetric("M0-250C104-250 172-186 174-80C176-30 186 30 180 84C170 176 84 226 0 226")


def _features():
    """Drawn at the scale of the couple's faces."""
    eye = (brush("M40 14C58-22 108-24 130 12", 15, "#3a2018"), brush("M136 18C144 22 150 28 154 36", 5, SKIN.line),
           brush("M34-58C62-92 116-88 146-44", 26, SILVER.dark), brush("M36-61C62-93 114-89 142-50", 20, WHITE))
    moustache = path("M0 108C30 88 62 104 84 116C100 124 116 118 126 104C124 146 62 162 0 130Z", SILVER.fill,
                     SILVER.dark, 4)
    tilak = ([brush(f"M-70 {y}C-30 {y - 9} 30 {y - 9} 70 {y}", 15, "#fff2c4") for y in (-168, -146, -124)],
             oval(0, -146, 13, 27, SCARLET.light))
    return mirrored(eye), tilak, groom.lips(expression=KINDLY), mirrored(moustache), SKIN.nose(80, 35)


def head():
    hair = path("M138-190C196-170 206-70 184-6L166 6C168-60 166-130 138-190Z", SILVER.fill, SILVER.dark, 4)
    topknot = oval(-24, -272, 52, 42, SILVER.ball, SILVER.dark, 4), stroke("M-62-246Q-24-268 16-252", SAFFRON.light, 16)
    earring = dot(186, 82, 15, "none", GOLD, 8)
    return (topknot, SKIN.ears(180, 24), mirrored(earring), SKIN.modelled(FACE, (112, 70), 226),
            stroke(FACE, SKIN.line, 5), mirrored(hair), at(20, 0, _features(), scale=(0.94, 1)))


def _seat():
    return (shadow(0, -4, 92, 18, 0.7), fringe("M-76-6H76", 11), box(-78, -24, 156, 20, 9, RUBY.fill, RUBY.line, 1.5),
            stroke("M-70-11H70", GOLD, 3, dash=(0, 7)))


def _legs():
    leg = "M-4-78C26-86 70-72 74-44C76-22 44-18 14-20L-30-24Z"
    folds = (path(tapered(d, 3), IVORY.dark) for d in ("M8-66Q44-68 64-48", "M4-52Q36-54 58-34", "M0-38Q26-40 44-26"))
    foot = path("M-8-34C4-40 22-38 34-30C38-24 32-20 24-21C10-19-4-20-10-24Z", FLESH, SKIN.line, 1.3)
    pleats = (path("M-12-78H12L17-26Q0-18-17-26Z", IVORY.silk, IVORY.line, 1.2),
              stroke("M-16-28Q0-21 16-28", SCARLET.light, 4))
    return mirrored(path(leg, IVORY.fill, IVORY.line, 1.4), folds, at(14, 2, foot)), pleats


def _body():
    kurta = "M-14-186C-30-180-48-178-50-156C-48-130-52-100-48-72Q0-54 48-72C54-100 48-130 50-156C48-178 30-180 14-186Z"
    beads = "M-17-184C-26-110 30-110 19-184"
    return (path(kurta, SAFFRON.silk, SAFFRON.line, 1.5),
            path("M-14-204V-184Q2-162 16-184V-204Z", SKIN.shade, SKIN.line, 1.3),
            piping("M-15-185Q2-160 17-185", 4), path(tapered("M-34-92Q0-76 36-94", 3), SAFFRON.dark),
            pearls(beads, 3.3, WOOD), pearl(2, -123, 4.6, TURMERIC))


def _stole():
    cloth = "M17-187C34-184 48-180 52-166C46-130 48-96 50-58L24-54C20-100 26-150 17-187Z"
    return (path(cloth, SCARLET.silk, SCARLET.line, 1.3),
            clipped(cloth, box(10, -190, 50, 140, 0, pattern(13, 16, sprig(0, 0, 4), stagger=True)),
                    border("M14-60L58-66", 13, SAFFRON, "temple")), fringe("M26-54L49-57", 8))


def _blessing_arm():
    palm = ("M-8 4C-12-4-12-12-11-18L-11-32Q-8.5-36-6-32L-6-37Q-3-41-.5-37Q2-43 4.5-38L5-34Q8-38 10-33L10-15"
            "Q14-24 18-20C16-10 13-2 7 4Z")
    fingers = stroke("M-6-32V-20M-.5-37V-21M5-34V-21M9-13Q3-10 2-3", SKIN.line, 0.9)
    sleeve = "M-38-178C-58-176-68-144-70-116C-70-98-46-96-42-112L-34-150Z"
    return (path(sleeve, SAFFRON.silk, SAFFRON.line, 1.5),
            path("M-67-112C-68-126-62-140-61-152H-47C-46-138-44-124-47-110Q-58-100-67-112Z", FLESH, SKIN.line, 1.3),
            at(-54, -152, path(palm, FLESH, SKIN.line, 1.3), fingers, stroke("M-7 4H7", SCARLET.light, 4), turn=-4))


def _arm_with_book():
    sleeve = "M46-174C62-166 66-136 68-112C66-96 46-96 42-108Z"
    lines = mirrored(stroke(f"M6 {y}q10-5 22-3", WOOD.light, 1.2) for y in (-9, -4, 1))
    book = (path("M-36-12L0-8L36-12L38 10L0 14L-38 10Z", RUBY.dark, RUBY.line, 1.2),
            mirrored(path("M0-13Q14-21 32-17L34 6Q14 3 0 11Z", CREAM, IVORY.line, 1.1)), lines)
    hand = path("M64-108C62-92 50-80 34-76C22-74 18-82 24-86L40-92L48-110Z", FLESH, SKIN.line, 1.3)
    return path(sleeve, SAFFRON.silk, SAFFRON.line, 1.5), at(14, -92, book, turn=-6, scale=0.9), hand


def priest():
    return join(_seat(), _legs(), _body(), _blessing_arm(), _stole(), _arm_with_book(),
                at(3, -234, head(), scale=0.195, turn=4))

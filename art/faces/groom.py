"""The groom's face. Paired landmarks are those on the right of the picture."""
from art.faces.eyes import Eyes
from art.faces.hair import HAIR, HAIR_DARK, Lock, locks
from art.faces.mouth import Expression, mouth
from art.faces.placement import Placement
from art.faces.skin import Skin
from art.faces.strokes import brush, haze, symmetric
from art.kit.svg import at, clipped, holed, mirrored, path

CLOSE_UP = Placement(381, 575, 1)  # in the spa and the salon
FIGURE = Placement(57, 65.53, .272)  # in the canvas of BD_Face.png

SKIN = Skin(light="#f3c59a", base="#e5aa7b", shade="#c98554", line="#93522e", flush="#e5826a")
DARK_BROWN, LIP = "#7d4420", "#bd6c52"

CROWN, HAIRLINE, TILAK = (0, -283), (0, -140), (0, -100)
EYE, CHEEK, EAR_LOBE, SIDEBURN, JAW = (82, 0), (106, 78), (170, 64), (159, 28), (131, 159)
NOSE, NOSTRIL, UPPER_LIP, MOUTH, CHIN = (0, 82), (29, 86), (0, 134), (0, 145), (0, 237)
NECK_WIDTH = 148

HEAD_OUTLINE = symmetric("M0-283C100-283 171-210 171-100C171-40 168 10 163 56C159 100 150 132 131 159"
                         "C112 186 84 210 58 225C40 235 20 237 0 237")
NECK_OUTLINE = symmetric("M0 140C20 140 50 140 76 140C74 190 73 230 76 258C80 284 104 292 140 302C100 340 40 350 0 350")

EYES = Eyes(
    upper="M42 14C45-15 62-31 85-31C106-31 121-18 127 4",
    lower="M42 14C55 17 68 21 86 21C104 21 118 15 127 4",
    shut="M40 11C53 21 68 26 86 26C104 25 119 18 130 6",
    crease="M39-4C47-30 64-43 86-43C106-43 122-33 131-15",
    liner="M40 16C41-17 60-36 85-36C108-36 124-21 133 5L125 7C118-16 104-27 85-27C64-27 48-13 44 15Z",
    patch="M29 14C28-24 50-50 86-50C120-50 142-26 143 4C140 26 116 35 86 35C60 35 31 32 29 14Z",
    centre_x=81, iris_radius=30.5)

SMILE = Expression(reach=63, lift=19, gap=16, teeth=17, upper=5, lower=12, tilt=-2)

_CAP = ("M-163 28L-174-14C-192-80-196-170-166-226C-130-296-60-310 0-310C80-310 150-280 174-216C196-160 192-80 174-14"
        "L163 28Q158 28 155 22C154-30 152-60 142-94C134-120 132-140 116-160C60-196-40-190-100-168"
        "C-130-150-132-124-142-94C-152-60-154-30-155 22Q-158 28-163 28Z")
_LOCKS = (
    Lock("M-84-268C-136-284-192-226-194-156C-196-100-182-50-160 10",
         "M-88-172C-112-170-130-140-138-110C-146-80-154-50-160 10", .33, 4),
    Lock("M130-250C170-240 196-200 195-146C194-100 182-50 160 10",
         "M100-180C120-170 132-140 138-110C146-80 154-50 160 10", .45, 4),
    Lock("M-96-230C-116-300-50-338 24-334C100-330 164-296 180-226",
         "M-88-190C-70-250-10-266 50-262C100-258 140-250 180-226", .42),
    Lock("M-88-172C-108-262-30-306 50-292C130-278 160-214 206-204",
         "M-88-172C-50-210 0-212 60-194C120-176 176-168 206-204", .42, 6),
    Lock("M-88-172C-80-236-10-258 56-234C122-210 136-156 180-132",
         "M-88-172C-54-184-20-164 24-146C76-124 140-112 180-132", .42, 6),
    Lock("M-88-172C-70-210-14-210 22-182C46-162 52-134 70-116",
         "M-88-172C-66-180-44-166-22-150C2-132 36-116 70-116", .42, 3),
)


def _complexion():
    return SKIN.modelled(HEAD_OUTLINE, CHEEK, CHIN[1])


def ears():
    return SKIN.ears(172, 24)


def head():
    """Bald, with ears and nose, and with holes for the eyes."""
    chin = brush("M-22 193C-10 199 10 199 22 193", 5, SKIN.shade)
    skin = _complexion() + EYES.sockets(SKIN) + SKIN.nose(NOSE[1], NOSTRIL[0]) + chin
    return ears() + holed(EYES.openings, skin) + path(HEAD_OUTLINE, line=SKIN.line, width=3)


def neck():
    """Lies behind the head, and ends without an outline at the collarbones."""
    return SKIN.neck(NECK_OUTLINE, CHIN[1])


def whites():
    return EYES.whites()


def irises(colour=DARK_BROWN):
    return EYES.irises(colour)


def lashes():
    return EYES.lashes()


def lids():
    return EYES.lids(SKIN, _complexion())


def brows():
    return mirrored(path("M35-68C32-76 35-84 43-86C70-94 100-93 118-82Q133-72 139-56C112-73 80-74 43-65Q37-64 35-68Z",
                         HAIR))


def lips(colour=LIP, expression=SMILE):
    return at(*MOUTH, mouth(expression, colour, SKIN, gloss=.22))


def hair():
    """One layer, to lie over the head."""
    shadow = [haze(outline, 26, SKIN.line, .3) for outline in (_CAP, _LOCKS[-2].other_edge, _LOCKS[-1].other_edge)]
    return clipped(HEAD_OUTLINE, shadow) + path(_CAP, HAIR, HAIR_DARK, 2.5) + locks(_LOCKS)


def face(iris=DARK_BROWN, expression=SMILE, asleep=False):
    """The whole bald face."""
    eyes = lids() if asleep else lashes()
    return whites() + irises(iris) + head() + eyes + brows() + lips(expression=expression)


def portrait(**look):
    """Face, neck and hair; takes the arguments of `face`."""
    return neck() + face(**look) + hair()

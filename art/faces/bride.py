"""The bride's face. Paired landmarks are those on the right of the picture."""
from art.faces.eyes import BROWN, Eyes
from art.faces.hair import HAIR, HAIR_DARK, Lock, locks
from art.faces.mouth import Expression, mouth
from art.faces.placement import Placement
from art.faces.skin import Skin
from art.faces.strokes import brush, haze, symmetric
from art.kit import palette
from art.kit.svg import at, clipped, holed, mirrored, path

CLOSE_UP = Placement(380, 582, 1)  # in the spa and the salon
FIGURE = Placement(50, 58.24, .268)  # in the canvas of GDP_GirlFace.png

SKIN = Skin(light="#fbd3ae", base=palette.SKIN, shade=palette.SKIN_SHADE, line=palette.SKIN_LINE, flush="#f2827e")
ROSE = "#dc5566"

CROWN, PARTING, HAIRLINE, BINDI = (0, -263), (0, -286), (0, -180), (0, -72)
EYE, CHEEK, EAR_LOBE = (86, 0), (108, 76), (173, 62)
NOSE, NOSTRIL, MOUTH, CHIN = (0, 77), (23, 81), (0, 142), (0, 213)
NECK_WIDTH = 104

HEAD_OUTLINE = symmetric("M0-263C104-263 177-192 177-76C177-30 174 6 170 44C164 104 130 152 80 186C52 205 28 213 0 213")
NECK_OUTLINE = symmetric("M0 120C20 120 40 120 54 120C52 170 50 210 53 244C56 276 80 290 124 302C90 330 40 340 0 340")

EYES = Eyes(
    upper="M43 17C44-16 64-35 89-35C112-35 128-20 135-1",
    lower="M43 17C56 20 70 25 90 25C112 25 128 15 135-1",
    shut="M41 14C54 25 70 31 90 30C112 29 128 19 139 3",
    crease="M39 0C46-32 66-49 91-49C112-49 128-39 138-24",
    liner="M40 20C39-18 62-41 89-41C110-41 124-31 134-20Q144-15 156-23"
          "Q151-5 133 5C125-16 109-29 89-29C65-29 49-13 45 18Z",
    patch="M30 16C28-26 54-55 92-55C120-57 150-52 163-30C168 0 140 39 92 39C62 39 32 34 30 16Z",
    centre_x=84, iris_radius=33.5, lash_tips=((.62, 14, -18), (.73, 19, -18), (.84, 22, -16)))

SMILE = Expression(reach=57, lift=16, gap=15, teeth=15, upper=11, lower=16)
EXPRESSIONS = (
    SMILE,
    Expression(reach=55, lift=17, gap=0, upper=10, lower=20),  # content
    Expression(reach=64, lift=18, gap=26, teeth=18, upper=9, lower=15),  # beaming
    Expression(reach=56, lift=14, gap=38, upper=9, lower=13, roundness=.64, drop=-5),  # laughing
    Expression(reach=28, lift=1, gap=0, upper=17, lower=23, roundness=.75, drop=5),  # a kiss
    Expression(reach=52, lift=16, gap=0, lower=19, tilt=-9),  # playful
    Expression(reach=28, lift=-9, gap=26, teeth=7, upper=13, lower=14, roundness=.7, drop=-3),  # "ooh!"
    Expression(reach=45, lift=13, gap=9, upper=13, lower=19),  # shy
    Expression(reach=60, lift=16, gap=21, teeth=19, upper=10, lower=15, tilt=7),  # a grin
)
FLUTTERS = tuple(Expression(reach=55, lift=8, gap=gap, teeth=11, lower=15, ripple=ripple)
                 for gap, ripple in ((22, 5), (24, -3)))

_FRINGE_EDGE = "M0-180C22-140 70-130 112-112C156-92 172-50 172-4"
_FRONT_LOCKS = (
    Lock("M0-286C40-316 130-296 176-232C216-176 222-84 184-10", "M0-240C40-250 100-226 140-180C176-138 190-80 178-8",
         .42),
    Lock("M0-256C44-274 112-246 152-198C192-150 204-76 176-6", "M0-204C30-190 80-172 120-146C164-116 180-60 174-6", .4),
    Lock("M0-218C36-216 90-190 130-160C176-124 190-64 172-4", _FRINGE_EDGE, .36, 4),
)
_BACK_LOCKS = (
    Lock("M170-220C226-160 214-70 226-10C238 50 262 90 250 150C240 204 214 236 170 250",
         "M120-200C150-140 150-60 150 0C150 60 160 100 150 150C140 200 150 230 170 250", .52),
    Lock("M180 10C190 60 226 96 226 150C226 190 216 206 220 238C224 280 190 304 150 298",
         "M130 10C130 50 140 90 140 130C140 170 150 200 164 226C178 256 176 284 150 298", .42, 4),
    Lock("M160 20C160 70 186 110 180 156C176 196 160 210 164 244C168 284 136 312 92 306",
         "M100 20C100 60 90 100 90 140C90 180 80 204 94 234C108 262 118 290 92 306", .6, 4),
)
_HAIR_MASS = symmetric("M0-280C120-280 200-200 200-60C200 60 200 200 170 270C130 296 60 296 0 296")


def _complexion():
    return SKIN.modelled(HEAD_OUTLINE, CHEEK, CHIN[1])


def ears():
    return SKIN.ears(176, 24)


def head(with_ears=True):
    """Bald, with a nose, and with holes for the eyes."""
    skin = _complexion() + EYES.sockets(SKIN) + SKIN.nose(NOSE[1], NOSTRIL[0])
    return (ears() if with_ears else "") + holed(EYES.openings, skin) + path(HEAD_OUTLINE, line=SKIN.line, width=3)


def neck():
    """Lies behind the head, and ends without an outline at the collarbones."""
    return SKIN.neck(NECK_OUTLINE, CHIN[1])


def whites():
    return EYES.whites()


def irises(colour=BROWN):
    return EYES.irises(colour)


def lashes():
    return EYES.lashes()


def lids():
    return EYES.lids(SKIN, _complexion())


def brows():
    return mirrored(path("M40-72C39-77 42-81 48-83C80-95 120-92 146-62C118-80 84-81 47-70Q42-69 40-72Z", HAIR))


def lips(colour=ROSE, expression=SMILE, gloss=.6):
    return at(*MOUTH, mouth(expression, colour, SKIN, gloss))


def hair_back():
    return path(_HAIR_MASS, HAIR_DARK) + mirrored(locks(_BACK_LOCKS))


def hair_front():
    shadow = clipped(HEAD_OUTLINE, mirrored(haze(_FRINGE_EDGE, 28, SKIN.line, .4)))
    parting = brush("M0-280C0-250 0-210 0-174", 3.5, SKIN.line, belly=.7)
    return shadow + mirrored(locks(_FRONT_LOCKS)) + parting


def hair():
    """All the hair and the ears as one layer to lie over the head, with the face and neck left open."""
    return holed(HEAD_OUTLINE, holed(NECK_OUTLINE, hair_back()), ears()) + hair_front()


def face(iris=BROWN, lip=ROSE, expression=SMILE, asleep=False):
    """The whole bald face; it goes between `hair_back` and `hair_front`."""
    eyes = lids() if asleep else lashes()
    return whites() + irises(iris) + head() + eyes + brows() + lips(lip, expression)


def portrait(**look):
    """Face, neck and hair; takes the arguments of `face`."""
    return hair_back() + neck() + face(**look) + hair_front()

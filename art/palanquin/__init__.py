"""The palanquin scene: ten palanquins, ten sets of curtains and eleven of flowers, any of which go together."""
from art.kit import PEACOCK, PINK, SAFFRON, at, hanging_string, mirrored, piping, swags, tall_picture
from art.palanquin import body
from art.palanquin.courtyard import courtyard
from art.palanquin.curtains import CURTAINS, hung
from art.palanquin.flowers import FLOWERS
from art.palanquin.styles import STYLES
from art.procession.stage import STAGE, centred, thumbnail

BODY_FRAME = STAGE.child((384, 438), (768, 800))
CURTAIN_FRAME = STAGE.child((384, 741), (440, 440), anchor=(0.5, 1))
MIDDLE, WIDTH = (0, 500), 760
THUMBNAIL_SIZE = 170


def finished_palanquin(width, style=1, curtain=1, flowers=1):
    """A decorated palanquin centred on the origin, `width` across and 0.85 of that high. Variants count from 1."""
    look = STYLES[style - 1]
    layers = body.back(look), hung(CURTAINS[curtain - 1]), body.front(look), FLOWERS[flowers - 1]()
    return centred(MIDDLE, width / WIDTH, layers)


def _palanquin_sample():
    return centred((0, 540), 0.165, body.whole(STYLES[0]))


def _curtain_sample():
    return at(0, -42, at(0, 0, CURTAINS[0](), scale=(0.24, 0.31)), piping("M-52 0H52", 6))


def _flower_sample():
    return hanging_string(0, -26, 48, 9), mirrored(hanging_string(44, -26, 30, 8)), swags(-44, 44, -28, 2, 24, 9.5)


def assets():
    yield tall_picture("DolliV_BG.png", courtyard, middle_x=0)
    samples = ((PEACOCK, _palanquin_sample), (SAFFRON, _curtain_sample), (PINK, _flower_sample))
    for number, (tone, sample) in enumerate(samples, 1):
        yield thumbnail(f"DolliV_MainThumb_{number}.png", THUMBNAIL_SIZE, tone, sample)
    for number, style in enumerate(STYLES, 1):
        yield BODY_FRAME.picture(f"DolliV_UseItems_1_{number}.png", body.whole, style)
        yield BODY_FRAME.picture(f"DolliV_DoliFront_{number}.png", body.front, style)
    for number, curtain in enumerate(CURTAINS, 1):
        yield CURTAIN_FRAME.picture(f"DolliV_UseItems_2_{number}.png", hung, curtain)
    for number, flowers in enumerate(FLOWERS, 1):
        yield BODY_FRAME.picture(f"DolliV_UseItems_3_{number}.png", flowers)

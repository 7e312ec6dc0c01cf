"""The wedding car scene: nine cars with their own ribbons, ten roof decorations and nine sets of bonnet flowers."""
from art.car.body import car
from art.car.crests import CRESTS
from art.car.drive import drive
from art.car.flowers import FLOWERS
from art.car.measures import BONNET_Y, ROOF_Y
from art.car.models import MODELS
from art.car.ribbons import RIBBONS
from art.kit import AMETHYST, PEACOCK, PINK, SAFFRON, at, tall_picture
from art.procession.stage import STAGE, centred, thumbnail
from art.procession.trimmings import bow

CAR_FRAME = STAGE.child((384, 462), (760, 820))
MIDDLE, WIDTH = (0, 484), 720
THUMBNAIL_SIZE = 150


def _on_roof(crest):
    return at(0, ROOF_Y + 2, crest())


def _on_bonnet(flowers):
    return at(0, BONNET_Y, flowers())


def finished_car(width, model=1, crest=1, flowers=1):
    """A decorated car centred on the origin, `width` across and about 0.92 of that high. Variants count from 1."""
    layers = car(MODELS[model - 1]), _on_roof(CRESTS[crest - 1]), RIBBONS[model - 1](), _on_bonnet(FLOWERS[flowers - 1])
    return centred(MIDDLE, width / WIDTH, layers)


def _paint_sample():
    return centred((0, 556), 0.18, car(MODELS[1]))


def _roof_sample():
    return centred((0, 270), 0.42, car(MODELS[1]), _on_roof(CRESTS[3]))


def _ribbon_sample():
    return bow(0, -12, 52)


def _flower_sample():
    return at(0, 0, FLOWERS[4](), scale=0.46)


def assets():
    yield tall_picture("CarView_BG.png", drive, middle_x=0)
    samples = ((PEACOCK, _paint_sample), (AMETHYST, _roof_sample), (SAFFRON, _ribbon_sample), (PINK, _flower_sample))
    for number, (tone, sample) in enumerate(samples, 1):
        yield thumbnail(f"CarView_MainThumb_{number}.png", THUMBNAIL_SIZE, tone, sample)
    for number, (model, ribbons) in enumerate(zip(MODELS, RIBBONS, strict=True), 1):
        yield CAR_FRAME.picture(f"CarView_UseItems_1_{number}.png", car, model)
        yield CAR_FRAME.picture(f"CarView_UseItems_3_{number}.png", ribbons)
    for number, crest in enumerate(CRESTS, 1):
        yield CAR_FRAME.picture(f"CarView_UseItems_2_{number}.png", _on_roof, crest)
    for number, flowers in enumerate(FLOWERS, 1):
        yield CAR_FRAME.picture(f"CarView_UseItems_4_{number}.png", _on_bonnet, flowers)

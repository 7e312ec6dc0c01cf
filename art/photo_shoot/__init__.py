"""The photo shoot: five places to pose in, the camera and the hand that points to it."""
from art.kit import AMETHYST, MIDNIGHT, PEACOCK, PINK, PLUM, SCENE_SIZE, at, awning, carpet, picture, tall_picture
from art.photo_shoot import camera
from art.photo_shoot.festive import flower_stage, night_of_lamps
from art.photo_shoot.outdoors import garden, lakeside
from art.photo_shoot.palace import palace_court

# Each with the cloth that frames it on a tall phone.
PLACES = ((palace_court, PEACOCK), (garden, PINK), (lakeside, AMETHYST), (flower_stage, PLUM),
          (night_of_lamps, MIDNIGHT))


def backdrop(place, cloth):
    # The places are drawn about their middle. The couple hide much of them, so the best is kept high and at the sides.
    return at(SCENE_SIZE[0] / 2, 0, place()), awning(cloth), carpet(cloth)


def assets():
    for number, place in enumerate(PLACES, 1):
        yield tall_picture(f"PS_Bg_{number}.png", backdrop, *place)
    yield camera.FRAME.picture("PS_Camera.png", camera.camera)
    yield picture("HandIndicator.png", (70, 90), camera.pointing_hand, scale=0.97)

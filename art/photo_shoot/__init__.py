"""The photo shoot: five places to pose in, the camera and the hand that points to it."""
from art.kit import SCENE_SIZE, picture
from art.photo_shoot import camera
from art.photo_shoot.festive import flower_stage, night_of_lamps
from art.photo_shoot.outdoors import garden, lakeside
from art.photo_shoot.palace import palace_court

PLACES = (palace_court, garden, lakeside, flower_stage, night_of_lamps)


def assets():
    # The places are drawn about their middle. The couple hide much of them, so the best is kept high and at the sides.
    for number, place in enumerate(PLACES, 1):
        yield picture(f"PS_Bg_{number}.png", SCENE_SIZE, place, centre=(0, SCENE_SIZE[1] / 2))
    yield camera.FRAME.picture("PS_Camera.png", camera.camera)
    yield picture("HandIndicator.png", (70, 90), camera.pointing_hand, scale=0.97)

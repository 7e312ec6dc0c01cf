"""Where the game puts the bride's layers. She is drawn with the origin between her eyes, in her body's pixels."""
from art.faces.bride import FIGURE
from art.kit import Frame, at

FACE = Frame((100, 130), (0, FIGURE.y - 65))
CHEST = Frame((768, 1024), (384 - 376.84, FACE.centre[1] + 806.57 - 512))
DRESS = CHEST.child((415.74, 363.16), (540, 740))

WHITES = FACE.child((49.5, 58.24), (100, 40))
LASHES = FACE.child((50.54, 60.13), (110, 50))
HAIR = FACE.child((49.5, 73.59), (160, 200))
CROWN = FACE.child((49.5, 142.69), (180, 170))
PHOTO_LIPS = FACE.child((49.52, 20.94), (50, 32))

BLUSH = FACE.child((50.52, 31.37), (100, 60))
IRISES = WHITES
LIPS = FACE.child((49.5, 21.74), (50, 32))
EYE_SHADOW = FACE.child((49.5, 61.12), (100, 50))
NOSE_RING = FACE.child((72.02, 47.68), (70, 70))
EARRINGS = FACE.child((49.52, 24.63), (150, 90))
NECKLACE = FACE.child((47.47, -51.17), (130, 130))

FLOOR = 780


def on_face(*shapes):
    """Shapes drawn in the units of `art.faces`, brought to the figure's size."""
    return at(0, 0, *shapes, scale=FIGURE.scale)


def landmark(point):
    """A point of `art.faces.bride` on the figure."""
    return point[0] * FIGURE.scale, point[1] * FIGURE.scale

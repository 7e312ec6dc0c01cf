"""The groom as the game layers him, with everything that he can be dressed in.

Other pictures can show him whole: `from art.groom import dressed_groom`.
"""
from art.faces import groom as face
from art.groom import menu, whiskers
from art.groom.body import at_face, body
from art.groom.figure import dressed_groom, turban
from art.groom.outfits import OUTFITS
from art.kit import Frame, picture

__all__ = ["assets", "dressed_groom"]

EYES = (387.07, 823.01)  # In the canvas of BD_Neck.png.
BODY = Frame((768, 1024), (384 - EYES[0], EYES[1] - 512))
OUTFIT = BODY.child((406.53, 380.55), (460, 780))
FACE = BODY.child((387.07, 832.48), (114, 150))
TURBAN = FACE.child((54.46, 93.35), (170, 180))

FACE_LAYERS = (
    ("BD_WhitePart.png", (114, 40), (57.53, 65.53), face.whites),
    ("BD_Eyeball.png", (114, 40), (56.5, 65.53), face.irises),
    ("BD_EyeBrow.png", (114, 40), (55.48, 78), face.brows),
    ("BD_Hair.png", (150, 130), (55.48, 105.83), face.hair),
)
THUMB_SIZE = (140, 180)


def bare_face():
    return at_face(face.head(), face.lashes(), face.lips())


def assets():
    yield BODY.picture("BD_Neck.png", body)
    yield FACE.picture("BD_Face.png", bare_face)
    yield TURBAN.picture("BD_ExtraItm_UseItm_11_1.png", turban)
    for layer in FACE_LAYERS:
        yield face.FIGURE.picture(*layer)
    for number, outfit in enumerate(OUTFITS, 1):
        yield OUTFIT.picture(f"BD_UseItems_11_{number}.png", outfit)
        yield picture(f"BD_SubThumb_11_{number}.png", (140, 280), menu.outfit_thumb, number)
    for number in range(1, len(whiskers.BEARDS) + 1):
        yield face.FIGURE.picture(f"BM_UseBeard_{number}.png", (130, 130), (56.5, 7.96), whiskers.beard, number)
        yield picture(f"BM_BeardThumb_{number}.png", THUMB_SIZE, menu.whiskers_thumb, number, 0)
    for number in range(1, len(whiskers.MUSTACHES) + 1):
        yield face.FIGURE.picture(f"BM_UseMuch_{number}.png", (100, 50), (57.53, 24.27), whiskers.mustache, number)
        yield picture(f"BM_MuchThumb_{number}.png", THUMB_SIZE, menu.whiskers_thumb, 0, number)
    for name, button in menu.BUTTONS:
        yield picture(name, (112, 112), button)

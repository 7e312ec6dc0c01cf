"""The bride of the dress-up scene, the photo shoot and the ceremony. Other pictures draw her with `dressed_bride`."""
from art.bride import layout, thumbs
from art.bride.body import chest
from art.bride.crowns import CROWNS
from art.bride.figure import LAYERS, OUTFITS, bare_head, dressed_bride
from art.bride.makeup import photo_lips
from art.faces import bride as face
from art.kit import picture

__all__ = ["assets", "dressed_bride"]


def _figure():
    yield layout.CHEST.picture("GDP_GirlChest.png", chest)
    yield layout.FACE.picture("GDP_GirlFace.png", bare_head)
    for name, frame, draw in (("WhitePart", layout.WHITES, face.whites), ("EyeLiner", layout.LASHES, face.lashes),
                              ("Hair", layout.HAIR, face.hair)):
        yield frame.picture(f"GDP_Girl_{name}.png", lambda draw=draw: layout.on_face(draw()))
    for number, expression in enumerate(face.EXPRESSIONS, 1):
        yield layout.PHOTO_LIPS.picture(f"PhotoShoot_Lips_Exp_{number}.png", photo_lips, expression)


def _wardrobe():
    for number, outfit in enumerate(OUTFITS, 1):
        yield layout.DRESS.picture(f"GD_UseItems_11_{number}.png", outfit)
        yield picture(f"GD_SubThumb_11_{number}.png", (140, 210), thumbs.outfit_card, number)
    for number, crown in enumerate(CROWNS, 1):
        yield layout.CROWN.picture(f"GD_UseItems_11_BackSide_{number}.png", crown)
        yield picture(f"GD_SubThumb_11_Mukut_{number}.png", (140, 200), thumbs.crown_card, number)


def _makeup():
    for category, (kind, layer) in enumerate(LAYERS.items(), 1):
        for number in range(1, len(layer.items) + 1):
            yield layer.frame.picture(f"GMK_UseItems_{category}_{number}.png", layer.item, number)
            yield picture(f"GMK_SubThumb_{category}_{number}.png", (140, 180), thumbs.item_card, kind, number)


def _buttons():
    for name, tone, sign in thumbs.MAIN_BUTTONS:
        yield picture(name, (112, 112), thumbs.button, tone, sign, 51)
    for category, (tone, sign) in enumerate(thumbs.MAKEUP_BUTTONS, 1):
        yield picture(f"GMK_MainThumb_{category}.png", (92, 92), thumbs.button, tone, sign, 42)


def assets():
    return [*_figure(), *_wardrobe(), *_makeup(), *_buttons()]

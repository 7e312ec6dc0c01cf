"""The whole bride, layered as the game layers her. Items are numbered from 1, as in the game; 0 is none."""
from typing import Callable, NamedTuple

from art.bride import drapes, jewellery, layout, lehengas, makeup
from art.bride.body import chest
from art.bride.crowns import CROWNS
from art.bride.layout import on_face
from art.faces import bride as face
from art.kit import RUBY, Frame, dot, join

OUTFITS = (lehengas.red_lehenga, lehengas.peacock_fishtail, drapes.silk_sari, lehengas.lotus_gown,
           drapes.marigold_sharara, lehengas.jacket_lehenga, lehengas.ivory_anarkali, lehengas.mirror_ghagra,
           drapes.patiala_suit, lehengas.starlight_gown)


class Layer(NamedTuple):
    """One kind of makeup or jewellery: where it lies, and the arguments of `draw` for each item."""

    frame: Frame
    draw: Callable
    items: tuple

    def item(self, number):
        return number and self.draw(*self.items[number - 1])


# In the order of the game's makeup layers.
LAYERS = {
    "blush": Layer(layout.BLUSH, makeup.blush, makeup.BLUSHES),
    "eyes": Layer(layout.IRISES, makeup.irises, makeup.EYE_COLOURS),
    "lips": Layer(layout.LIPS, makeup.lipstick, makeup.LIPSTICKS),
    "eye_shadow": Layer(layout.EYE_SHADOW, makeup.eye_shadow, makeup.EYE_SHADOWS),
    "nose_ring": Layer(layout.NOSE_RING, jewellery.nose_ring, tuple(zip(jewellery.NOSE_RINGS))),
    "earrings": Layer(layout.EARRINGS, jewellery.earrings, tuple(zip(jewellery.EARRING_DESIGNS))),
    "necklace": Layer(layout.NECKLACE, jewellery.necklace, tuple(zip(jewellery.NECKLACES))),
}
BARE_FACE = dict.fromkeys(LAYERS, 0) | {"eyes": 1, "lips": 1}
WEDDING_DAY = {"blush": 1, "eyes": 1, "lips": 2, "eye_shadow": 1, "nose_ring": 2, "earrings": 1, "necklace": 2}


def bare_head():
    return on_face(face.head(with_ears=False), face.brows(), dot(*face.BINDI, 9, RUBY.light, RUBY.dark, 2))


def head(crown=0, **items):
    """Her head and jewellery, wearing nothing but the `items` named (see `LAYERS`)."""
    worn = {name: LAYERS[name].item(number) for name, number in (BARE_FACE | items).items()}
    over_the_face = (worn[name] for name in ("blush", "lips", "eye_shadow", "nose_ring", "necklace"))
    return join(on_face(face.whites()), worn["eyes"], bare_head(), over_the_face, on_face(face.lashes(), face.hair()),
                crown and CROWNS[crown - 1](), worn["earrings"])


def dressed_bride(outfit=1, crown=1, **items):
    """The bride on her wedding day, or with other `items` (see `LAYERS`), as in `dressed_bride(3, 2, necklace=4)`.

    The origin is between her eyes. She reaches from y -135 (the tallest crown) to `layout.FLOOR`, and 225 to each side.
    """
    return join(chest(), OUTFITS[outfit - 1](), head(crown, **WEDDING_DAY | items))

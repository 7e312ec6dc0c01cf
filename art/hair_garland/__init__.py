"""The hair garland: the bride from behind, and the flowers and jewels for her bun and her braid."""
from art.hair_garland import figure
from art.hair_garland.braids import BRAIDS
from art.hair_garland.ornaments import ORNAMENTS
from art.hair_garland.rings import RINGS
from art.hair_garland.room import dressing_room, lamplight
from art.kit import (AMETHYST, GILT, GOLD_LINE, INK, PEACOCK, PINK, SCENE, WHITE, at, box, clipped, dot, drop_shadowed,
                     gradient, picture, rosette, tall_picture)

GIRL = SCENE.child((384, 432.84), (768, 1100))
BUN = SCENE.child((384, 813.77), (190, 180))
THUMB_SIZE = (170, 170)

# Each layer's frame, its variants, and the point of the scene about which they are drawn.
LAYERS = (
    (SCENE.child((387.07, 791.7), (320, 320)), RINGS, figure.BUN_CENTRE),
    (SCENE.child((384, 508.65), (200, 460)), BRAIDS, figure.BRAID_TOP),
    (SCENE.child((387.07, 806.1), (190, 190)), ORNAMENTS, figure.BUN_CENTRE),
)

THUMBS = (
    (PINK, lambda: at(0, 0, RINGS[1](), figure.bun(), scale=0.47)),
    (PEACOCK, lambda: at(-104, -148, figure.braid(), BRAIDS[2](), scale=0.59, turn=-35)),
    (AMETHYST, lambda: at(0, 0, figure.bun(), ORNAMENTS[0](), scale=0.76)),
)


def layer(category, variant):
    """A variant where it lies in the scene. Both count from 1, as in the files' names."""
    _, variants, origin = LAYERS[category - 1]
    return at(*origin, drop_shadowed(variants[variant - 1](), drop=2, blur=1.5))


def girl_behind_shelf():
    """She ends where the shelf still hides her on the tallest phone."""
    return clipped(box(0, 0, 768, 1024 + 10, 0, INK), figure.girl())


def bun():
    return at(*figure.BUN_CENTRE, figure.bun())


def finished_garland(ring=2, braid=1, ornament=1):
    """The bride with her hair dressed, drawn about her bun: her head is 300 wide and her braid ends 500 below."""
    x, y = figure.BUN_CENTRE
    return at(-x, -y, figure.girl(), layer(2, braid), layer(1, ring), bun(), layer(3, ornament))


def thumb(tone, draw):
    window = dot(0, 0, 68, gradient(WHITE, tone.pale, radial=True))
    return (dot(0, 3, 80, INK, opacity=0.3), dot(0, 0, 79, GILT, GOLD_LINE, 2),
            rosette(40, dot(0, -74, 2.2, "#fffbe6", "#d9931f", 0.6)), window, clipped(window, draw()),
            dot(0, 0, 68, "none", tone.dark, 3))


def assets():
    yield tall_picture("Gajara_NewBG.png", dressing_room)
    yield SCENE.picture("GajaraV_Transparent.png", lamplight)
    yield GIRL.picture("GajaraV_Girl.png", girl_behind_shelf)
    yield BUN.picture("GajaraV_Ambodo.png", bun)
    for category, ((frame, variants, _), look) in enumerate(zip(LAYERS, THUMBS), 1):
        yield picture(f"GajaraV_MainThumb_{category}.png", THUMB_SIZE, thumb, *look)
        for variant in range(1, len(variants) + 1):
            yield frame.picture(f"GajaraV_UseItems_{category}_{variant}.png", layer, category, variant)

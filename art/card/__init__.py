"""The invitation card: six layers of nine variants each, on a craft table."""
from art.card.borders import BORDERS
from art.card.craft import CARD_SIZE, cut_out, raised
from art.card.emblems import EMBLEMS
from art.card.hangings import HANGINGS
from art.card.motifs import MOTIFS
from art.card.papers import PAPERS
from art.card.plates import PLATES, title
from art.card.table import craft_table
from art.kit import (AMETHYST, EMERALD, GILT, GOLD_LINE, INK, PEACOCK, PINK, SAFFRON, SAPPHIRE, WHITE, Frame, at,
                     gradient, picture, rounded, tall_picture)

CARD = Frame(CARD_SIZE)
PLATE = CARD.child((298.24, 357.42), (428, 168))
TITLE = PLATE.child((213.93, 83.5), (380, 110))
THUMB_SIZE = (112, 112)


def _on_plate(draw):
    return at(0, 6, draw())


# Each layer's frame, its variants, and how a variant is set in that frame.
LAYERS = (
    (CARD, PAPERS, lambda draw: draw()),
    (PLATE, PLATES, lambda draw: raised(_on_plate(draw))),
    (CARD.child((333.06, 469.68), (200, 190)), EMBLEMS, lambda draw: cut_out(at(-4, 66, draw()))),
    (CARD.child((131.33, 485), (160, 400)), HANGINGS, lambda draw: raised(at(0, -194, draw()))),
    (CARD.child((209.16, 212.53), (300, 220)), MOTIFS, lambda draw: cut_out(at(0, 93, draw(), scale=0.97))),
    (CARD.child((266.5, 354.54), CARD_SIZE), BORDERS, lambda draw: draw()),
)

THUMBS = (
    (SAFFRON, lambda: [at(x, y, PAPERS[i](), scale=0.098, turn=x) for i, x, y in ((4, -12, 1), (3, 12, 1), (1, 0, 0))]),
    (PEACOCK, lambda: at(0, 0, PLATES[0](), title(), scale=0.275, turn=-35)),
    (PINK, lambda: at(0, 35, EMBLEMS[0](), scale=0.47)),
    (SAPPHIRE, lambda: at(0, -42, HANGINGS[0](lengths=(62, 104, 62)), scale=0.5)),
    (EMERALD, lambda: at(0, 34, MOTIFS[0](), scale=0.36)),
    (AMETHYST, lambda: at(0, 0, BORDERS[0](size=(230, 280)), scale=0.3)),
)


def layer(category, variant):
    """A variant where it lies on the card. Both count from 1, as in the files' names."""
    frame, variants, setting = LAYERS[category - 1]
    return frame.place(setting(variants[variant - 1]))


def plate_title():
    return PLATE.place(_on_plate(title))


def finished_card(variants=(2, 1, 1, 1, 1, 2)):
    """A whole card of `CARD_SIZE` about the origin, given the variant of each layer."""
    return [layer(category, variant) for category, variant in enumerate(variants, 1)] + [plate_title()]


def thumb(tone, draw):
    return (at(0, 3, rounded(104, 104, 24, INK, opacity=0.3)), rounded(104, 104, 24, GILT, GOLD_LINE),
            rounded(94, 94, 19, gradient(WHITE, tone.pale), tone.dark, 2.5), draw())


def assets():
    yield tall_picture("CardView_BG.png", craft_table)
    yield TITLE.picture("Card_FrameNAME.png", plate_title)
    for category, ((frame, variants, _), look) in enumerate(zip(LAYERS, THUMBS), 1):
        yield picture(f"CardView_MainThumb_{category}.png", THUMB_SIZE, thumb, *look)
        for variant in range(1, len(variants) + 1):
            yield frame.picture(f"CardView_UseItems_{category}_{variant}.png", layer, category, variant)

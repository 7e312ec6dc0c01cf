"""The list's four tiles. Each shows a hand playing its game."""
from art.kit import (BLOSSOM, GOLD_LINE, PEACOCK, SCARLET, WHITE, at, clipped, icon, lattice, picture, plaque, posy,
                     round_button, rounded, stroke, twinkles)
from art.minigames import backdrops, belt, faces, festive, finery, pieces, treats
from art.minigames.finery import pointing_hand
from art.minigames.pieces import sticker

WINDOW = (272, 242, 22)


def _arrow(d, *heads):
    """A white arrow along a curve; each head is (x, y, turn)."""
    return [(stroke(d, colour, width), [at(x, y, stroke("M-10-10L0 0L-10 10", colour, width), turn=turn)
                                        for x, y, turn in heads])
            for colour, width in ((PEACOCK.line, 10), (WHITE, 6))]


def _garden():
    return at(-146, -250, backdrops.garden(), scale=0.38)


def memory():
    elephant = pieces.card_face(*pieces.CARDS[5])
    cards = ((-58, -55, elephant, -6), (58, -55, pieces.card_back(), 4), (-58, 58, pieces.card_back(), 3),
             (58, 58, elephant, 6))
    return (rounded(*WINDOW, PEACOCK.fill), rounded(*WINDOW, lattice()),
            [at(x, y, card, scale=0.66, turn=turn) for x, y, card, turn in cards],
            twinkles(((-104, -92), (8, 4), (112, 20)), 17), pointing_hand(86, 66))


def happy_faces():
    return (_garden(), at(-84, 62, faces.adoring(), scale=0.66, turn=-14), at(80, -56, faces.fuming(), scale=0.64),
            at(106, -28, round_button(SCARLET, icon("cross", SCARLET), r=19)),
            at(-30, -36, faces.laughing(), turn=-8), twinkles(((-104, -76), (34, -92), (-104, -14)), 16),
            pointing_hand(12, 6, -35))


def catching():
    falling = ((-84, -66, treats.mango, -15), (0, -30, finery.gift, 12), (86, -72, treats.laddoos, 10))
    return (_garden(), [at(x, y, sticker(draw), scale=0.7, turn=turn) for x, y, draw, turn in falling],
            at(0, 64, pieces.basket(), scale=0.72), _arrow("M-84 70H-118M84 70H118", (-120, 70, 180), (120, 70, 0)),
            pointing_hand(40, 64, -40))


def sorting():
    riders = ((74, -80, festive.dhol), (70, 80, treats.lotus_on_pad))
    return (rounded(*WINDOW, BLOSSOM.fill), rounded(*WINDOW, lattice("#ffffff70")),
            at(8, -130, belt.slats(), scale=0.44), at(-99, -130, belt.rails(), scale=0.44),
            [at(x, y, sticker(draw), scale=0.66) for x, y, draw in riders],
            at(-72, 40, belt.open_box(), sticker(festive.elephant), scale=0.66),
            _arrow("M22-40Q-30-96-66-54", (-68, -51, 128)), at(48, -6, sticker(festive.elephant), scale=0.8),
            pointing_hand(72, 12, -35))


def tile(scene):
    return at(0, -6, plaque(290, 260), clipped(rounded(*WINDOW, WHITE), scene()), rounded(*WINDOW, "none", GOLD_LINE),
              posy(0, 123, 46))


def assets():
    for number, scene in enumerate((memory, happy_faces, catching, sorting)):
        yield picture(f"MG_LvlThumb_{number}.png", (300, 280), tile, scene)

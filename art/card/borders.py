"""The card's borders. They keep within 50 of its edge, but for their corners."""
from art.card.craft import CARD_SIZE, card_outline
from art.kit import (AMETHYST, BLOSSOM, EMERALD, GOLD, GOLD_LIGHT, GOLD_LINE, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON,
                     SAPPHIRE, TURMERIC, WHITE, at, blossom, border, brooch, dot, drop_gem, garland, gem, gold_star,
                     heart, lotus, mango_leaf, mirrored, paisley, peacock_feather, pearl, piping, posy, rose, stroke,
                     strung, vine)
from art.kit.creatures import painted

INSET = 29
TRACK = card_outline(INSET)


def _corners(*shapes, size=CARD_SIZE):
    """Shapes drawn for the top left corner of the track, repeated in all four."""
    top = mirrored(at(INSET - size[0] / 2, INSET - size[1] / 2, shapes))
    return top, at(0, 0, top, scale=(1, -1))


def brocade(size=CARD_SIZE):
    return border(card_outline(INSET, size=size), 30, RUBY), _corners(brooch(3, 3, 27), size=size)


def marigolds():
    return (_corners([mango_leaf(0, 0, 52, turn) for turn in (112, 158, 135)]), garland(TRACK, 14),
            _corners(rose(2, 2, 23)))


def jewels():
    stones = [gem(0, 0, 6.5, SAPPHIRE), pearl(0, 0, 5.5), gem(0, 0, 6.5, PINK), pearl(0, 0, 5.5)]
    return (piping(card_outline(INSET - 10), 4), piping(card_outline(INSET + 10), 4), strung(TRACK, stones, 128),
            _corners(drop_gem(26, 26, 17, PINK, 135), gem(3, 3, 17, SAPPHIRE)))


def roses():
    return vine(TRACK, 22, flower=rose(0, 0, 11, PINK)), _corners(posy(14, 14, 54, RUBY, BLOSSOM, -45))


def paisleys():
    pair = [paisley(0, 0, 17, PEACOCK, 70), paisley(0, 0, 17, MAGENTA, 110)]
    return (piping(card_outline(INSET - 14), 5), strung(TRACK, pair, 64),
            _corners(dot(4, 4, 25, MAGENTA.ball, GOLD, 3), blossom(4, 4, 20, TURMERIC, 10)))


def lace_and_ribbon():
    frill = (dot(0, 6, 13, WHITE, BLOSSOM.dark, 1),
             [dot(x, y, 1.8, BLOSSOM.dark) for x, y in ((-6, 11), (0, 14), (6, 11))])
    loop = (painted("M0 0Q-4 20-16 34L-4 32L2 42Q8 20 0 0Z", PINK),
            painted("M0 0C-14-24-40-16-34 2C-30 18-12 12 0 0Z", PINK))
    return (strung(TRACK, at(0, 0, frill), 92), stroke(card_outline(INSET - 2), PINK.dark, 15),
            stroke(card_outline(INSET - 2), PINK.light, 12), stroke(card_outline(INSET - 2), WHITE, 3.5, dash=(0, 11)),
            _corners(at(8, 8, mirrored(loop), heart(0, 0, 10), turn=-45)))


def feathers():
    return (stroke(TRACK, GOLD_LINE, 34), stroke(TRACK, GOLD_LIGHT, 31),
            strung(TRACK, peacock_feather(-34, 0, 66, 90), 52),
            _corners(brooch(3, 3, 26, SAPPHIRE, PEACOCK)))


def bunting():
    flags = [painted("M-13 0H13L0 26Z", tone, 1.2) + dot(0, 8, 3, WHITE)
             for tone in (RUBY, TURMERIC, PEACOCK, AMETHYST, SAFFRON, EMERALD)]
    line = card_outline(INSET - 10)
    return strung(line, flags, 78), piping(line, 5), _corners(gold_star(2, 2, 26, turn=-45))


def lotuses():
    return (border(TRACK, 34, EMERALD, "waves"), strung(TRACK, at(0, 0, lotus(0, 0, 21), turn=180), 22),
            _corners(at(8, 8, lotus(0, 0, 34, MAGENTA), turn=135)))


BORDERS = (brocade, marigolds, jewels, roses, paisleys, lace_and_ribbon, feathers, bunting, lotuses)

"""The card's borders. Their sides keep within 50 of its edge; the head and the foot have room for more."""
from art.card.craft import CARD_SIZE, card_outline
from art.kit import (AMETHYST, BLOSSOM, EMERALD, GOLD_LINE, MAGENTA, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY, SAFFRON,
                     SAPPHIRE, SKY, TURMERIC, WHITE, at, blossom, border, brooch, diya, dot, drop_gem, garland, gem,
                     gold_star, heart, lily_pad, lotus, mandala, mango_leaf, mirrored, oval, paisley, path, pattern,
                     peacock_feather, pearl, pearls, piping, posy, rose, rosette, sag, scalloped, spread, sprig, stroke,
                     strung, swags, vine)
from art.kit.creatures import feather_fan, painted, peacock

INSET = 29
TRACK = card_outline(INSET)
RIGHT, FOOT = (side / 2 - INSET for side in CARD_SIZE)
HEAD = -FOOT


def _corners(*shapes, size=CARD_SIZE):
    """Shapes drawn for the top left corner of the track, repeated in all four."""
    top = mirrored(at(INSET - size[0] / 2, INSET - size[1] / 2, shapes))
    return top, at(0, 0, top, scale=(1, -1))


def brocade(size=CARD_SIZE):
    """A palace doorway."""
    right, head = size[0] / 2 - INSET, INSET - size[1] / 2
    arch = scalloped(f"M0 {head + 18}C{right * 0.3} {head + 60} {right - 16} {head + 30} {right - 12} {head + 140}",
                     5, 11)
    spandrel = arch + f"H{right}V{head}H0Z"
    return (mirrored(path(spandrel, RUBY.fill), path(spandrel, pattern(22, 22, sprig(0, 0, 6), stagger=True)),
                     piping(arch, 7)),
            border(card_outline(INSET, size=size), 30, RUBY), _corners(brooch(3, 3, 27), size=size),
            drop_gem(0, head + 36, 15, EMERALD, 180), brooch(0, head + 2, 24))


def marigolds():
    leaves = [mango_leaf(x, HEAD, 72 - abs(x) / 12) for x in spread(-200, 200, 11)]
    lamps = [diya(x, FOOT - 26, r) for x, r in ((-84, 25), (84, 25), (0, 33))]
    return leaves, garland(TRACK, 15), swags(-RIGHT, RIGHT, HEAD, 3, 44, 12), _corners(rose(2, 2, 25)), lamps


def jewels():
    stones = [gem(0, 0, 8, SAPPHIRE), pearl(0, 0, 6), gem(0, 0, 8, PINK), pearl(0, 0, 6)]
    knots = spread(-RIGHT, RIGHT, 5)
    loops = [(pearls(sag((left, HEAD), (right, HEAD), 52), 5), drop_gem((left + right) / 2, HEAD + 72, 15, PINK))
             for left, right in zip(knots, knots[1:])]
    tiara = [at(0, FOOT, drop_gem(0, -44 + abs(turn) / 12, 20 - abs(turn) / 12, tone), turn=turn)
             for turn, tone in ((-70, SAPPHIRE), (70, SAPPHIRE), (-36, PINK), (36, PINK), (0, SAPPHIRE))]
    return (loops, tiara, stroke(TRACK, MIDNIGHT.dark, 24), piping(card_outline(INSET - 13), 5),
            piping(card_outline(INSET + 13), 5), strung(TRACK, stones, 120), _corners(gem(3, 3, 19, SAPPHIRE)),
            brooch(0, FOOT - 2, 26, PINK, SAPPHIRE))


def roses():
    """Climbing thickly over two opposite corners."""
    spray = (posy(-112, 16, 56, PINK, BLOSSOM), posy(-16, 112, 52, PINK, BLOSSOM, 90), posy(-188, 8, 40, RUBY, BLOSSOM),
             posy(-40, 40, 76, RUBY, BLOSSOM, 45))
    return (vine(TRACK, 23, flower=rose(0, 0, 15, PINK)), _corners(rose(6, 6, 24)),
            rosette(2, at(RIGHT, HEAD, spray)))


def paisleys():
    pair = [paisley(0, 0, 17, PEACOCK, 70), paisley(0, 0, 17, SAFFRON, 110)]
    sun = at(0, HEAD + 18, mirrored(paisley(112, 18, 28, MAGENTA, 110), paisley(62, 22, 36, PEACOCK, 115)),
             mandala(0, 0, 44, (MAGENTA, SAFFRON, PEACOCK)))
    return (stroke(TRACK, PLUM.light, 32), piping(card_outline(INSET - 16), 4),
            piping(scalloped(card_outline(INSET + 16), 56, -7), 4), strung(TRACK, pair, 64),
            _corners(paisley(36, 36, 32, MAGENTA, 135), blossom(4, 4, 25, TURMERIC, 10)), rosette(2, sun))


def lace_and_ribbon():
    frill = (dot(0, 6, 13, WHITE, BLOSSOM.dark, 1),
             [dot(x, y, 1.8, BLOSSOM.dark) for x, y in ((-6, 11), (0, 14), (6, 11))])
    loop = (painted("M0 0Q-4 20-16 34L-4 32L2 42Q8 20 0 0Z", PINK),
            painted("M0 0C-14-24-40-16-34 2C-30 18-12 12 0 0Z", PINK))
    valance = scalloped(f"M{RIGHT} {HEAD + 26}H{-RIGHT}", 5, 30)
    drapes = (stroke(valance, WHITE, 20, dash=(0, 15)), painted(valance + f"V{HEAD}H{RIGHT}Z", PINK),
              at(0, -12, stroke(valance, WHITE, 4, dash=(0, 11))))
    return (drapes, strung(TRACK, at(0, 0, frill), 92), stroke(card_outline(INSET - 2), PINK.dark, 15),
            stroke(card_outline(INSET - 2), PINK.light, 12), stroke(card_outline(INSET - 2), WHITE, 3.5, dash=(0, 11)),
            _corners(at(8, 8, mirrored(loop), heart(0, 0, 10), turn=-45)),
            at(0, FOOT - 34, mirrored(loop), heart(0, 0, 10), scale=(2.1, 1.4)))


def feathers():
    fan = at(0, 0, feather_fan(0, 0, 104, 36, 5), turn=135)
    return (border(TRACK, 22, SAPPHIRE, "diamonds"), strung(TRACK, peacock_feather(-38, 0, 76, 90), 26),
            _corners(fan, brooch(3, 3, 26, SAPPHIRE, PEACOCK)), at(0, FOOT + 18, peacock(), scale=0.72))


def _balloon(tone, length, turn):
    return at(0, 0, stroke(f"M0 0V{-length}", GOLD_LINE, 1.4), oval(0, -length - 22, 20, 24, tone.ball, tone.line),
              turn=turn)


def bunting():
    flags = [painted("M-15 0H15L0 31Z", tone, 1.2) + dot(0, 9, 3.6, WHITE)
             for tone in (RUBY, TURMERIC, PEACOCK, AMETHYST, SAFFRON, EMERALD)]
    line, festoon = card_outline(INSET - 12), sag((0, HEAD - 10), (RIGHT, HEAD + 30), 42)
    balloons = at(RIGHT - 8, FOOT, _balloon(PEACOCK, 56, -8), _balloon(TURMERIC, 60, -66), _balloon(RUBY, 48, -36))
    return (mirrored(strung(festoon, flags, 8), piping(festoon, 3), balloons), strung(line, flags, 72), piping(line, 5),
            _corners(gold_star(2, 2, 26, turn=-45)), gold_star(0, HEAD, 24))


def lotuses():
    """Rising from a pond along the foot."""
    ripples = scalloped(f"M{-RIGHT} {FOOT - 44}H{RIGHT}", 10, -8)
    pond = path(ripples + f"V{FOOT}H{-RIGHT}Z", SKY.fill, WHITE, 3)
    blooms = mirrored(lily_pad(100, FOOT - 26, 36), lotus(178, FOOT - 44, 42, MAGENTA)), lotus(0, FOOT - 36, 54)
    return (pond, border(TRACK, 34, EMERALD, "waves"), strung(TRACK, lotus(0, 0, 25), 22, follow=False),
            _corners(at(8, 8, lotus(0, 0, 34, MAGENTA), turn=135)), blooms)


BORDERS = (brocade, marigolds, jewels, roses, paisleys, lace_and_ribbon, feathers, bunting, lotuses)

"""What is worn down the braid, drawn from its top. Each piece shrinks as the braid narrows."""
from art.hair_garland.figure import BRAID_LENGTH, braid_half_width
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GILT, GOLD, GOLD_LINE, LIME, MAGENTA, PINK, RUBY, SAFFRON,
                     SAPPHIRE, SCARLET, SKY, TURMERIC, at, bell, blossom, brooch, drop_gem, flipped, fringe, gem,
                     gold_star, heart, jasmine, jasmine_string, leaf, lotus, mango_leaf, marigold, mirrored, path,
                     pearls, piping, reused, rose, stroke, tassel, vine)
from art.kit.creatures import butterfly, crescent, feather_fan

FIRST = 46


def _down(gap, *pieces):
    """The pieces in turn, each drawn for a braid 100 wide and `gap` below the last; upper ones lie on top."""
    pieces, placed, y = [reused(piece) for piece in pieces], [], FIRST
    while y < BRAID_LENGTH - 12:
        size = braid_half_width(y) / 50
        placed.append(at(0, y, pieces[len(placed) % len(pieces)], scale=size))
        y += gap * size
    return placed[::-1]


def _end(*shapes):
    return at(0, BRAID_LENGTH, shapes)


def _tassels(*tones):
    return [tassel(0, -10, 62, tone, turn) for tone, turn in zip(tones, (24, -24, 0))]


def jasmine_twist():
    strands = (jasmine_string(f"M-48{y - 22:+}Q-10 {y + 20} 48 {y + 20}", 12) for y in (-9, 9))
    return (_down(66, (strands, leaf(0, 12, 34, 70), leaf(0, 12, 34, 250), rose(0, 12, 20))),
            _end(_tassels(RUBY, RUBY, BRASS), rose(0, 0, 19)))


def temple_plates():
    plate = (path("M-42-22Q0-36 42-22Q46 14 0 38Q-46 14-42-22Z", GILT, GOLD_LINE, 2),
             pearls("M-39-12Q-34 16 0 33Q34 16 39-12", 4),
             gem(0, 4, 11), mirrored(drop_gem(24, -5, 9, EMERALD, -110)))
    return _end([bell(0, -6, 50, turn) for turn in (34, -34, 0)], gem(0, 0, 9)), _down(54, plate)


def rose_cascade():
    bloom = mirrored(leaf(14, 0, 48, 112), jasmine(30, -20, 13))
    return (_down(60, (bloom, rose(0, 0, 31)), (bloom, rose(0, 0, 28, BLOSSOM))),
            _end(mirrored(leaf(0, 4, 44, 156)), rose(0, 0, 18, PINK)))


def marigold_sheath():
    def row(flower):
        return [at(x, y, flower) for x, y in ((-38, -6), (38, -6), (-19, 3), (19, 3), (0, 8))]

    rows = (row(marigold(0, 0, 17)), row(marigold(0, 0, 17, TURMERIC)), row(jasmine(0, 0, 16)),
            row(marigold(0, 0, 17, SCARLET)))
    return _end([mango_leaf(0, -6, 56, turn) for turn in (150, 210, 180)], marigold(0, -2, 18)), _down(25, *rows)


def pearl_net():
    mesh = (mirrored(pearls("M-47-30Q-26-10 0 0Q26 10 45 30", 6), gem(46, 30, 8, SKY), drop_gem(54, 54, 15, SKY)),
            brooch(0, 0, 21, SAPPHIRE, SKY))
    return _down(62, mesh), _end(_tassels(SKY, SKY, SAPPHIRE), brooch(0, 0, 21, SAPPHIRE, SKY))


def lotus_chain():
    link = fringe("M-26 16Q0 30 26 16", 18), mirrored(leaf(4, 16, 48, 96))
    return (piping(f"M0 {FIRST}V{BRAID_LENGTH}", 5),
            _down(78, (link, lotus(0, 0, 50)), (link, lotus(0, 0, 50, AMETHYST))),
            _end(drop_gem(0, 28, 20, PINK), lotus(0, -2, 26)))


def feather_fall():
    fan = at(0, -24, feather_fan(0, 0, 92, 42, 4), turn=180), brooch(0, -16, 22, SAPPHIRE, SKY)
    return _end(at(0, -18, feather_fan(0, 0, 72, 30, 3), turn=180)), _down(84, fan)


def butterfly_vine():
    stem = "M0 30C60 70 50 110 0 140S-44 200 0 230S36 290 0 312S-16 360 0 372"
    flock = ((-26, 84, 48, PINK, TURMERIC, -20), (24, 178, 44, SKY, AMETHYST, 22), (-20, 268, 39, SAFFRON, RUBY, -18),
             (4, 380, 36, AMETHYST, PINK, 12))
    return vine(stem, 25, LIME, blossom(0, 0, 12, BLOSSOM)), [butterfly(*one) for one in flock]


def ribbons():
    def band(tone):
        d = "M-46-20Q-14 16 44 30"
        return stroke(d, tone.line, 17), stroke(d, tone.light, 14), stroke(d, GOLD, 4, dash=(0, 9))

    loop = path("M0 0C16-34 54-26 48 2C44 26 18 16 0 0Z", MAGENTA.ball, GOLD, 2.5)
    return (_down(66, (band(TURMERIC), flipped(band(MAGENTA)), heart(0, 13, 14, BRASS))),
            _end(_tassels(TURMERIC, TURMERIC, MAGENTA), mirrored(loop), heart(0, 0, 13, BRASS)))


def starry_night():
    moon = at(0, 0, crescent(0, 0, 42), turn=-42), gem(0, -6, 9, AMETHYST), fringe("M-22 24Q0 40 22 24", 17)
    stars = gold_star(0, 8, 32), mirrored(gold_star(44, -10, 15, SKY), gold_star(38, 32, 12, AMETHYST))
    return (pearls(f"M0 {FIRST}V{BRAID_LENGTH}", 4), _down(78, moon, stars),
            _end(_tassels(AMETHYST, AMETHYST, SKY), gold_star(0, 0, 18)))


BRAIDS = (jasmine_twist, temple_plates, rose_cascade, marigold_sheath, pearl_net, lotus_chain, feather_fall,
          butterfly_vine, ribbons, starry_night)

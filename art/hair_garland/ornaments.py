"""The ornaments pinned to the bun, about the origin. They leave a rim of hair between themselves and the ring."""
from art.hair_garland.rings import frangipani
from art.kit import (AMETHYST, EMERALD, GILT, GOLD_LINE, HEART, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE,
                     SCARLET, SKY, arc, at, bell, blossom, brooch, drop_gem, fringe, gem, gold_star, heart, jasmine,
                     leaf, lotus, mirrored, paisley, path, pearl, pearls, piping, rose, rosette, spread, star, twinkles)
from art.kit.creatures import butterfly, crescent, peacock


def sun_disc():
    return (star(0, 0, 62, GILT, GOLD_LINE, 1.5, points=16, waist=0.78), pearls(arc(0, 0, 44), 4.3), brooch(0, 0, 39),
            twinkles([(40, -42)], 14))


def great_rose():
    return (rosette(5, leaf(0, -20, 48)), rosette(5, jasmine(0, -50, 13), turn=36), rose(0, 0, 44, PINK),
            pearl(16, -22, 3))


def jewelled_peacock():
    return at(0, 54, peacock(), scale=0.76)


def moon_and_star():
    return (fringe(arc(0, -6, 50, 120, 240), 22), at(0, -6, crescent(0, 0, 52), turn=-42),
            [gem(*place, 5.5, SAPPHIRE) for place in ((-34, 14), (-19, 27), (0, 31), (19, 27), (34, 14))],
            gold_star(0, -24, 27), gem(0, -23, 6, SKY))


def great_butterfly():
    return butterfly(0, 2, 62, PEACOCK, MAGENTA, -12)


def lotus_pin():
    return (fringe("M-36 22Q0 44 36 22", 28), mirrored(leaf(0, 20, 60, 96)), lotus(0, -6, 66),
            pearls("M-30 22Q0 36 30 22", 4.4),
            gem(0, 22, 9, EMERALD))


def locket():
    return (at(0, 2, path(HEART, GILT, GOLD_LINE, 1.5), pearls(HEART, 4.4), scale=1.12), heart(0, 0, 40, SCARLET),
            twinkles([(24, -22), (-12, 14)], 13))


def tiara():
    points = (at(0, 74, piping("M0-56V-90", 5), drop_gem(0, -100 + abs(turn) / 5, 19 - abs(turn) / 6, AMETHYST),
                 pearl(0, -74, 5), turn=turn) for turn in (-32, 32, -16, 16, 0))
    band = "M-46 30Q0 6 46 30"
    return points, fringe(band, 30), piping(band, 16), [gem(x, 18 + x * x / 176, 5, PINK) for x in spread(-36, 36, 5)]


def paisley_wheel():
    return (rosette(3, paisley(0, -35, 29, PEACOCK, 20)), rosette(3, paisley(0, -35, 29, SAFFRON, 20), turn=60),
            gem(0, 0, 12))


def bouquet():
    return (rosette(6, leaf(0, -16, 52), turn=10), frangipani(-24, -20, 31), blossom(27, -16, 28, SKY, 10),
            blossom(0, 27, 30, MAGENTA), jasmine(-38, 22, 14), jasmine(38, 24, 13), pearl(0, -3, 7))


def bells():
    drops = ((-38, -10, 8, 36), (38, -10, 8, 36), (0, 0, 20, 44))
    return ([(pearls(f"M{x} {top}V{y}", 3.2), bell(x, y, height)) for x, top, y, height in drops],
            mirrored(paisley(34, -24, 23, RUBY, 84)), brooch(0, -26, 29, EMERALD, RUBY))


ORNAMENTS = (sun_disc, great_rose, jewelled_peacock, moon_and_star, great_butterfly, lotus_pin, locket, tiara,
             paisley_wheel, bouquet, bells)

"""The animals, instruments and brassware of a wedding procession."""
from art.kit import (CREAM, EMERALD, GILT, GOLD, GOLD_LINE, IVORY, PEACOCK, PINK, POLISHED, RUBY, SAFFRON, SCARLET,
                     WOOD, at, bell, box, clipped, creatures, diya, dot, drop_gem, gem, kalash, mirrored, oval, path,
                     pearls, piping, polyline, stroke, tassel)


def elephant():
    return at(-2, 42, creatures.elephant(), scale=(0.59, 0.68))


def peacock():
    return at(0, 42, creatures.peacock(), scale=(0.57, 0.66))


def dhol():
    barrel = "M-36-24Q0-40 38-24C48-14 48 14 38 24Q0 40-36 24Z"
    lacing = polyline((38 if i % 2 else -28, y) for i, y in enumerate(range(-28, 29, 8)))
    return at(0, -4, [tassel(x, 28, 23, PEACOCK) for x in (-14, 2, 18)], path(barrel, SCARLET.ball),
              clipped(barrel, stroke("M0-36Q14 0 0 36", SAFFRON.light, 15), stroke(lacing, CREAM, 1.8)),
              stroke(barrel, SCARLET.line, 2), piping("M36-24C47-14 47 14 36 24", 6),
              oval(-35, 0, 12, 25, IVORY.ball, GOLD_LINE, 6), oval(-35, 0, 12, 25, "none", GOLD, 3.6),
              oval(-35, 0, 4.5, 10, WOOD.dark), turn=-10)


def shehnai():
    return at(-2, -2, tassel(6, -30, 30, RUBY, -42), box(-2.5, -60, 5, 14, 2, CREAM, GOLD_LINE, 1.2),
              path("M-5-46H5L11 26H-11Z", WOOD.silk, WOOD.line, 1.6),
              [dot(0, y, 2.3, CREAM) for y in (-24, -12, 0, 12)],
              box(-9, -48, 18, 6, 3, POLISHED, GOLD_LINE, 1.3), box(-7, -37, 14, 4, 2, POLISHED, GOLD_LINE, 1),
              path("M-11 22H11Q12 40 27 49H-27Q-12 40-11 22Z", POLISHED, GOLD_LINE, 1.6),
              pearls("M-10 23H10", 2.6, RUBY), oval(0, 49, 27, 8, GILT, GOLD_LINE), oval(0, 49.5, 20, 4.6, GOLD_LINE),
              turn=-45, scale=0.94)


def lamp():
    return diya(0, 10, 47, PINK), drop_gem(0, 33, 7, EMERALD, 180)


def brass_pot():
    return kalash(0, 50, 102)


def temple_bell():
    ribbon = path("M0 0C-10-16-28-14-25-2C-22 8-8 4 0 0Z", RUBY.fill, RUBY.line, 1.5)
    return at(0, 0, bell(0, -48, 97), at(0, -34, mirrored(ribbon), gem(0, 0, 4, EMERALD)), turn=10)

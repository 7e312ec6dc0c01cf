"""The emblems that stand on the name plate: each rises up to 150 from the origin, and 88 to either side."""
from art.kit import (AMETHYST, EMERALD, GOLD, GOLD_LINE, MAGENTA, PEACOCK, PINK, POINTED_PETAL, RUBY, SAFFRON, SAPPHIRE,
                     SCARLET, SKY, TURMERIC, WOOD, at, blossom, border, brooch, clipped, creatures, diya, dot, drop_gem,
                     glow, heart, kalash, leaf, lotus, mandala, marigold, mirrored, path, peacock_feather, pearls,
                     rosette, spread, stroke, vine)
from art.kit.creatures import eye, painted, parrot


def peacock():
    return at(0, -2, creatures.peacock(), scale=1.02)


def great_lotus():
    rays = (at(0, -46, drop_gem(0, -88, 11, PEACOCK), stroke("M0-40V-78", GOLD, 3), turn=turn)
            for turn in spread(-54, 54, 5))
    return rays, mirrored(leaf(0, -6, 80, 88)), lotus(0, -46, 88), pearls("M-30-8Q0 6 30-8", 4)


def elephant():
    return at(-4, 0, creatures.elephant(), lotus(74, -128, 17))


def pot_of_plenty():
    return (mirrored(leaf(30, -10, 56, 76), leaf(34, -14, 48, 40)), kalash(0, 0, 148),
            mirrored(marigold(58, -12, 13, TURMERIC), marigold(37, -12, 16)))


def lamp():
    return (mandala(0, -80, 68, (MAGENTA, PEACOCK, SAFFRON)), dot(0, -80, 38, AMETHYST.dark, GOLD, 2),
            diya(0, -50, 62, SCARLET), mirrored(diya(68, -15, 19, PEACOCK)))


def lovebirds():
    return (vine("M-76-26Q0-44 76-26", 18), stroke("M-76-26Q0-44 76-26", WOOD.dark, 4),
            mirrored(at(-38, -36, parrot(), scale=1.15)), heart(0, -128, 19), blossom(0, -26, 16))


def sun():
    ray = "M-11-44Q-12-58-3-62Q2-66 0-76C12-66 14-54 11-44Z"
    face = (mirrored(eye(15, -4, 5.5), stroke("M8-16Q16-22 24-15", WOOD.dark, 2.2), glow(25, 11, 13, PINK.light)),
            path("M-13 13Q0 18 13 13C11 31-11 31-13 13Z", RUBY.dark), path("M-7 23Q0 18 7 23Q0 29-7 23Z", PINK.light),
            dot(0, -21, 3.4, RUBY.light))
    return at(0, -73, rosette(10, painted(ray, SCARLET)),
              rosette(10, at(0, -32, painted(POINTED_PETAL, SAFFRON, 4), scale=0.38), turn=18),
              dot(0, 0, 44, TURMERIC.ball, GOLD_LINE, 2), face)


def butterfly():
    return creatures.butterfly(0, -68, 84, SAPPHIRE, PINK)


def turban():
    crown = "M-64-16C-92-50-66-104 0-106C66-104 92-50 64-16Q36-4 0-26Q-36-4-64-16Z"
    folds = [stroke(f"M-14 {-30 - rise}Q40 {-34 - rise} 84 {-66 - rise}", RUBY.line, 2, 0.6) for rise in (6, 24, 42)]
    return at(0, 4, path(crown, RUBY.ball, RUBY.line, 2),
              clipped(crown, mirrored(folds), mirrored(border("M0-34Q36-12 76-28", 17, SAFFRON, "diamonds"))),
              peacock_feather(0, -56, 94, 6), mirrored(pearls("M8-58Q40-36 70-66", 3.4)),
              brooch(0, -58, 24, EMERALD, SKY), drop_gem(0, -22, 11, EMERALD))


EMBLEMS = (peacock, great_lotus, elephant, pot_of_plenty, lamp, lovebirds, sun, butterfly, turban)

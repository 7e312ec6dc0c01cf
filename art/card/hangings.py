"""Three strings that hang from y = 0 at the card's left. They shorten to the right, to clear the name plate."""
from functools import partial

from art.kit import (AMETHYST, BRASS, EMERALD, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, MAGENTA, PEACOCK, PINK, POLISHED,
                     RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC, at, bell, blossom, box, diya, dot, drop_gem,
                     fringe, gem, gold_star, gradient, heart, jasmine, leaf, lotus, mango_leaf, marigold, mirrored,
                     oval, path, pearl, piping, stroke, strung, tassel)
from art.kit.creatures import crescent, painted, parrot

STRINGS_X = (-47, 1, 48)
LENGTHS = (262, 168, 84)


def _lamp(tone):
    return mirrored(piping("M0 0Q22 20 24 52", 2.6)), diya(0, 52, 27, tone), drop_gem(0, 82, 8, tone, 180)


def _lantern(tone):
    body = "M-11 8C-34 22-32 46-12 58H12C32 46 34 22 11 8Z"
    streamers = (stroke(f"M{x} 60q-3 12 0 20t0 14", (tone.light, GOLD)[i % 2], 4)
                 for i, x in enumerate(range(-10, 11, 5)))
    return (streamers, path(body, gradient(GOLD_LIGHT, tone.light, tone.dark, radial=True), tone.line, 1.5),
            mirrored(stroke("M4 8Q20 33 4 58", GOLD, 1.6)), box(-14, 2, 28, 8, 3, POLISHED, GOLD_LINE, 1),
            box(-15, 55, 30, 8, 3, POLISHED, GOLD_LINE, 1))


def _parasol(tone):
    canopy = "M-27 32C-26 12-10 6 0 4C10 6 26 12 27 32Q0 40-27 32Z"
    return (tassel(0, 36, 50, tone), fringe("M-25 33Q0 41 25 33", 13), painted(canopy, tone),
            path("M0 4Q-14 14-11 35H11Q14 14 0 4Z", TURMERIC.fill), piping("M-27 32Q0 40 27 32", 4),
            gem(0, 24, 3.6, tone))


def _swing(tone):
    return (dot(0, 27, 26, "none", GOLD_LINE, 4.5), dot(0, 27, 26, "none", GOLD, 2.6),
            at(0, 52, parrot(tone), scale=0.68))


def _hanging_lotus(tone):
    return tassel(0, 26, 40, IVORY), mirrored(leaf(0, 28, 24, 112)), lotus(0, 16, 29, tone)


def hanging(bead, gap, pendant, tones, lengths=LENGTHS):
    """`bead` and `pendant` draw in a string's tone; beads are `gap` apart."""
    return [at(x, 0, piping(f"M0 0V{length + 6}", 2.8),
               strung(f"M0 14V{length - 6}", bead(tone), gap=gap, follow=False),
               at(0, length, pendant(tone)), pearl(0, 2, 5.5, BRASS))
            for x, length, tone in zip(STRINGS_X, lengths, tones)]


HANGINGS = [partial(hanging, *row) for row in (
    (lambda tone: [pearl(0, 0, 6.5, tone), pearl(0, 0, 4.5, BRASS)], 13, lambda _: bell(0, 0, 62),
     (RUBY, EMERALD, RUBY)),
    (lambda _: oval(0, 0, 3.6, 6, "none", GOLD, 2.4), 10, _lamp, (SCARLET, PEACOCK, MAGENTA)),
    (lambda tone: [marigold(0, 0, 13, tone)] * 3 + [jasmine(0, 0, 12)], 17,
     lambda _: [mango_leaf(0, 0, 52, turn) for turn in (156, 204, 180)], (SAFFRON, TURMERIC, SAFFRON)),
    (lambda tone: gem(0, 0, 4, tone), 30, _lantern, (MAGENTA, SAFFRON, PEACOCK)),
    (lambda _: [gold_star(0, 0, 10), pearl(0, 0, 4, SKY)], 22,
     lambda tone: (crescent(0, 28, 27), gold_star(9, 20, 11, tone)), (SKY, PINK, SKY)),
    (lambda tone: [heart(0, 0, 10, tone), pearl(0, 0, 4.5)], 18,
     lambda tone: (tassel(0, 38, 42, BRASS), heart(0, 22, 27, BRASS), heart(0, 21, 21, tone)), (RUBY, PINK, MAGENTA)),
    (lambda tone: [pearl(0, 0, 7, tone), pearl(0, 0, 7, TURMERIC), pearl(0, 0, 7, PINK)], 24, _parasol,
     (AMETHYST, SCARLET, SAPPHIRE)),
    (lambda _: [leaf(0, 0, 19, 130) + leaf(0, 0, 19, 230), blossom(0, 0, 10)], 21, _swing,
     (EMERALD, SAPPHIRE, SAFFRON)),
    (lambda _: [jasmine(0, 0, 10)] * 4 + [blossom(0, 0, 11, RUBY)], 13, _hanging_lotus, (PINK, MAGENTA, PINK)),
)]

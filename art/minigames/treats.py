"""Sweets, fruit and flowers. Like every wedding object, each reaches about 50 from the origin."""
from art.kit import (BRASS, CREAM, GILT, GOLD_LINE, LEAF, LIME, PEACOCK, PINK, POLISHED, RUBY, SAFFRON, SCARLET,
                     TURMERIC, WHITE, WOOD, Tone, at, box, clipped, dot, gradient, leaf, lily_pad, lotus, mango_leaf,
                     oval, path, pearls, polar, rose, scatter, smooth, stroke)

PISTACHIO = Tone("#d6f29a", "#7fbf4a")


def _laddoo(x, y):
    grains = (dot(x + dx, y + dy, 1.5, (TURMERIC.pale, SAFFRON.dark)[i % 2], opacity=0.8)
              for i, (dx, dy) in enumerate(scatter(-10, -10, 20, 20, 14)))
    return (dot(x, y, 15, Tone("#ffbe2e", "#e87a00").ball, SAFFRON.line), grains,
            at(x + 1, y - 9, oval(0, 0, 4, 2, LIME.light, LEAF.dark, 0.8), turn=20))


def laddoos():
    heap = ((0, -32), (-14, -10), (14, -10), (-28, 12), (28, 12), (0, 13))
    return (path("M-12 34L-22 47Q0 52 22 47L12 34Z", POLISHED, GOLD_LINE, 1.6),
            oval(0, 20, 50, 8, BRASS.dark, GOLD_LINE), [_laddoo(*place) for place in heap],
            path("M-50 20Q0 32 50 20C42 44-42 44-50 20Z", PEACOCK.silk, PEACOCK.line, 1.8),
            stroke("M-49 20Q0 32 49 20", GILT, 3.5), pearls("M-32 30Q0 37 32 30", 2))


def jalebi():
    coil = smooth([polar(3 + angle * 0.04, angle) for angle in range(0, 991, 30)] + [(-30, -22), (6, -2), (38, 38)])
    syrup = ((SAFFRON.line, 12), ("#f57c0a", 9), ("#ffab2e", 5))
    return at(2, -1, [stroke(coil, colour, width) for colour, width in syrup],
              at(-1, -1, stroke(coil, "#fff3c4", 1.8, 0.9, dash=(12, 17))))


def kulfi():
    ice = "M-21 20L-12-44Q0-56 12-44L21 20Q0 28-21 20Z"
    syrup = "M-25-60H25V-22Q16-26 13-14Q8-6 5-18Q1-26-3-12Q-8 0-11-16Q-14-26-25-22Z"
    nuts = (oval(x, y, 2.4, 1.5, (LEAF.dark, CREAM)[i % 2]) for i, (x, y) in enumerate(scatter(-14, -4, 28, 22, 9)))
    return at(0, -2, box(-4.5, 16, 9, 40, 4.5, "#e8b878", WOOD.light, 1.6), path(ice, PISTACHIO.silk),
              clipped(ice, path(syrup, PINK.fill, PINK.dark, 1.2)), nuts, stroke(ice, LEAF.dark, 1.8),
              stroke("M-7-41L-9-28", WHITE, 3, 0.75), turn=24)


def mango():
    skin = gradient(TURMERIC.pale, (0.3, TURMERIC.light), (0.7, SAFFRON.light), SCARLET.light, radial=True,
                    focus=(0.35, 0.45))
    fruit = "M4-32C34-38 46-6 36 18C28 40 0 52-24 47C-38 44-36 33-29 24C-20 12-30-26 4-32Z"
    return (stroke("M8-30Q8-40 13-46", WOOD.dark, 4), path(fruit, skin, SAFFRON.line, 2),
            stroke("M24-18Q31-8 30 4", WHITE, 4, 0.6), mango_leaf(9, -38, 56, -104), mango_leaf(10, -40, 36, 92))


def lotus_on_pad():
    return lily_pad(0, 25, 44), lotus(0, -2, 51), at(0, -10, lotus(0, 0, 38), scale=(0.8, 1.5))


def long_rose():
    return at(0, -1, stroke("M0-10Q5 22-1 50", LEAF.line, 6), stroke("M0-10Q5 22-1 50", LEAF.light, 3),
              leaf(2, 36, 38, 62), leaf(1, 28, 34, -72), rose(0, -21, 30, RUBY), turn=-14)

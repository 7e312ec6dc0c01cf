"""The offerings that are set on the floor round the fire. Each stands on y = 40."""
from art.kit import (BRASS, CREAM, GILT, GOLD_LINE, LIME, PINK, PLUM, POLISHED, RUBY, SAFFRON, SCARLET, SILVER,
                     TURMERIC, WOOD, Tone, at, clipped, diya, dot, gradient, jasmine, join, kalash, leaf, mango_leaf,
                     marigold, mirrored, oval, path, pearl, pearls, petal, rose, scatter, shadow, strewn, stroke)

MANGO = Tone("#ffc83a", "#f0701c")


def tray(y=30, r=50, tone=BRASS):
    return join(oval(0, y + 3, r - 3, r * 0.27, tone.dark, tone.line), oval(0, y, r, r * 0.27, tone.silk, tone.line),
                oval(0, y, r * 0.82, r * 0.19, gradient(tone.dark, tone.light), tone.dark, 1))


def water_pot():
    return kalash(0, 42, 94), marigold(-30, 36, 9), marigold(31, 37, 8, TURMERIC)


def lamp():
    foot = "M-24 40Q-20 30-6 27L-4 8H4L6 27Q20 30 24 40Q0 46-24 40Z"
    return path(foot, POLISHED, GOLD_LINE, 1.3), oval(0, 24, 11, 4, GILT, GOLD_LINE, 1), diya(0, -4, 31, BRASS)


def sweets():
    grains = [dot(x, y, 0.9, SAFFRON.dark, opacity=0.7) for x, y in scatter(-8, -8, 16, 16, 12)]
    laddu = dot(0, 0, 12, Tone("#ffc23a", "#e8820c").ball, SAFFRON.dark, 1.1), grains, oval(1, -8, 3, 1.5, LIME.dark)
    rows = ((-30, (0,)), (-13, (-11, 11)), (4, (-22, 0, 22)), (21, (-33, 33, -11, 11)))
    return tray(tone=SILVER), [at(x, y + 2, laddu) for y, places in rows for x in places]


def coconut():
    husk = "M0-46C6-32 26-24 26 2C26 36-26 36-26 2C-26-24-6-32 0-46Z"
    fibres = mirrored(stroke(f"M1-40Q{reach} -6 {reach * 0.5} 28", WOOD.line, 1, 0.5) for reach in (8, 20, 32))
    thread = stroke("M-28 6Q0 17 28 6", SCARLET.light, 7), stroke("M-28 6Q0 17 28 6", TURMERIC.light, 2)
    return (tray(), mirrored(mango_leaf(4, 28, 50, turn) for turn in (48, 78)),
            path(husk, Tone("#c8854a", "#74401c").ball, WOOD.line, 1.4), clipped(husk, fibres, thread),
            oval(0, -9, 3.4, 6, SCARLET.light), marigold(-17, 29, 9), marigold(17, 29, 9), jasmine(0, 32, 9))


def fruit():
    banana = path("M0 0C20 6 32-8 32-36L28-38C22-18 14-12 0-10Z", TURMERIC.fill, TURMERIC.line, 1.2)
    mango = path("M0-17C18-19 21 6 8 15C0 21-14 20-16 14C-10 6-18-13 0-17Z", MANGO.ball, MANGO.line, 1.2)
    bowl = "M-46 8Q0 18 46 8C42 28 22 33 12 34L20 42H-20L-12 34C-22 33-42 28-46 8Z"
    grapes = ((-6, -8), (5, -9), (-11, 1), (0, 0), (11, 0), (-5, 9), (6, 9), (1, 18))
    return ([at(8, y, banana, turn=turn) for y, turn in ((-4, -24), (0, -4), (4, 16))], leaf(-10, -24, 24, -30),
            at(-6, -14, mango), dot(-28, 0, 15, SCARLET.ball, SCARLET.line, 1.2), stroke("M-28-12l2-7", WOOD.dark, 2),
            dot(22, 4, 13, SAFFRON.ball, SAFFRON.line, 1.2), path(bowl, POLISHED, GOLD_LINE, 1.4),
            pearls("M-36 19Q0 29 36 19", 2.2, RUBY), [pearl(x - 2, y + 4, 6, PLUM) for x, y in grapes])


def petals():
    basket = "M-46 6Q0 20 46 6C44 26 36 42 0 42S-44 26-46 6Z"
    weave = (stroke(f"M{x} 4l26 42M{x + 26} 4l-26 42", "#a8702c", 1.4) for x in range(-66, 50, 11))
    heap = strewn(-34, -12, 68, 22, 30, [petal(0, 0, 9, tone) for tone in (RUBY, PINK, SCARLET)], 2)
    return (stroke("M-42 8C-44-62 44-62 42 8", "#a8702c", 6), stroke("M-42 8C-44-62 44-62 42 8", "#f0c878", 3.4),
            oval(0, 2, 42, 15, RUBY.dark), heap, rose(-2, -17, 13, PINK), path(basket, Tone("#f0c878", "#c8903c").silk),
            clipped(basket, weave), stroke(basket, "#8a5420", 1.5), stroke("M-45 7Q0 21 45 7", CREAM, 4),
            petal(-42, 42, 7, RUBY, 70), petal(43, 40, 6, PINK, -50), jasmine(0, 15, 8))


OFFERINGS = (water_pot, lamp, sweets, coconut, fruit, petals)


def offering(draw):
    return shadow(0, 42, 52, 11, 0.6), draw()

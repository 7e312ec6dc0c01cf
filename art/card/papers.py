"""The card's papers. Their prints gather at the foot and on the right, where the other layers leave room."""
from functools import partial

from art.card.craft import card_outline
from art.kit import (AMETHYST, BLOSSOM, CORAL, CREAM, EMERALD, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, HEART, INK, IVORY,
                     LEAF, LIME, MAGENTA, MIDNIGHT, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC,
                     WHITE, Tone, arc, at, blossom, border, box, clipped, cusped_arch, dot, faded, glow, gradient, halo,
                     lace_mandala, lattice, lily_pad, lotus, mandala, mango_leaf, mirrored, paisley, path, pattern,
                     peacock_feather, points_on, polyline, rosette, scalloped, scatter, sprig, star, strewn, stroke,
                     twinkles, vine)
from art.kit.creatures import butterfly, cloud, crescent

LEFT, TOP, WIDTH, HEIGHT = -267, -355, 534, 710


def _all_over(paint):
    return box(LEFT, TOP, WIDTH, HEIGHT, 0, paint)


def _ground(y, rise, paint, line="none"):
    return path(f"M-270 {y}Q-130 {y - rise} 0 {y}T270 {y}V360H-270Z", paint, line)


def _palace(wall, window):
    """Stands on the origin."""
    def tower(x, width, height):
        dome = "M-50 0C-72-46-18-62 0-96C18-62 72-46 50 0Z"
        return at(x, -height, box(-width / 2, 0, width, height, 0, wall),
                  at(0, -4, path(dome, wall), stroke("M0-90V-118", wall, 5), scale=width / 104),
                  box(-width * 0.6, -3, width * 1.2, 5, 2, window),
                  path(cusped_arch(0, 12, width * 0.5, 12 + width * 0.75, 2), window))

    return box(-400, -44, 800, 44, 0, wall), mirrored(tower(56, 30, 104), tower(108, 42, 66)), tower(0, 68, 120)


def lace():
    gold = "#dba63f"
    return (_all_over(pattern(46, 46, sprig(0, 0, 8, "#ecd29a"), stagger=True)),
            [(dot(x, y, r, IVORY.light, opacity=0.85), lace_mandala(x, y, r, gold, 16, 0.6))
             for x, y, r in ((190, 275, 185), (215, -300, 120), (-240, 330, 80))])


def palace():
    return (_all_over(lattice("#ffd98a30")), glow(140, 170, 190, "#ffb25e", 0.7),
            at(140, 290, _palace("#7a0f30", GOLD)), box(LEFT, 268, WIDTH, 90, 0, "#7a0f30"),
            border("M-280 280H280", 30, RUBY, "temple"), lace_mandala(200, -285, 105, "#ffd98a", 14, 0.7))


def fireworks():
    def burst(x, y, r, tone):
        spark = stroke("M0-16V-38", tone.light, 2.2), dot(0, -46, 2.8, tone.pale)
        return at(x, y, glow(0, 0, 60, tone.light, 0.45), rosette(14, spark),
                  at(0, 0, rosette(14, spark, turn=13), scale=0.6), scale=r / 50)

    return (strewn(LEFT, TOP, WIDTH, HEIGHT, 70, [star(0, 0, 4, GOLD_LIGHT), dot(0, 0, 1.6, WHITE)], 3),
            glow(165, -255, 90, GOLD_LIGHT, 0.5), crescent(165, -255, 40), burst(160, 150, 62, PINK),
            burst(30, -262, 40, SKY), burst(190, 235, 36, TURMERIC), burst(112, 228, 28, LIME),
            _ground(280, 50, "#2a2070"), _ground(300, -36, MIDNIGHT.dark))


def lotus_pond():
    water = gradient("#a7ecec", "#4cbfd0")
    return (_all_over(pattern(52, 52, at(0, 0, path(HEART, "#ffffff70"), scale=0.13), stagger=True)),
            _ground(238, 14, water, WHITE), strewn(LEFT, 262, WIDTH, 70, 16, stroke("M-14 0q7 5 14 0t14 0", WHITE), 2,
                                                   turn=0),
            stroke("M170 270Q160 210 168 170M120 280Q126 250 116 232", LEAF.dark, 4), lily_pad(176, 276, 52),
            lily_pad(-150, 290, 40), lily_pad(40, 292, 36), lotus(168, 150, 56), lotus(116, 232, 34, MAGENTA),
            lotus(40, 278, 26), butterfly(165, -258, 38, AMETHYST, TURMERIC, 20))


def feathers():
    scale = stroke("M-22 0A22 22 0 0 0 22 0", "#ffffff30", 1.6), dot(0, 10, 2.4, "#ffe9a060")
    return (_all_over(pattern(44, 44, scale, stagger=True)), glow(160, 190, 170, "#c8ffe8", 0.6),
            [peacock_feather(205, 335, length, turn)
             for length, turn in ((215, -72), (225, -46), (250, -4), (255, -24))],
            peacock_feather(262, -340, 170, -118))


def kites():
    def kite(x, y, size, first, second, turn):
        return at(x, y, stroke("M0 40C-20 70 20 84-6 116", WHITE, 1.6), path("M0 34L-10 50H10Z", second.dark),
                  path("M0-40L-34 0L0 40Z", first.fill), path("M0-40L34 0L0 40Z", second.fill),
                  stroke("M0-40L-34 0L0 40L34 0ZV40M-34 0Q0-30 34 0", CREAM, 1.6), scale=size, turn=turn)

    return (at(150, 262, halo(620, "#fff3b0", 18)), dot(150, 255, 66, gradient("#fffbe0", TURMERIC.light)),
            _ground(262, 46, CORAL.fill), _ground(292, -36, RUBY.fill), kite(172, -255, 1, RUBY, PEACOCK, 20),
            kite(50, -268, 0.6, AMETHYST, PINK, -16), kite(175, 122, 0.75, SAPPHIRE, EMERALD, 14))


def rainbow():
    bands = (stroke(arc(190, 300, 190 - 15 * i, -100, 100), tone.light, 16)
             for i, tone in enumerate((PINK, SAFFRON, TURMERIC, LIME, SKY, AMETHYST)))
    clouds = ((170, -262, 62), (20, -280, 36), (210, -140, 34), (200, 290, 100), (40, 296, 96), (-100, 300, 90),
              (-220, 290, 84))
    return (twinkles(scatter(LEFT, TOP, WIDTH, HEIGHT, 26, 5), 9), faded(0.85, bands),
            box(LEFT, 300, WIDTH, 60, 0, WHITE), [cloud(*place, solid=True) for place in clouds])


def garden():
    stems = (("M170 300Q150 220 172 140", 172, 132, 30, PINK), ("M130 300Q136 250 116 212", 114, 206, 22, AMETHYST),
             ("M196 300Q210 250 202 215", 202, 212, 20, SAFFRON))
    return (_all_over(pattern(60, 60, faded(0.16, mango_leaf(0, 12, 26, 30)), stagger=True)),
            _ground(246, 30, LIME.fill), [(vine(d, 22), blossom(x, y, r, tone, 8)) for d, x, y, r, tone in stems],
            _ground(282, -20, LEAF.fill), strewn(-240, 272, 480, 40, 13, blossom(0, 0, 9, BLOSSOM), 4),
            vine("M270-230C200-230 170-300 60-280", 30, flower=blossom(0, 0, 14, CORAL)))


def rangoli():
    return (_all_over(pattern(70, 70, faded(0.3, paisley(0, 0, 13, AMETHYST, 30)), stagger=True)),
            mandala(200, 285, 170, (MAGENTA, SAFFRON, PEACOCK), 16), mandala(210, -295, 92, (PEACOCK, PINK, SAFFRON)),
            mandala(-60, 335, 66, (SAFFRON, PEACOCK, SCARLET)))


def _pinked():
    teeth = zip(points_on(card_outline(3), 90), points_on(card_outline(11), 180)[1::2])
    return polyline(point for tooth in teeth for point in tooth) + "Z"


def _lobed(count, depth, r=14):
    return lambda: scalloped(card_outline(4 + max(depth, 0), r), count, depth) + "Z"


def paper(tone, edge, print_on):
    outline = edge()
    return (at(0, 2.5, path(outline, INK, opacity=0.35)), path(outline, tone.fill), clipped(outline, print_on()),
            stroke(outline, GOLD_LINE, 3.5), stroke(outline, GILT, 2))


PAPERS = [partial(paper, *row) for row in (
    (Tone(IVORY.light, "#fbe9c4"), partial(card_outline, 5), lace),
    (Tone("#d81e55", "#a3123f"), _lobed(56, 7), palace),
    (Tone(MIDNIGHT.dark, "#5a44b4"), _lobed(48, -6), fireworks),
    (Tone("#ffb9d2", "#ffe6ee"), _lobed(30, 9), lotus_pond),
    (Tone("#17a5a5", PEACOCK.dark), partial(card_outline, 5, 52), feathers),
    (Tone("#ffa733", "#ffd864"), _pinked, kites),
    (Tone("#6cc4fb", "#dcf4ff"), _lobed(40, 9, 40), rainbow),
    (Tone("#c5f2d2", "#f4ffe0"), _lobed(100, -4), garden),
    (Tone("#8a4bd6", "#4c2192"), _lobed(84, 6), rangoli),
)]

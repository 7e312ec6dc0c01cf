"""The craft table, seen from above, with the card's cloth in the middle and the tools at its sides.

It runs on above and below the scene as far as a tall phone shows. Beyond the top of the scene there is nothing but
table, as the buttons lie there; below the thumbs lie a dish of beads and some paper with a pencil.
"""
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GOLD, HEADROOM, INK, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE,
                     SILVER, TURMERIC, WHITE, WOOD, Tone, at, box, dot, gem, glow, gold_star, gradient, jasmine,
                     lattice, leaf, marigold, mirrored, oval, path, pearl, petal, rose, scalloped, shadow, strewn,
                     stroke, strung)
from art.kit.creatures import painted

CLOTH = Tone("#a8607c", "#5c2a46")
TOP, BOTTOM = -HEADROOM, 1024 + HEADROOM


def _planks():
    grain = [stroke(f"M{x} {TOP}C{x + sway} 200 {x - sway} 800 {x} {BOTTOM}", "#a8683a", 1.5, 0.25)
             for x, sway in zip(range(8, 768, 19), (14, -22, 6, 30, -9) * 9)]
    return (box(0, TOP, 768, BOTTOM - TOP, 0, "#dda56c"), grain, glow(384, 480, 620, "#ffe2b0", 0.6),
            [stroke(f"M{x} {TOP}V{BOTTOM}", "#96582e", 2.5, 0.5) for x in range(64, 768, 128)])


def _runner():
    edge = scalloped(f"M104 {BOTTOM + 16}V{TOP - 16}", (BOTTOM - TOP + 32) // 24, 8) + f"H384V{BOTTOM + 16}Z"
    cloth = (104, TOP, 560, BOTTOM - TOP, 0)
    return (mirrored(at(-3, 0, path(edge, INK, opacity=0.2)), path(edge, "#f0d9a8"), about=384),
            box(*cloth, CLOTH.dark), box(*cloth, lattice("#ffffff16", 64)),
            glow(384, 490, 330, CLOTH.light, 0.45, ry=480),
            mirrored(stroke(f"M110 {TOP}V{BOTTOM}", GOLD, 2, 0.7, (7, 7)), about=384))


def _scissors():
    half = (painted("M-5 8L-7-20Q-6-60 4-84Q9-40 6 6Z", SILVER), stroke("M0 4L-10 30", RUBY.dark, 8),
            oval(-15, 48, 13, 19, "none", RUBY.dark, 9), oval(-15, 48, 13, 19, "none", RUBY.light, 5.5))
    return shadow(4, 10, 36, 90, 0.25), mirrored(at(0, 0, half, turn=10)), pearl(0, 0, 4.5, BRASS)


def _brush(tone):
    return (shadow(6, 10, 12, 100, 0.35), path("M-6-46H6L3 96Q0 100-3 96Z", WOOD.silk, WOOD.line, 1.2),
            box(-6.5, -66, 13, 24, 2, BRASS.silk, BRASS.line, 1),
            painted("M-6-66C-14-82-2-92 1-104C10-88 12-78 6-66Z", tone))


def _paint_pot(x, y, tone):
    return at(x, y, shadow(4, 6, 40, 40), dot(0, 0, 30, BRASS.ball, BRASS.line), dot(0, 0, 23, tone.ball, tone.line),
              stroke("M-14-6Q-11-14-3-16", WHITE, 4, 0.6))


def _ribbon():
    trail = "M20 16C44 60-30 80-14 126S34 170 6 214"
    return (stroke(trail, PINK.dark, 15), stroke(trail, PINK.light, 12), stroke(trail, WHITE, 3, dash=(0, 12)),
            shadow(4, 6, 44, 44), dot(0, 0, 34, PINK.ball, PINK.line),
            [dot(0, 0, r, "none", PINK.dark, 1) for r in (22, 28)],
            dot(0, 0, 16, "#f6e3bd", WOOD.light), dot(0, 0, 6, WOOD.dark))


def _bead_dish():
    heap = [pearl(x, y, 5) for x, y in ((-19, 8), (14, 17), (-6, -20), (21, -6), (-1, 4), (-14, 21))]
    heap += [gem(x, y, r, tone) for x, y, r, tone in ((-12, -6, 6.5, RUBY), (7, -13, 6, PEACOCK),
                                                       (9, 5, 6.5, SAPPHIRE), (-3, 16, 5.5, EMERALD),
                                                       (19, -19, 4.5, AMETHYST))]
    beads = [pearl(0, 0, 4.5), pearl(0, 0, 4.5), pearl(0, 0, 5, RUBY)]
    strand = strung("M32 22C50 40 60 28 78 40S100 66 124 58", beads, gap=9, follow=False)
    return (shadow(4, 8, 44, 44), strand, dot(0, 0, 40, BRASS.ball, BRASS.line),
            dot(0, 0, 31, gradient(BRASS.dark, BRASS.light, radial=True), BRASS.dark), heap)


def _pencil(tone):
    return (shadow(5, 8, 11, 88, 0.25), box(-7, -60, 14, 110, 1, tone.silk, tone.line, 1.2),
            path("M-7 50L0 78L7 50Z", "#f6d9a8", WOOD.light, 1.2), path("M-2.4 69.5L0 78L2.4 69.5Z", INK),
            box(-7.5, -76, 15, 16, 2, BRASS.silk, BRASS.line, 1), box(-7, -92, 14, 17, 5, PINK.silk, PINK.line, 1))


def _sheets():
    return [at(x, y, shadow(3, 5, 40, 40, 0.3), box(-36, -36, 72, 72, 3, tone.fill, tone.line, 1.5),
               box(-28, -28, 56, 56, 2, "none", GOLD, 1.5), turn=turn)
            for x, y, tone, turn in ((-6, 10, SAFFRON, -14), (8, -6, PEACOCK, 10), (0, 4, PINK, -3))]


def craft_table():
    trinkets = [gem(0, 0, 6, SAPPHIRE), petal(0, 0, 11), gold_star(0, 0, 9), pearl(0, 0, 6), petal(0, 0, 10, SAFFRON)]
    flowers = (leaf(0, 0, 62, 20), leaf(0, 0, 56, 150), marigold(0, 0, 30), marigold(24, 40, 19, TURMERIC),
               jasmine(-12, 46, 14))
    return (_planks(), _runner(), strewn(12, 130, 70, 690, 13, trinkets, 1), strewn(686, 130, 70, 690, 13, trinkets, 6),
            strewn(12, 1030, 70, 240, 4, trinkets, 2), strewn(686, 1030, 70, 240, 4, trinkets, 7),
            at(48, 200, _ribbon()), at(50, 560, _scissors(), turn=-6), at(38, 730, flowers),
            [_paint_pot(x, y, tone) for x, y, tone in ((722, 400, RUBY), (716, 470, TURMERIC), (724, 540, PEACOCK))],
            at(706, 700, _brush(AMETHYST), turn=5), at(738, 712, _brush(SAFFRON), turn=-4),
            at(726, 230, leaf(0, 0, 60, -20), leaf(0, 0, 58, 200), rose(0, 0, 29), rose(-18, 42, 18, BLOSSOM)),
            at(50, 1100, _bead_dish()), at(708, 1110, _sheets()), at(700, 1118, _pencil(SAPPHIRE), turn=36))

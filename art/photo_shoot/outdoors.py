"""A garden in blossom, and a lake at sunset."""
from art.ceremony.furnishings import standing_lamp
from art.ceremony.scenery import balustrade, band, ground, hedge, hills, palace, palm
from art.kit import (AMETHYST, BLOSSOM, CREAM, GOLD_LIGHT, LEAF, LIME, MAGENTA, PINK, RUBY, SKY, TURMERIC, WHITE, WOOD,
                     Tone, arc, at, blossom, diya, dot, faded, flipped, glow, gradient, leaf, lily_pad, lotus, mirrored,
                     oval, path, petal, points_on, rose, scalloped, scatter, shadow, silhouette, strewn, stroke,
                     tapered)
from art.kit.creatures import butterfly, cloud, parrot, peacock, swan

MARBLE = Tone("#fff4ec", "#c9a6b8")
LAKE_HORIZON = 400


def _blossom_tree():
    """Stands at the right edge, with its boughs over the couple."""
    trunk = "M400 800H330C362 700 372 520 352 380C340 290 300 190 190 110C300 150 350 220 372 280L400 180Z"
    boughs = ("M380 300Q330 90 40 56", "M370 360Q340 260 240 250", "M390 240Q370 100 280 20")
    clumps = [(60, 44, 44), (140, 54, 56), (230, 60, 70), (330, 70, 84), (372, 170, 62), (290, 150, 54), (262, 246, 30)]
    flowers = [blossom(0, 0, 14, tone) for tone in (BLOSSOM, PINK, BLOSSOM)] + [leaf(0, 0, 22, tone=LIME)]
    crown = [(path(scalloped(arc(x, y, r, ry=r * 0.72), 11, 6), gradient("#ffd0e0", "#f592b8")),
              strewn(x - r * 0.9, y - r * 0.6, r * 1.8, r * 1.25, r * r // 170, flowers, x)) for x, y, r in clumps]
    return (path(trunk, WOOD.silk, WOOD.line, 1.4), stroke("M372 760Q388 560 366 380", WOOD.line, 2, 0.4),
            [path(tapered(bough, 15), WOOD.dark) for bough in boughs], crown)


def _fountain(x, y):
    def basin(level, r):
        return (path(f"M{-r} {level}Q0 {level + r * 0.9} {r} {level}Z", MARBLE.silk, MARBLE.dark, 1.2),
                oval(0, level, r, r * 0.16, SKY.light, MARBLE.light, 4))

    jets = mirrored(stroke(d, "#e6f8ff", 3, 0.9, (14, 6)) for d in (
        "M0-150C4-210 34-200 36-122", "M0-150C2-226 20-210 20-124", "M40-118Q62-116 64-66", "M70-60Q92-56 96-4"))
    stem = path("M-16 0Q-4-30-8-60L-4-150H4L8-60Q4-30 16 0Z", MARBLE.silk, MARBLE.dark, 1)
    return at(x, y, oval(0, 8, 118, 24, MARBLE.fill), oval(0, 0, 114, 20, SKY.fill, MARBLE.light, 7), stem,
              basin(-60, 70), basin(-118, 40), jets, lotus(0, -156, 18))


def _flower_bed(x, y, seed):
    flowers = [rose(0, 0, 17, RUBY), blossom(0, 0, 15, TURMERIC, 9), rose(0, 0, 15, PINK), blossom(0, 0, 12, AMETHYST)]
    return (shadow(x, y + 40, 110, 18), strewn(x - 70, y - 30, 140, 64, 46, leaf(0, 0, 42), seed, turn=100),
            strewn(x - 76, y - 44, 152, 76, 18, flowers, seed))


def _rainbow():
    colours = ("#ff8a9a", "#ffc070", "#fff08a", "#9be8a0", "#8ccfff", "#c0a0f5")
    return faded(0.6, (stroke(arc(0, 500, 350 - 13 * i, -90, 90), colour, 14) for i, colour in enumerate(colours)))


def garden():
    lawn = band(560, 1024, gradient("#b9e57c", "#6cbf52"))
    walk = "M-40 640C-60 740-260 800-330 1030H330C260 800 60 740 40 640Z"
    daisy = blossom(0, 0, 6, Tone(WHITE, "#d8e6c0"), 7)
    return (band(0, 562, gradient("#8fd8f8", "#e8fbf4")), _rainbow(), cloud(-300, 400, 102), cloud(290, 370, 95),
            cloud(0, 300, 54), hills(520, 110, "#8ccfc0"), flipped(hills(562, 100, "#7cc878")), lawn,
            at(0, -50, hedge(LEAF, rose(0, 0, 8, PINK))), strewn(-384, 620, 768, 370, 70, daisy),
            path(walk, gradient("#f8e6c0", "#f2d4a0"), "#d8b880", 3), _fountain(0, 650), mirrored(_blossom_tree()),
            _flower_bed(-372, 790, 3), _flower_bed(410, 790, 4),
            at(-22, 118, parrot(), scale=0.72), flipped(at(-22, 118, parrot(PINK, TURMERIC), scale=0.72)),
            path(tapered("M-130 84Q0 156 130 84", 7), WOOD.dark),
            shadow(296, 836, 60, 10), at(296, 836, peacock(), scale=0.9),
            _flower_bed(-350, 930, 1), _flower_bed(350, 940, 2), butterfly(-300, 330, 22, turn=-20),
            butterfly(296, 310, 20, SKY, AMETHYST, 20), butterfly(-4, 236, 16, MAGENTA, TURMERIC, 14),
            strewn(-370, 160, 740, 820, 44, petal(0, 0, 6, BLOSSOM), 5))


def _lake():
    ripples = (path(tapered(f"M{x} {y}h{24 + (y - LAKE_HORIZON) * 0.25}", 3), "#ffe0d0", opacity=0.5)
               for x, y in scatter(-400, LAKE_HORIZON + 8, 780, 340, 70, 2))
    glitter = (path(tapered(f"M{-reach} {y}H{reach}", 6), GOLD_LIGHT, opacity=0.85)
               for i, (_, y) in enumerate(points_on(f"M0 {LAKE_HORIZON + 6}V700", 20))
               for reach in [(70, 40, 56)[i % 3] + i])
    return (band(LAKE_HORIZON, 800, gradient("#ffbe8c", (0.35, "#e07aa4"), "#5f4aa8")),
            glow(0, 480, 130, "#ffe09a", 0.7, ry=80), ripples, glitter)


def _island_palace():
    skyline = palace(0, "#f6d2d8", "#ffb040", 0.4)
    return at(330, LAKE_HORIZON + 22, faded(0.3, at(0, 0, skyline, scale=(1, -0.8))), skyline)


def lakeside():
    dusk = gradient("#4b3a9c", (0.3, "#b85aa8"), (0.65, "#ff8f86"), "#ffd98a")
    bird = stroke("M-12-3Q-5-9 0 0Q5-9 12-3", "#5a2a70", 2.4)
    lilies = [(lily_pad(x, y + 12, r * 1.5), lotus(x, y, r)) for x, y, r in ((-340, 620, 28), (-290, 560, 18),
                                                                             (330, 650, 30), (10, 660, 20))]
    return (band(0, LAKE_HORIZON + 1, dusk), glow(0, 300, 330, "#ffe9a0", 0.8, ry=240),
            dot(-4, 268, 62, gradient("#fffbe0", "#ffd060")), cloud(-250, 230, 109, "#ffc8c0"),
            cloud(250, 170, 95, "#ffb8cc"), cloud(20, 80, 61, "#f0a8d0"), strewn(-70, 130, 130, 60, 4, bird, turn=16),
            hills(LAKE_HORIZON + 1, 56, "#a8589c"), _lake(), _island_palace(), flipped(_island_palace()),
            at(296, 580, mirrored(swan()), scale=0.6), lilies,
            mirrored(silhouette("#4a2a78", palm(404, 500, 390, -30))),
            at(0, 150, ground(Tone("#f0c0b8", "#a8709c")), balustrade(MARBLE)),
            [diya(x, 708, 17) for x in range(-330, 331, 110)], glow(0, 860, 300, CREAM, 0.4, ry=70),
            mirrored(standing_lamp(340, 930, 190)))

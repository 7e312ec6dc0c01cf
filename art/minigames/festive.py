"""The animals, instruments and brassware of a wedding procession."""
from art.kit import (BLOSSOM, BRASS, CREAM, EMERALD, GILT, GOLD, GOLD_LINE, INK, IVORY, LIME, PEACOCK, PINK, POLISHED,
                     RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, WHITE, WOOD, Tone, at, bell, box, brooch, clipped, diya,
                     dot, drop_gem, fringe, gem, kalash, mirrored, oval, path, pearls, piping, polyline, stroke, tassel)

HIDE = Tone("#c3cdf0", "#7f8cc4")


def _eye(x, y, r):
    return dot(x, y, r, INK), dot(x - r * 0.3, y - r * 0.35, r * 0.38, WHITE)


def elephant():
    body = ("M-8-22C10-32 44-28 45 2L43 38Q35 42 26 38L24 22Q12 26 4 22L3 38Q-6 42-15 38L-17 10"
            "C-24 12-28 10-31 8C-46 14-54-4-50-26Q-45-31-40-26C-43-14-41-6-37-7C-40-36-16-38-8-22Z")
    saddle = "M6-26Q20-30 33-22L35 6Q20 14 6 8Z"
    return at(1, -1, stroke("M44-4Q51 4 48 18", HIDE.line, 2.5), box(-2, 14, 14, 23, 4, HIDE.dark, HIDE.line, 1.5),
              path(body, HIDE.fill, HIDE.line, 1.8), fringe("M9 9Q20 13 33 7", 8), path(saddle, RUBY.fill),
              piping(saddle, 3.6), brooch(22, -8, 9, EMERALD, SAFFRON),
              path("M-13-19C2-32 12-14 6-2C2 10-12 8-15-4", HIDE.fill, HIDE.line, 1.6),
              path("M-10-15C0-23 6-12 2-4C-1 3-9 2-11-5Z", BLOSSOM.light),
              path("M-34-22Q-26-34-13-27Q-20-20-34-22Z", RUBY.light, GOLD, 2), _eye(-26, -12, 3.1),
              dot(-21, -3, 3.6, PINK.light, opacity=0.6),
              path("M-27 3Q-32 14-41 16Q-28 19-22 6Z", WHITE, IVORY.line, 1.1),
              pearls("M-13 31H1", 2.3, BRASS), pearls("M27 31H41", 2.3, BRASS), scale=(0.98, 1.1))


def peacock():
    plume = (path("M0 0C-8-16-17-36-9-47Q0-56 9-47C17-36 8-16 0 0Z", EMERALD.fill, EMERALD.line, 1.2),
             stroke("M0-8V-32", LIME.light, 1), oval(0, -41, 6.2, 7.6, GILT), oval(0, -40, 4.2, 5.2, SKY.light),
             dot(0, -39, 2.6, SAPPHIRE.dark))
    tail = at(0, 8, [mirrored(at(0, 0, plume, turn=turn)) for turn in (104, 78, 52, 26, 0)], scale=(0.96, 1.05))
    body = "M-5-17C6-22 11-12 7-2C5 6 17 12 16 25C15 42-15 42-16 25C-17 12-4 6-5-5C-11-7-11-14-5-17Z"
    crest = [(stroke(f"M0-18L{x} {y}", CREAM, 1.2), dot(x, y, 2, SKY.light, SAPPHIRE.dark, 0.8))
             for x, y in ((-5, -26), (0, -28), (5, -26))]
    return (tail, mirrored(stroke("M5 36V47M1 48H10", SAFFRON.dark, 2.6)), crest,
            path("M-8-14L-18-9L-7-7Z", SAFFRON.light, SAFFRON.line, 1), path(body, SAPPHIRE.ball, SAPPHIRE.line, 1.6),
            mirrored(path("M15 16Q4 24 11 35Q20 28 15 16Z", PEACOCK.light, PEACOCK.line, 1)),
            dot(-2, -12, 3.6, WHITE), _eye(-2.4, -12, 2.2), pearls("M-6 6Q0 11 7 6", 1.7, BRASS))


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

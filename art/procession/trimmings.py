"""Silk, gilding and flower work that either vehicle may wear."""
from art.kit import (AMETHYST, BRASS, EMERALD, GOLD, GOLD_LINE, IVORY, LEAF, POLISHED, RUBY, SAFFRON, SAPPHIRE, SCARLET,
                     SKY, TURMERIC, WHITE, WOOD, Curve, at, blossom, clipped, dot, fringe, gem, gradient, jasmine, join,
                     leaf, mirrored, oval, path, pearl, piping, polar, reused, rosette, sag, scalloped, spread, stroke,
                     strung, tapered)

RAINBOW = (SCARLET, SAFFRON, TURMERIC, EMERALD, SKY, SAPPHIRE, AMETHYST)


def finial(x, y, height):
    """A gilt spire standing on (x, y)."""
    return at(x, y, path("M0-50C2-38 8-36 5-28H-5C-8-36-2-38 0-50Z", POLISHED, GOLD_LINE, 1.2),
              path("M-16 2Q-4-4-4-12H4Q4-4 16 2Z", POLISHED, GOLD_LINE, 1.2),
              oval(0, -19, 11, 9, BRASS.ball, GOLD_LINE, 1.2), scale=height / 50)


def bow(x, y, r, tone=RUBY, turn=0):
    tail = "M2 2C20 14 24 40 44 56L30 56L25 69C10 50 8 28-3 6Z"
    loop = "M0 0C14-26 42-40 50-22C56-6 52 18 38 18C24 18 10 8 0 0Z"
    half = (path(tail, tone.fill, tone.line, 1.6), path(loop, tone.ball, tone.line, 1.6),
            path("M4 0C18-10 34-10 37-2C32 5 16 4 4 0Z", tone.dark), stroke("M18-17Q34-31 43-23", WHITE, 3, 0.55))
    return at(x, y, reused(mirrored(half), gem(0, 0, 8, tone)), scale=r / 50, turn=turn)


def parasol(x, y, r, tone=RUBY, second=SAFFRON, turn=0):
    """A ceremonial umbrella with the middle of its rim at (x, y) and a staff `r` long."""
    canopy = "M-50 0C-46-26-20-36 0-40C20-36 46-26 50 0Q0 10-50 0Z"
    gores = (path(f"M0-40Q{a * 0.9}-30 {a} 9H{b}Q{b * 0.9}-30 0-40Z", second.fill, GOLD, 0.9)
             for a, b in ((-42, -26), (-9, 9), (26, 42)))
    rim = "M-50 0Q0 10 50 0"
    return at(x, y, piping("M0 0V50", 4.5), fringe("M-49 1Q0 11 49 1", 11), path(canopy, tone.silk),
              clipped(canopy, gores), stroke(canopy, tone.line, 1), piping(rim, 4), finial(0, -39, 15),
              strung("M-34-9Q0-3 34-9", pearl(0, 0, 2.4), 5), scale=r / 50, turn=turn)


def swag(left, right, y, drop, tone, print_=None):
    """A loop of silk caught up at both ends."""
    def hanging(depth):
        return sag((left, y), (right, y), depth)

    cloth = hanging(drop) + f"Q{(left + right) / 2} {y + drop * 0.2} {left} {y}Z"
    folds = (path(tapered(hanging(drop * share), drop / 11), colour, opacity=0.55)
             for share, colour in ((0.3, tone.dark), (0.44, tone.pale), (0.6, tone.dark), (0.76, tone.pale)))
    return join(path(cloth, tone.fill, tone.line, 1.5), print_ and path(cloth, print_), folds,
                piping(hanging(drop), 4))


def ribbon(d, width, tone):
    return join(stroke(d, tone.line, width + 2), stroke(d, GOLD, width), stroke(d, tone.light, width - 5),
                path(tapered(d, width * 0.3), WHITE, opacity=0.4))


def bunting(d, size, tones=RAINBOW):
    flags = [path("M-12 0H12L0 28Z", tone.fill, tone.line, 1.2) + dot(0, 9, 3, WHITE) for tone in tones]
    return strung(d, [at(0, 0, flag, scale=size / 28) for flag in flags], gap=size * 0.9) + piping(d, 3.5)


def sunflower(x, y, r):
    ray = path("M0-14C-12-24-9-42 0-50C9-42 12-24 0-14Z", TURMERIC.fill, SAFFRON.dark, 1.3)
    seeds = rosette(12, dot(0, -14, 1.7, SAFFRON.light)), rosette(6, dot(0, -7, 1.5, SAFFRON.light))
    return at(x, y, reused(rosette(12, ray, turn=15), at(0, 0, rosette(12, ray), scale=0.9),
                           dot(0, 0, 19, WOOD.ball, WOOD.line), seeds), scale=r / 50)


def daisy(x, y, r, tone=IVORY):
    return blossom(x, y, r, tone, 12)


def hibiscus(x, y, r, tone=SCARLET):
    frill = "M0 0L-24-28" + scalloped("M-24-28Q0-64 24-28", 4, 3).replace("M", "L") + "Z"
    petal = path(frill, gradient(tone.pale, (0.3, tone.light), tone.dark), tone.line, 1.6)
    pollen = (dot(20 + dx, -24 + dy, 3, TURMERIC.light) for dx, dy in (polar(5, turn) for turn in range(0, 360, 72)))
    return at(x, y, reused(rosette(5, petal), rosette(5, path(tapered("M0 0V-32", 6), tone.line, opacity=0.6)),
                           stroke("M0 0Q6-16 20-24", TURMERIC.pale, 3.5), pollen), scale=r / 50)


def raceme(x, y, length, tone=AMETHYST):
    """A hanging spray of little flowers that narrows to a point."""
    floret = reused(blossom(0, 0, 10, tone, 4, IVORY))
    florets = (at(side * (11 - 10 * t) + (3 if i % 2 else -3) * (1 - t), 100 * t, floret, scale=1.15 - 0.65 * t,
                  turn=37 * i) for i, t in enumerate(spread(1, 0, 11)) for side in (-1, 1))
    return at(x, y, reused(florets, mirrored(leaf(0, -4, 32, 115))), scale=length / 100)


def bower(d, r, flowers, foliage=LEAF):
    """A thick rope of leaves and flowers along a curve. The `flowers` are shapes of radius 50, taken in turn."""
    leaves = leaf(0, 0, r * 1.9, 35, foliage) + leaf(0, 0, r * 1.9, 145, foliage)
    fillers = [jasmine(r * 0.7, side * r * 0.85, r * 0.45) for side in (-1, 1)]
    count = max(2, round(Curve(d).length / (r * 1.55)) + 1)
    blooms = [at(0, 0, flower, scale=r / 50) for flower in flowers]
    return strung(d, leaves, count) + strung(d, blooms, count, follow=False) + strung(d, fillers, count)


def bouquet(x, y, r, heart, around, foliage=LEAF):
    """An oval of flowers reaching `r` to either side. `heart` and those `around` it are shapes of radius 50."""
    leaves = (leaf(dx, dy, length, turn, foliage) for dx, dy, length, turn in
              ((52, 2, 48, 90), (44, -8, 44, 58), (44, 10, 44, 122), (18, -20, 34, 30), (18, 20, 34, 150)))
    seats = ((63, 2, 0.3), (24, -23, 0.34), (24, 24, 0.34), (42, 0, 0.44))
    blooms = (at(dx, dy, around[i % len(around)], scale=size) for i, (dx, dy, size) in enumerate(seats))
    fillers = (jasmine(dx, dy, 8) for dx, dy in ((48, -22), (49, 24), (80, 3), (0, -35), (0, 36)))
    return at(x, y, mirrored(leaves, blooms, fillers), at(0, 0, heart, scale=0.6), scale=r / 100)


def bloom(flower, *look):
    """One of the flowers at the size that `bower` and `bouquet` take."""
    return flower(0, 0, 50, *look)

"""The cloth, lamps and plants that canopies are dressed with."""
from art.kit import (BLOSSOM, BRASS, CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, INK, LEAF, LIME, MARIGOLDS, POLISHED,
                     SAFFRON, WHITE, Curve, Tone, at, border, box, clipped, diya, dot, faded, fringe, garland, glow,
                     gradient, jasmine, join, kalash, leaf, mirrored, oval, path, pattern, pearls, piping, reused, rose,
                     sag, shadow, spread, sprig, stroke, strung, tapered, tassel)

BAMBOO = Tone("#f0d48a", "#b98a3c")


def drape(x, top, tie, bottom, width, tone, opacity=1):
    """A curtain hanging to the right of x, gathered towards it at the height `tie`."""
    def fold(share):
        return (f"M{width * share} {top}C{width * share} {top + (tie - top) * 0.55} {width * share * 0.55} {tie - 40} "
                f"{22 * share} {tie}C{40 * share} {tie + 40} {52 * share} {bottom - 60} {54 * share} {bottom}")

    cloth = f"{fold(1)}Q36 {bottom + 10} 22 {bottom + 2}Q6 {bottom + 12} -10 {bottom + 2}L-4 {tie}L-8 {top}Z"
    folds = ((path(tapered(fold(share), width / 13), tone.dark, opacity=0.55),
              path(tapered(fold(share + 0.09), width / 18), tone.pale, opacity=0.55))
             for share in spread(0.06, 0.82, 5))
    return at(x, 0, faded(opacity, path(cloth, tone.light, tone.dark, 1.5), folds), piping(fold(1), 5),
              tassel(20, tie + 2, 54, BRASS), piping(sag((-6, tie - 4), (25, tie - 2), 4), 10))


def swag(left, right, y, drop, tone):
    """A festoon of cloth with a beaded edge."""
    hem = sag((left, y), (right, y), drop)
    folds = ((path(tapered(sag((left, y), (right, y), drop * share), drop / 9), tone.dark, opacity=0.55),
              path(tapered(sag((left, y), (right, y), drop * (share + 0.1)), drop / 14), tone.pale, opacity=0.6))
             for share in (0.2, 0.48, 0.74))
    return join(fringe(hem, 15), path(hem + "Z", tone.light), folds, piping(hem, 4))


def tent_roof(eaves, tones, stripes=16):
    """Striped cloth running up and out of the scene."""
    edges = spread(-480, 480, stripes + 1)
    return join(path(f"M{a * 0.8} -2Q{a * 0.82} {eaves * 0.6} {a} {eaves}H{b}Q{b * 0.82} {eaves * 0.6} {b * 0.8} -2Z",
                     tones[i % len(tones)].silk) for i, (a, b) in enumerate(zip(edges, edges[1:])))


def valance(y, tones, width=64):
    """A row of embroidered lappets."""
    half = width / 2
    shape = f"M{-half} 0V16C{-half} 38-10 38 0 52C10 38 {half} 38 {half} 16V0Z"
    lappets = [join(at(0, 5, path(shape, INK, opacity=0.18)), tassel(0, 48, 26, tone), path(shape, tone.fill, GOLD, 3),
                    sprig(0, 25, 15, GOLD_LIGHT, 180)) for tone in tones]
    return strung(f"M-384 {y}H384", lappets, gap=width)


def wound(x, top, bottom, reach, r=10, tones=MARIGOLDS, pitch=84):
    """The turns of a garland that winds round a pillar."""
    turn = reused(garland(f"M{-reach} 0Q{-reach * 0.3} {pitch * 0.42} {reach} {pitch * 0.5}", r, tones))
    return join(at(x, y, turn) for y in range(top, bottom, pitch))


def flower_bank(d, r, tones):
    """Roses and leaves massed along a curve."""
    greens = leaf(0, 0, r * 2.7, 20) + leaf(0, 0, r * 2.7, 165) + leaf(0, 0, r * 2.3, -30)
    clumps = [join(rose(0, -r * 0.8, r * 0.8, tones[i - 1]), rose(r * 0.2, r * 0.85, r * 0.72, tones[i - 2]),
                   rose(r * 0.9, 0, r * 1.05, tone), jasmine(r * 1.3, r * (1.2 if i % 2 else -1.2), r * 0.5))
              for i, tone in enumerate(tones)]
    return strung(d, greens, gap=r * 1.7) + strung(d, clumps, gap=r * 2.1)


def flower_urn(x, y, tones=(BLOSSOM,) * 3):
    urn = "M-36-64C-36-34-12-34-7-22Q-7-10-22-5V0H22V-5Q7-10 7-22C12-34 36-34 36-64Z"
    return at(x, y, shadow(0, 0, 44, 10), path(urn, POLISHED, GOLD_LINE, 1.5), pearls("M-28-48Q0-38 28-48", 3),
              flower_bank("M-38-68Q-6-112 26-72", 16, tones))


def lantern(x, top, y, size=1, tone=SAFFRON):
    """Hangs from `top`, with its light at (x, y)."""
    glass = "M-10-26C-30-12-26 14-11 26H11C26 14 30-12 10-26Z"
    cage = mirrored(stroke("M4-26C13-10 12 12 4 26", GOLD_LINE, 1.4)), stroke(glass, GOLD_LINE, 2)
    caps = "M-14-25Q-12-38 0-46Q12-38 14-25Z M-14 25Q-8 34 0 44Q8 34 14 25Z"
    return (stroke(f"M{x} {top}V{y}", GOLD, 2.5, dash=(3, 4))
            + at(x, y, glow(0, 0, 74, "#ffd77a", 0.6),
                 path(glass, gradient(WHITE, GOLD_LIGHT, tone.light, radial=True)), cage,
                 path(caps, POLISHED, GOLD_LINE, 1.4), scale=size))


def fairy_lights(d, gap=24):
    return stroke(d, GOLD, 1, 0.5) + strung(d, glow(0, 0, 11, "#ffe08a", 0.8) + dot(0, 0, 2.6, "#fffbe6"), gap=gap)


def standing_lamp(x, y, height):
    """The tall brass oil lamp."""
    stem = "M-30 0Q-28-12-8-18L-4-150H4L8-18Q28-12 30 0Q0 7-30 0Z"
    knops = (oval(0, level, r, r * 0.5, POLISHED, GOLD_LINE, 1.2)
             for level, r in ((-28, 15), (-66, 11), (-78, 8), (-118, 12)))
    return at(x, y, shadow(0, 2, 44, 10), path(stem, POLISHED, GOLD_LINE, 1.4), knops, diya(0, -164, 30, BRASS),
              scale=height / 200)


def banana_leaf(x, y, length, turn, tone=LEAF):
    """Arches to the right from its stalk."""
    rib = "M0 0C4-60 26-128 92-170"
    blade = "M3-26C-30-80-6-150 92-170C92-118 58-56 3-26Z"
    veins = (at(px, py, stroke("M16-46Q4-20 0 0Q4 20 16 46", tone.dark, 1, 0.55), turn=heading)
             for px, py, heading in Curve(rib).spots(18))
    return at(x, y, reused(path(blade, gradient(LIME.light, tone.light, tone.dark, across=True), tone.line, 1.4),
                           clipped(blade, veins), path(tapered(rib, 5), LIME.pale), stroke("M0 0L3-28", LIME.dark, 4)),
              scale=length / 190, turn=turn)


def banana_plant(x, y, height):
    crown = mirrored(banana_leaf(0, -190, length, turn) for length, turn in ((190, -22), (170, 12), (140, 48)))
    return at(x, y, crown, path("M-17 0L-7-204H7L17 0Q0 6-17 0Z", LIME.silk, LIME.line, 1.4),
              stroke("M-15-10Q4-70 9-150M14-30Q-2-80-9-120", LIME.dark, 1.4), scale=height / 380)


def bamboo(start, end, width=22):
    d = f"M{start[0]} {start[1]}L{end[0]} {end[1]}"
    joint = box(-3, -width * 0.58, 6, width * 1.16, 3, BAMBOO.light, BAMBOO.line, 1.2)
    return join(stroke(d, BAMBOO.line, width), stroke(d, BAMBOO.dark, width - 3), stroke(d, BAMBOO.light, width * 0.6),
                stroke(d, CREAM, width * 0.14, 0.7), strung(d, joint, gap=74))


def parasol(x, y, r, tones, turn=0):
    """An embroidered parasol, hung up as an ornament; (x, y) is the middle of its rim."""
    dome = "M-50 0C-46-26-18-34 0-40C18-34 46-26 50 0Q0 10-50 0Z"
    gores = (path(f"M0-40Q{a * 0.9}-28 {a} 10H{a + 20}Q{(a + 20) * 0.9}-28 0-40Z", tones[i % 2].fill, GOLD, 1)
             for i, a in enumerate(range(-50, 50, 20)))
    return at(x, y, stroke("M0 0V54", GOLD_LINE, 2.5), fringe("M-49 2Q0 12 49 2", 13), path(dome, tones[0].dark),
              clipped(dome, gores), border("M-48 0Q0 10 48 0", 8, tones[1], "mirrors"),
              dot(0, -43, 4, GILT, GOLD_LINE, 1), scale=r / 50, turn=turn)


def pot_tower(x, y, tones, count=7):
    """Painted pots stacked from the largest up, as at the corners of a Gujarati canopy."""
    outline = "M-18-62C-16-54-44-54-44-30C-44-10-26 0-16 0H16C26 0 44-10 44-30C44-54 16-54 18-62Z"
    pots, size = [shadow(x, y, 64, 14)], 1.15
    for i in range(count):
        tone = tones[i % len(tones)]
        painted = border("M-50-34Q0-20 50-34", 20, tones[(i + 1) % len(tones)], ("mirrors", "temple", "flowers")[i % 3])
        pots.append(at(x, y, path(outline, tone.ball), clipped(outline, painted), stroke(outline, tone.line, 1.6),
                       box(-23, -66, 46, 8, 4, GILT, GOLD_LINE, 1.2), scale=size))
        y, size = y - 64 * size, size * 0.92
    return join(pots, kalash(x, y + 2, 96))


def powdered(colour, size=48):
    """A paint of small sprigs, to lay over cloth."""
    return pattern(size, size * 1.3, sprig(0, 0, size / 6, colour), stagger=True)

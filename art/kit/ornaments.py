"""Jewels, motifs and ceremonial things. Each is placed by its centre and its radius `r`, unless it says otherwise."""
from art.kit.curves import arc, ring, scalloped, spread, strung, tapered
from art.kit.flowers import POINTED_PETAL, mango_leaf
from art.kit.palette import (BRASS, CLAY, CREAM, EMERALD, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, LIME, MIDNIGHT,
                             PEACOCK, POLISHED, RUBY, SAFFRON, SAPPHIRE, SKY, WHITE, WOOD, lighten)
from art.kit.svg import (at, box, clipped, dot, glow, gradient, join, mirrored, oval, path, polygon, reused, rosette,
                         star, stroke)

# Outlines about 100 across, centred on the origin.
DROP = "M0-50C10-28 34-8 34 16C34 36 19 50 0 50C-19 50-34 36-34 16C-34-8-10-28 0-50Z"
HEART = "M0 44C-22 26-50 8-50-16C-50-46-12-52 0-24C12-52 50-46 50-16C50 8 22 26 0 44Z"
PAISLEY = "M0 50C-22 50-34 33-32 14C-30-8-10-16 0-25C8-33 4-44-8-42C-2-54 18-50 26-32C42 2 36 50 0 50Z"


def _sized(x, y, r, *shapes, turn=0):
    """Places a motif that was drawn with a radius of 50."""
    return at(x, y, reused(*shapes), scale=r / 50, turn=turn)


def pearl(x, y, r, tone=IVORY):
    """Also a bead of any tone."""
    return _sized(x, y, r, dot(0, 0, 48, tone.ball, tone.line, 7), dot(-15, -17, 12, WHITE, opacity=0.9))


def pearls(d, r=4, tone=IVORY):
    return strung(d, pearl(0, 0, r, tone), gap=2 * r, follow=False)


def gem(x, y, r, tone=RUBY, metal=BRASS):
    """A cut stone of radius `r` in a setting a third wider."""
    facets = (rosette(4, path("M0 0V-50L35-35Z", WHITE, opacity=0.16)),
              polygon(ring(0, 0, 29, 8), gradient(tone.light, lighten(tone.light, 0.4)), tone.pale, 2))
    return _sized(x, y, r, dot(0, 0, 66, gradient(metal.pale, *metal), metal.line, 6),
                  dot(0, 0, 50, tone.ball, tone.line, 4), facets, dot(-19, -21, 11, WHITE, opacity=0.9))


def drop_gem(x, y, r, tone=RUBY, turn=0, metal=BRASS):
    stone = path(DROP, tone.ball, tone.line, 3), oval(-13, 8, 6, 13, WHITE, opacity=0.75)
    return _sized(x, y, r, path(DROP, gradient(metal.pale, *metal), metal.line, 4), at(0, 4, stone, scale=0.72),
                  turn=turn)


def brooch(x, y, r, tone=RUBY, second=EMERALD):
    """A flower of stones and pearls."""
    return _sized(x, y, r, dot(0, 0, 38, GILT, GOLD_LINE), rosette(8, pearl(0, -40, 5.5), turn=22.5),
                  rosette(8, drop_gem(0, -33, 17, second, 180)), gem(0, 0, 15, tone))


def heart(x, y, r, tone=RUBY, turn=0):
    return _sized(x, y, r, path(HEART, tone.ball, tone.line, 3.5), stroke("M-38-16Q-37-30-24-31", WHITE, 6, 0.7),
                  turn=turn)


def sparkle(x, y, r, colour=WHITE, turn=0):
    rays = path("M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z", colour)
    return _sized(x, y, r, glow(0, 0, 36, GOLD_LIGHT, 0.7), at(0, 0, rays, scale=0.62, turn=45), rays, turn=turn)


def gold_star(x, y, r, tone=BRASS, turn=0):
    """A plump, bevelled star."""
    return _sized(x, y, r, star(0, 0, 44, tone.line, tone.line, 13, waist=0.54),
                  star(0, 0, 44, gradient(tone.pale, *tone), tone.light, 7, waist=0.54),
                  rosette(5, path("M0 0V-44L-14-19Z", WHITE, opacity=0.35)), turn=turn)


def coin(x, y, r):
    return _sized(x, y, r, dot(0, 2, 47, BRASS.dark, GOLD_LINE, 3), dot(0, -1, 47, GILT, GOLD_LINE, 2.5),
                  dot(0, -1, 35, gradient("#e39d22", "#ffdf70"), BRASS.dark, 2.5),
                  rosette(20, dot(0, -41, 1.6, BRASS.dark)), gold_star(0, 0, 27),
                  stroke(arc(0, -1, 41, -70, -15), WHITE, 5, 0.8))


def paisley(x, y, r, tone=RUBY, turn=0):
    core = at(1, 16, rosette(8, oval(0, -10, 3.4, 6, GILT)), dot(0, 0, 4, CREAM))
    inner = "M1 42C-16 42-25 29-24 15C-22-3-4-9 7-20Q14-28 13-37C30-18 34 42 1 42Z"
    return _sized(x, y, r, strung(PAISLEY, dot(0, -2, 3.6, GOLD, GOLD_LINE, 0.9), gap=8),
                  path(PAISLEY, GILT, GOLD_LINE, 1.6), path(inner, tone.fill, tone.line, 1.2), core,
                  dot(11, -7, 3, CREAM), dot(15, -16, 2, CREAM), turn=turn)


def sprig(x, y, r, paint=GOLD, turn=0):
    """A small embroidered flower in one paint, for powdering over cloth."""
    bud = path(POINTED_PETAL, paint)
    return _sized(x, y, r, at(0, 2, bud, scale=0.52), dot(0, 12, 6, paint), stroke("M0 20V48", paint, 4),
                  mirrored(at(5, 6, bud, scale=0.42, turn=52), at(2, 42, bud, scale=0.32, turn=62)), turn=turn)


def mandala(x, y, r, tones=(RUBY, SAFFRON, PEACOCK), petals=12):
    """In full colour, as a rangoli."""
    def whorl(tone, reach, turn):
        blade = "M-13-30C-17-42-4-44 0-50C4-44 17-42 13-30L0 0Z"
        ornament = path(blade, tone.fill, GOLD, 1.1), at(0, -38, path(DROP, CREAM), scale=0.085)
        return at(0, 0, rosette(petals, at(0, 0, ornament, scale=(10 / petals, 1)), turn=turn), scale=reach / 50)

    outer, middle, inner = (tones[i % len(tones)] for i in range(3))
    half_step = 180 / petals
    return _sized(x, y, r, rosette(petals, dot(0, -46, 1.8, GOLD), turn=half_step), whorl(outer, 49, 0),
                  whorl(middle, 38, half_step), dot(0, 0, 25, outer.dark, GOLD, 1),
                  rosette(2 * petals, dot(0, -22.5, 1.1, CREAM)), whorl(inner, 20, 0), gem(0, 0, 6, outer))


def lace_mandala(x, y, r, colour=GOLD, petals=12, width=1):
    """In lines of one colour, as henna or a faint print on a wall. `width` is in fiftieths of the radius."""
    arch = stroke("M-8-33C-11-42-3-43 0-49C3-43 11-42 8-33", colour, width), at(0, -39, path(DROP, colour), scale=0.08)
    blade = at(0, -8, path(POINTED_PETAL, "none", colour, width * 7), scale=0.14)
    return _sized(x, y, r, rosette(petals, at(0, 0, arch, blade, scale=(12 / petals, 1))),
                  rosette(petals, dot(0, -45, 1.3, colour), turn=180 / petals),
                  (dot(0, 0, radius, "none", colour, width) for radius in (7.5, 23, 33.5)),
                  stroke(scalloped(arc(0, 0, 23), 2 * petals, 3.4), colour, width),
                  rosette(3 * petals, dot(0, -30, 0.9, colour)), dot(0, 0, 4.5, colour))


def bell(x, y, height, turn=0):
    """Hangs from (x, y)."""
    body = "M0 14C-22 14-25 34-26 52C-27 66-32 72-39 80Q0 92 39 80C32 72 27 66 26 52C25 34 22 14 0 14Z"
    return _sized(x, y, height / 2, dot(0, 8, 7, "none", GOLD_LINE, 5), dot(0, 8, 7, "none", GOLD, 2.5),
                  dot(0, 91, 8, BRASS.ball, GOLD_LINE, 2), path(body, POLISHED, GOLD_LINE, 2.2),
                  stroke("M-23 36Q0 43 23 36M-28 64Q0 73 28 64", GOLD_LINE, 1.6),
                  strung("M-20 51Q0 57 20 51", dot(0, 0, 2.6, RUBY.light), 5),
                  path("M-39 77Q0 88 39 77Q43 81 39 84Q0 95-39 84Q-43 81-39 77Z", GILT, GOLD_LINE, 2), turn=turn)


def tassel(x, y, height, tone=RUBY, turn=0):
    """Hangs from (x, y)."""
    threads = (stroke(f"M{i * 3} 44Q{i * 6} 66 {i * 7} 95", tone.dark, 1.5, 0.7) for i in range(-2, 3))
    return _sized(x, y, height / 2, stroke("M0 0V30", GOLD_LINE, 3),
                  path("M-9 40C-17 56-19 78-21 94Q0 104 21 94C19 78 17 56 9 40Z", tone.silk, tone.line, 1.6), threads,
                  path("M-12 44C-14 22 14 22 12 44Q0 48-12 44Z", POLISHED, GOLD_LINE, 1.6), pearl(0, 20, 6.5),
                  pearls("M-11 46Q0 50 11 46", 2.8), turn=turn)


def flame(x, y, height, lean=0):
    """Rises from (x, y); its tip leans by `lean` hundredths of its height."""
    tongue = f"M0 0C-34-4-32-40-14-62Q{lean / 2 - 2}-78 {lean}-100C{lean / 2 + 10}-70 28-56 27-30C26-12 16-2 0 0Z"
    return _sized(x, y, height / 2, glow(0, -42, 78, "#ffc94d", 0.6),
                  path(tongue, gradient("#ff5a1f", "#ffa41b", "#ffd93b")),
                  at(0, -3, path(tongue, gradient("#ffe566", WHITE)), scale=0.58))


def diya(x, y, r, tone=CLAY, lit=True):
    """An oil lamp; (x, y) is the middle of its rim."""
    bowl = "M-50-3C-46 24-24 36 0 36C24 36 46 24 50-3Z"
    trim = (stroke(scalloped("M-50 6Q0 28 50 6", 9, -5), GOLD, 2),
            strung("M-36 22Q0 38 36 22", dot(0, 0, 1.8, CREAM), 9))
    return _sized(x, y, r, oval(0, 36, 19, 5, tone.dark, tone.line), path(bowl, tone.silk, tone.line, 2),
                  clipped(bowl, trim), oval(0, -2, 50, 12, GILT, GOLD_LINE, 1.8),
                  oval(0, -2, 42, 8, gradient(tone.line, SAFFRON.dark)), stroke("M0 0V-9", WOOD.line, 3.5),
                  lit and flame(0, -5, 56, 4))


def kalash(x, y, height, tone=RUBY):
    """The brass pot crowned with mango leaves and a coconut, standing on (x, y)."""
    pot = "M-13-52C-10-44-29-43-29-25C-29-13-19-7-12-5L-16 0H16L12-5C19-7 29-13 29-25C29-43 10-44 13-52Z"
    coconut = "M0-100C4-90 14-84 14-70C14-50-14-50-14-70C-14-84-4-90 0-100Z"
    band = "M-32-29Q0-19 32-29"
    return _sized(x, y, height / 2, mirrored(mango_leaf(5, -53, 38, turn) for turn in (28, 56, 84)),
                  path(coconut, WOOD.ball, WOOD.line, 1),
                  mirrored(stroke("M1-93Q9-76 6-58", WOOD.line, 0.7, 0.6)), oval(0, -72, 2.2, 4, RUBY.light),
                  path(pot, POLISHED),
                  clipped(pot, stroke(band, tone.dark, 11), stroke(band, tone.light, 8),
                          strung(band, rosette(6, dot(0, -2, 1, CREAM)), 8),
                          stroke(scalloped("M-32-22Q0-12 32-22", 10, -3), GOLD_LINE, 0.8)),
                  stroke(pot, GOLD_LINE, 1.2), stroke("M-13-47Q0-43 13-47", tone.light, 2.4),
                  box(-18, -56, 36, 6, 3, GILT, GOLD_LINE, 1.1))


def peacock_feather(x, y, length, turn=0):
    """Rises from its quill at (x, y)."""
    barbs = []
    for i, t in enumerate(spread(0, 1, 22)):
        root, reach = -16 - 54 * t, 8 + 46 * t * (1.18 - t) * 1.05
        barb = f"M0 {root}Q{reach * 1.1} {root - 9} {reach * (1 - 0.9 * t ** 6)} {root - 14 - 16 * t}"
        barbs.append(path(tapered(barb, 2), (EMERALD.light, PEACOCK.dark, LIME.dark)[i % 3]))
    rings = ((0.38, -73, EMERALD.fill), (0.31, -72, GILT), (0.23, -70.5, gradient(SKY.light, PEACOCK.light)))
    eye = (at(0, level, path(DROP, paint), scale=(1.15 * size, size)) for size, level, paint in rings)
    pupil = at(0, -68, path(HEART, gradient(MIDNIGHT.dark, SAPPHIRE.light)), scale=0.115)
    return _sized(x, y, length / 2, mirrored(barbs), stroke("M0 0V-58", IVORY.dark, 1.3), eye, pupil, turn=turn)


def twinkles(points, r=10):
    """Sparkles of assorted sizes."""
    return join(sparkle(x, y, r * (1, 0.55, 0.8)[i % 3]) for i, (x, y) in enumerate(points))

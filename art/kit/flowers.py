"""Flowers, leaves and garlands. A flower is placed by its centre and radius, a leaf by its stalk and length."""
from art.kit.curves import Curve, arc, scalloped, spread, strung
from art.kit.palette import BLOSSOM, GILT, GOLD_LINE, LEAF, PINK, RUBY, SAFFRON, TURMERIC, WHITE, darken, lighten, mix
from art.kit.svg import at, dot, gradient, join, mirrored, oval, path, reused, rosette, stroke

MARIGOLDS = (SAFFRON, SAFFRON, TURMERIC, TURMERIC)
POINTED_PETAL = "M0 0C-30-22-30-62 0-100C30-62 30-22 0 0Z"


def marigold(x, y, r, tone=SAFFRON):
    frill = "M0 0L-13-36C-18-44-12-50-7-48C-4-53 4-53 7-48C12-50 18-44 13-36Z"
    petal = path(frill, gradient(lighten(tone.light, 0.3), (0.25, tone.light), (0.7, tone.dark)), tone.dark, 1.6)
    whorls = (at(0, -2 + 2 * size, rosette(count, petal, turn=70 * size), scale=size)
              for count, size in ((12, 0.98), (11, 0.78), (9, 0.56), (7, 0.33)))
    return at(x, y, reused(dot(0, 0, 42, tone.dark), whorls, dot(0, -1, 4, tone.dark)), scale=r / 50)


def rose(x, y, r, tone=RUBY):
    petal = path("M0 4C-30-4-38-30-22-42C-14-49-6-47 0-50C6-47 14-49 22-42C38-30 30-4 0 4Z",
                 gradient(lighten(tone.light, 0.3), (0.22, tone.light), (0.65, tone.dark)), tone.line, 1.6)
    whorls = (at(0, 0, rosette(count, petal, turn=turn), scale=size)
              for count, size, turn in ((5, 1, 0), (5, 0.76, 36), (3, 0.54, 10)))
    bud = (dot(0, 0, 14, tone.ball, tone.line, 1.4),
           stroke("M1 0C-4 3-7-4-1-6C8-8 10 4 2 8C-6 11-13 4-12-4", tone.line, 2))
    return at(x, y, reused(whorls, bud), scale=r / 50)


def jasmine(x, y, r):
    petal = path("M0 0C-22-14-22-40 2-50C20-38 18-14 0 0Z", gradient(WHITE, WHITE, "#efe6bd"), "#c9b98f", 2.2)
    return at(x, y, reused(rosette(6, petal), dot(0, 0, 8, TURMERIC.ball, TURMERIC.dark)), scale=r / 50)


def blossom(x, y, r, tone=PINK, petals=5, heart=TURMERIC):
    """A simple open flower; with many petals it is a daisy."""
    petal = (path("M0 0C-34-22-26-50 0-50C26-50 34-22 0 0Z", gradient(tone.light, tone.pale), tone.dark, 2.2),
             stroke("M0-14V-32", tone.dark, 2, 0.5))
    bloom = rosette(petals, at(0, 0, petal, scale=(min(1, 6 / petals), 1)))
    return at(x, y, reused(bloom, dot(0, 0, 12, heart.ball, heart.dark)), scale=r / 50)


def lotus(x, y, r, tone=PINK):
    """Seen from the side."""
    def fan(paint, *angles, scale=1):
        petal = path(POINTED_PETAL, paint, tone.dark, 2.2) + stroke("M0-14V-66", tone.dark, 1.4, 0.35)
        return [mirrored(at(0, 0, petal, turn=angle, scale=scale)) for angle in angles]

    behind = gradient(mix(tone.light, tone.dark), tone.light, tone.pale)
    before = gradient(tone.light, (0.6, tone.pale), WHITE)
    petals = fan(behind, 88, scale=0.98), fan(behind, 52, 18), fan(before, 68, 35, 0, scale=(1.1, 0.9))
    return at(x, y, reused(at(0, 40, petals)), scale=r / 100)


def petal(x, y, r, tone=RUBY, turn=0):
    """A fallen petal."""
    shape = path("M4 48C-30 40-52 0-38-26C-30-42-14-40-4-45C14-52 38-42 41-20C44 8 14 22 4 48Z",
                 gradient(lighten(tone.light, 0.25), tone.light, tone.dark), tone.dark, 2.5)
    return at(x, y, reused(shape, stroke("M-26-22Q-30-4-18 14", WHITE, 5, 0.35)), scale=r / 50, turn=turn)


def _veined(outline, tone, vein_reach):
    vein = lighten(tone.light, 0.45)
    ribs = mirrored(stroke(f"M0 {y}q{vein_reach * 0.6}-4 {vein_reach * size}-14", vein, 1.3, 0.7)
                    for y, size in ((-16, 1), (-32, 1.1), (-48, 0.95), (-63, 0.6)))
    halves = gradient(tone.light, (0.5, mix(*tone, 0.25)), (0.5, mix(*tone, 0.6)), tone.dark, across=True)
    return reused(path(outline, halves, tone.line, 2), ribs, stroke("M0 0V-86", vein, 2))


def leaf(x, y, length, turn=0, tone=LEAF):
    """Points up unless turned."""
    return at(x, y, _veined("M0 0C-40-16-32-66 0-100C32-66 40-16 0 0Z", tone, 17), scale=length / 100, turn=turn)


def mango_leaf(x, y, length, turn=180, tone=LEAF):
    """Hangs down unless turned."""
    outline = "M0 0C-22-14-20-56-6-82Q-1-92 0-100Q1-92 6-82C20-56 22-14 0 0Z"
    return at(x, y, _veined(outline, tone, 10), scale=length / 100, turn=turn)


def lily_pad(x, y, r, tone=LEAF):
    veins = rosette(9, stroke("M0-5V-42", tone.pale, 1.5, 0.5))
    return at(x, y, path(scalloped(arc(0, 0, 47), 11, 3), tone.ball, tone.line), veins, scale=(r / 50, r / 130))


def posy(x, y, r, tone=RUBY, second=BLOSSOM, turn=0):
    """A rose among leaves and smaller flowers, reaching `r` to either side."""
    side = (leaf(30, 6, 70, 92), leaf(24, -4, 58, 50), leaf(16, 10, 48, 140),
            rose(46, 6, 22, second), jasmine(30, -23, 13), jasmine(70, 16, 10))
    return at(x, y, mirrored(side), rose(0, 0, 34, tone), scale=r / 100, turn=turn)


def vine(d, leaf_length=22, tone=LEAF, flower=None):
    """A leafy stem along a curve, with the shape `flower` at every third joint."""
    joints = Curve(d).spots(gap=leaf_length * 0.6)
    leaves = (leaf(x, y, leaf_length, heading + (135 if i % 2 else 45), tone)
              for i, (x, y, heading) in enumerate(joints))
    flowers = flower and (at(x, y, flower) for x, y, _ in joints[1::3])
    return join(stroke(d, tone.dark, leaf_length / 10), leaves, flowers)


def garland(d, r=14, tones=MARIGOLDS, flower=marigold):
    """Flowers threaded along a curve (see `sag`), taking the tones in turn."""
    return strung(d, [flower(0, 0, r, tone) for tone in tones], gap=r * 1.4)


def jasmine_string(d, r=7):
    """Buds threaded along a curve, with a red one now and then."""
    def buds(paint, line):
        bud = oval(0, -r * 0.55, r * 0.4, r * 0.62, paint, line, r / 11)
        return join(at(0, 0, bud, turn=turn) for turn in (30, 150, 90))

    white = buds(gradient(WHITE, "#f6efd2"), "#c9b98f")
    return strung(d, [white] * 7 + [buds(RUBY.fill, RUBY.line)], gap=r * 0.85)


def hanging_string(x, y, length, r=11, tones=MARIGOLDS, pendant=None):
    """A string of marigolds hanging from (x, y), ending in a leaf or in the shape `pendant`."""
    end = at(x, y + length + r * 0.6, pendant or mango_leaf(0, 0, r * 4))
    return end + garland(f"M{x} {y + length}V{y}", r, tones)


def swags(left, right, y, count, drop=50, r=13, tones=MARIGOLDS, tails=0):
    """A row of festoons with a rose at each knot, and strings `tails` long hanging from the knots."""
    width = (right - left) / count
    loop = reused(garland(f"M0 0Q{width / 2} {2 * drop} {width} 0", r, tones))
    knot = reused(tails and hanging_string(0, 0, tails, r * 0.8, tones), rose(0, 0, r * 1.4))
    knots = spread(left, right, count + 1)
    return join((at(x, y, loop) for x in knots[:-1]), (at(x, y, knot) for x in knots))


def toran(left, right, y, r=13):
    """The hanging of mango leaves and marigolds that welcomes guests at a door."""
    line = f"M{left} {y}H{right}"
    drop = (stroke(f"M0 0V{r * 2.6}", darken(GOLD_LINE, 0.1), r / 9), dot(0, r * 1.5, r * 0.25, GILT, GOLD_LINE, 0.6),
            marigold(0, r * 2.6, r * 0.7, RUBY))
    count = 2 * round((right - left) / (r * 3.6)) + 1
    return strung(line, [mango_leaf(0, 0, r * 5), drop], count) + garland(line, r)

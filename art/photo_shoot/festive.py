"""A stage of flowers, and a terrace on a night of lamps and fireworks."""
from art.ceremony.furnishings import fairy_lights, flower_urn, lantern
from art.ceremony.scenery import band, ground, palace
from art.kit import (AMETHYST, BLOSSOM, CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, LIME, MAGENTA, PEACOCK, PINK,
                     RUBY, SAFFRON, SKY, TURMERIC, WHITE, Tone, at, blossom, border, diya, dot, drop_gem, faded, glow,
                     gradient, jasmine, jasmine_string, lattice, leaf, mandala, mirrored, oval, path, pearls, petal,
                     piping, rose, rosette, sag, scatter, spread, strewn, stroke, strung, tapered, twinkles)

STAGE_FLOOR = 790
HALF_HEART = "M0 190C40 60 210 30 300 110C440 240 330 520 0 790"
SATIN = Tone("#a23a86", "#5c1658")


def _rose_heart():
    greens = [leaf(0, 0, 58, turn) + leaf(0, 0, 52, turn + 150) for turn in (20, -10)]
    small = [jasmine(0, -28, 12) + blossom(8, 28, 13, PINK), rose(0, -27, 15, BLOSSOM) + jasmine(0, 28, 12)]
    roses = [rose(0, 0, 26, tone) for tone in (RUBY, BLOSSOM, PINK, IVORY)]
    inside = gradient("#ffe6e0", "#f8b4c4")
    return (mirrored(glow(170, 300, 300, PINK.light, 0.5)), mirrored(path(HALF_HEART + "H-1V190Z", inside)),
            mirrored(path(HALF_HEART, lattice("#ffffff70", 44))),
            mirrored(strung(HALF_HEART, greens, gap=30), strung(HALF_HEART, small, gap=27),
                     strung(HALF_HEART, roses, gap=38)), rose(0, 190, 30))


def _chandelier():
    def tier(y, r):
        rim = sag((-r, y), (r, y), 7)
        return strung(rim, drop_gem(0, 13, 9, SKY), gap=15, follow=False), piping(rim, 5)

    chains = mirrored(pearls(f"M0 24Q{reach * 0.3} 56 {reach} 66", 2) for reach in (22, 56))
    return (glow(0, 80, 110, GOLD_LIGHT, 0.6), stroke("M0 0V70", GOLD, 2.5), chains, tier(106, 16), tier(86, 36),
            tier(64, 58), dot(0, 24, 7, GILT, GOLD_LINE))


def flower_stage():
    pleats = (path(f"M{x} 0h48V{STAGE_FLOOR}h-48Z", SATIN.silk) for x in range(-384, 384, 48))
    strings = ((jasmine_string(f"M{x} 0V{length}", 7), rose(x, length + 6, 11, PINK))
               for x, length in ((100, 40), (320, 60), (348, 100), (374, 700)))
    floor = band(STAGE_FLOOR, 1024, gradient("#d878a0", (0.4, "#f8c8d0"), "#f8c8d0"))
    return (pleats, twinkles(scatter(-380, 20, 760, 740, 50, 3), 8), mirrored(strings), floor,
            border(f"M-400 {STAGE_FLOOR}H400", 22, RUBY, "gems"), _rose_heart(), _chandelier(),
            glow(0, 930, 380, WHITE, 0.6, ry=70), mirrored(at(326, 880, flower_urn(0, 0, (RUBY, BLOSSOM, PINK)))),
            strewn(-380, 820, 760, 170, 70, [petal(0, 0, 8, tone) for tone in (RUBY, PINK, IVORY)], 4))


def _firework(x, y, r, tone):
    spark = path(tapered("M0-12Q3-30 0-44", 2.4), tone.pale), dot(0, -48, 1.7, tone.light)
    return at(x, y, glow(0, 0, 62, tone.light, 0.5), rosette(18, spark),
              at(0, 0, rosette(12, spark, turn=10), scale=0.58), dot(0, 0, 3, WHITE), scale=r / 50)


def _sky_lantern():
    paper = "M-15-18C-13-30 13-30 15-18C16-6 11 10 8 18H-8C-11 10-16-6-15-18Z"
    return glow(0, 0, 44, "#ffb84d", 0.5) + path(paper, gradient("#ff8a3c", "#ffe9a0")) + oval(0, 18, 8, 2.5, WHITE)


def _full_moon(x, y):
    craters = (dot(x + dx, y + dy, r, "#ecd9a8", opacity=0.5)
               for dx, dy, r in ((-20, -14, 11), (18, 16, 14), (16, -26, 6)))
    return glow(x, y, 190, "#b8b8ff", 0.55), dot(x, y, 58, gradient(WHITE, "#fff0c0", radial=True)), craters


def night_of_lamps():
    stars = strewn(-384, 0, 768, 560, 130, dot(0, 0, 1.5, CREAM, opacity=0.8), scales=(0.5, 1.3))
    bursts = ((-270, 170, 92, PINK), (262, 130, 84, TURMERIC), (330, 280, 52, SKY), (-130, 70, 46, LIME),
              (-340, 330, 42, AMETHYST), (120, 56, 36, MAGENTA))
    steps = [(band(y, y + 34, gradient("#8a58b0", "#3a2478")),
              [diya(x + shift, y - 10, 15) for x in spread(-390, 390, 11)])
             for y, shift in ((700, 0), (734, 39), (768, 0))]
    rangoli = at(0, 925, faded(0.85, mandala(0, 0, 370, (MAGENTA, SAFFRON, PEACOCK), 20)), scale=(1, 0.22))
    return (band(0, 702, gradient("#120e48", (0.5, "#33268c"), "#b05aa8")), stars, _full_moon(-10, 160),
            (_firework(*burst) for burst in bursts),
            strewn(-370, 270, 740, 200, 20, _sky_lantern(), 6, (0.45, 1), 10), palace(702, "#4a3496", "#ffd070", 1.05),
            mirrored(fairy_lights(sag((0, 590), (384, 540), 36), 20), lantern(340, 560, 630, 0.8, PINK)),
            at(0, 162, ground(Tone("#5a3c9c", "#35206e"))), steps, glow(0, 910, 420, "#ffc070", 0.5, ry=100), rangoli,
            mirrored(diya(346, 868, 26, PEACOCK), diya(330, 968, 30, RUBY)))

"""The ten roof decorations. Each stands on the origin and is at most 120 high."""
from art.kit import (BLOSSOM, EMERALD, GILT, GOLD_LINE, IVORY, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE, SKY,
                     TURMERIC, arc, at, blossom, border, brooch, diya, drop_gem, garland, gem, gold_star, heart, kalash,
                     lily_pad, lotus, marigold, mirrored, oval, path, pearl, pearls, piping, rose, scalloped, stroke,
                     twinkles)
from art.kit.creatures import SWAN_WHITE, butterfly, elephant, feather_fan, parrot, peacock_body, swan
from art.procession.trimmings import RAINBOW, bloom, bouquet, bow, bower, daisy, parasol

ROOF_LINE = "M-150 14Q0-10 150 14"
ROSES = [bloom(rose, tone) for tone in (RUBY, BLOSSOM, PINK)]


def rose_heart():
    half = "M0-6C104-56 50-140 0-80"
    return (path(half + "C-50-140-104-56 0-6Z", BLOSSOM.ball), heart(0, -52, 21),
            mirrored(garland(half, 13, (RUBY,), rose), bouquet(98, -6, 82, ROSES[2], ROSES[:2])),
            mirrored(heart(112, -66, 17, PINK, 20)), bow(0, -4, 30, IVORY))


def swans():
    return (mirrored(at(14, 0, swan(), scale=0.86)), heart(0, -44, 17),
            bower(ROOF_LINE, 16, [bloom(blossom, SKY), ROSES[1]]))


def dancing_peacock():
    return (feather_fan(0, 0, 120, 84), bower(ROOF_LINE, 14, [bloom(marigold, TURMERIC), bloom(blossom, SAPPHIRE)]),
            at(0, 8, peacock_body(), scale=0.92))


def crown():
    half = "M-1 0H84L116-76Q84-40 68-50L56-92Q36-50 24-60Q8-66-1-98Z"
    side = (path(half, GILT), stroke(half.replace("Z", ""), GOLD_LINE), pearl(116, -78, 9), pearl(56, -94, 9),
            drop_gem(50, -42, 16, EMERALD), gem(84, -34, 6))
    cushion = "M-140 16Q-150-12-110-10H110Q150-12 140 16Q0 4-140 16Z"
    return (oval(0, -42, 84, 42, RUBY.ball, RUBY.line), path(cushion, RUBY.fill, RUBY.line),
            pearls("M-140 16Q0 4 140 16"), mirrored(side), border("M-80-10H80", 22, RUBY, "gems"),
            brooch(0, -48, 24), heart(0, -104, 14))


def elephants():
    return mirrored(at(-114, 0, elephant(MAGENTA), scale=0.82)), kalash(0, -2, 96), garland(ROOF_LINE, 14)


def parasols():
    return (mirrored(parasol(118, -42, 54, PEACOCK, TURMERIC, 22)), parasol(0, -50, 64, MAGENTA, SAFFRON),
            garland(ROOF_LINE, 14, (MAGENTA, TURMERIC, SAFFRON, TURMERIC)))


def gift_bow():
    return (mirrored(pearls("M20-20Q110 30 160 14", 6)), at(0, -52, bow(0, 0, 100, MAGENTA), scale=(1.25, 0.92)),
            brooch(0, -52, 30, MAGENTA, IVORY), twinkles([(-146, -88), (150, -46), (140, -98)], 16))


def lotus_lamps():
    return (mirrored(lily_pad(104, 6, 62), lotus(118, -16, 56, BLOSSOM), diya(118, -34, 26, SAFFRON)),
            lily_pad(0, 2, 76), lotus(0, -40, 104), diya(0, -42, 38, SAFFRON))


def rainbow_arch():
    bands = (stroke(arc(0, 0, 122 - 9 * i, -90, 90, ry=112 - 9 * i), tone.light, 9.6) for i, tone in enumerate(RAINBOW))
    cloud = path(scalloped(arc(104, -6, 50, ry=18), 8, 10), SWAN_WHITE.fill, SWAN_WHITE.line, 1.5)
    return bands, mirrored(cloud, gold_star(156, -66, 17, turn=15)), piping("M0-54V-36", 3), gold_star(0, -22, 25)


def lovebirds():
    flowers = [bloom(daisy), bloom(blossom, PINK), bloom(blossom, TURMERIC)]
    pair = mirrored(at(-50, -20, parrot(), scale=1.3), butterfly(156, -66, 27, MAGENTA, SKY, 25))
    return bower(ROOF_LINE, 18, flowers), pair, heart(0, -106, 14)


CRESTS = (rose_heart, swans, dancing_peacock, crown, elephants, parasols, gift_bow, lotus_lamps, rainbow_arch,
          lovebirds)

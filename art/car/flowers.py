"""The nine arrangements for the bonnet, each about the origin and clear of the lamps and the grille."""
from art.kit import (AMETHYST, BLOSSOM, EMERALD, IVORY, MAGENTA, PINK, RUBY, SAFFRON, SCARLET, SKY, TURMERIC, arc, at,
                     blossom, garland, jasmine, jasmine_string, leaf, lily_pad, lotus, mango_leaf, mirrored, path,
                     pearls, rose, sag, spread, strung, vine)
from art.kit.creatures import butterfly
from art.procession.trimmings import bloom, bouquet, bow, bower, daisy, hibiscus, raceme, sunflower


def red_roses():
    return bouquet(0, -8, 142, bloom(rose), [bloom(rose, BLOSSOM), bloom(rose, IVORY), bloom(rose, PINK)])


def marigold_necklace():
    loops = (garland(sag((-reach, -44), (reach, -44), drop), 14, tones)
             for reach, drop, tones in ((164, 88, (SAFFRON,)), (124, 60, (TURMERIC,)), (82, 32, (SCARLET,))))
    leaves = strung(sag((-150, -30), (150, -30), 76), mango_leaf(0, 0, 40), 13)
    return leaves, loops, mirrored(rose(x, -44, 19) for x in (82, 124, 164)), rose(0, 46, 23)


def flower_heart():
    half = "M0 54C140-6 66-96 0-34"
    return (mirrored(vine("M60 10Q120 20 160-30", 30, flower=rose(0, 0, 15, BLOSSOM))),
            path(half + "C-66-96-140-6 0 54Z", RUBY.dark),
            mirrored(at(0, 0, garland(half, 22, (RUBY,), rose), scale=0.62), garland(half, 14, (IVORY, BLOSSOM), rose)),
            rose(0, 2, 19))


def lotuses():
    return (mirrored(lily_pad(104, 6, 62), lotus(112, -18, 54, AMETHYST), pearls(sag((0, 30), (130, 10), 26), 4.5)),
            lily_pad(0, 30, 84), lotus(0, -4, 90))


def sunflowers():
    return (mirrored((leaf(104, -10, 66, turn) for turn in (62, 104)), leaf(40, 10, 62, 130), sunflower(92, -10, 42),
                     daisy(58, 32, 21), blossom(56, -42, 17, SKY), blossom(128, 22, 15, SKY)), sunflower(0, -2, 58))


def jasmine_veil():
    knots = spread(-156, 156, 5)
    loops = (jasmine_string(sag((a, -40), (b, -40), 34), 8) for a, b in zip(knots, knots[1:]))
    wide = (jasmine_string(sag((-reach, -40), (reach, -40), drop), 9) for reach, drop in ((156, 92), (78, 66)))
    return (wide, loops, (at(x, -40, mirrored(leaf(0, 0, 38, 75)), rose(0, 0, 22, MAGENTA)) for x in knots),
            bouquet(0, 44, 60, bloom(rose, MAGENTA), [bloom(jasmine)]))


def hibiscus_spray():
    return (mirrored((mango_leaf(60, 0, 112, turn, EMERALD) for turn in (66, 86, 106)), leaf(20, 10, 66, 140, EMERALD),
                     hibiscus(126, -16, 27, MAGENTA), hibiscus(74, 0, 40, TURMERIC), jasmine(44, 40, 15),
                     jasmine(44, -40, 15)), hibiscus(0, -2, 54))


def violet_wreath():
    flowers = [bloom(blossom, AMETHYST), bloom(daisy), bloom(blossom, SKY)]
    return (mirrored(at(96, -12, raceme(0, 0, 78), turn=turn) for turn in (-104, -58)),
            bower(arc(0, -4, 92, ry=42), 17, flowers), butterfly(0, -8, 34, TURMERIC, PINK))


def rainbow_fan():
    rows = (garland(arc(0, -48, reach, 96, 264, ry=reach * 0.66), 13, (tone,))
            for reach, tone in ((146, MAGENTA), (118, SAFFRON), (90, TURMERIC), (62, IVORY), (34, SKY)))
    return rows, bower("M-150-40Q0-54 150-40", 14, [bloom(daisy), bloom(rose, PINK)]), bow(0, -44, 36, PINK)


FLOWERS = (red_roses, marigold_necklace, flower_heart, lotuses, sunflowers, jasmine_veil, hibiscus_spray,
           violet_wreath, rainbow_fan)

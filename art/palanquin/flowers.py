"""The eleven ways of dressing a palanquin in flowers. They keep to the eave, posts, rail and poles."""
from art.kit import (AMETHYST, BLOSSOM, EMERALD, IVORY, MAGENTA, PINK, RUBY, SAFFRON, SCARLET, SKY, TURMERIC, at, bell,
                     blossom, garland, hanging_string, jasmine_string, lily_pad, lotus, mirrored, path, pearls, petal,
                     posy, rose, sag, smooth, spread, strewn, strung, swags, tassel, toran, vine)
from art.kit.creatures import butterfly
from art.palanquin.measures import EAVE_BOTTOM, EAVE_REACH, GROUND, POLE_REACH, POLE_Y, POST_X, RAIL_Y
from art.procession.trimmings import RAINBOW, bloom, bouquet, bow, bower, daisy, hibiscus, raceme, sunflower

EAVE_Y = EAVE_BOTTOM - 10
CORNER_X = EAVE_REACH - 10
EAVE = f"M{-CORNER_X} {EAVE_Y}H{CORNER_X}"
POST = f"M{POST_X} {EAVE_Y}V{RAIL_Y}"
EAVE_TO_POLE = f"M{CORNER_X} {EAVE_Y}Q{CORNER_X + 4} {POLE_Y - 90} {POLE_REACH - 36} {POLE_Y - 8}"
AROUND_POST = smooth((POST_X + (16 if i % 2 else -16), y) for i, y in enumerate(spread(EAVE_Y, RAIL_Y, 8)))


def _loops(count, y, drop):
    """The curves of a row of festoons as wide as the eave."""
    knots = spread(-CORNER_X, CORNER_X, count + 1)
    return [sag((left, y), (right, y), drop) for left, right in zip(knots, knots[1:])]


def _knots(count, y, shape):
    return [at(x, y, shape) for x in spread(-CORNER_X, CORNER_X, count + 1)]


def _fallen(*tones):
    return strewn(-340, GROUND - 16, 680, 22, 22, [petal(0, 0, 8, tone) for tone in tones], seed=4)


def marigold_festoons():
    tail = hanging_string(CORNER_X, EAVE_Y, 210, 12, pendant=bell(0, 0, 32))
    return (mirrored(tail, garland(sag((60, RAIL_Y), (CORNER_X, RAIL_Y), 6), 12)), _fallen(SAFFRON, TURMERIC),
            swags(-CORNER_X, CORNER_X, EAVE_Y, 4, 36, 13), mirrored(posy(CORNER_X - 8, RAIL_Y, 52, RUBY, TURMERIC)))


def rose_bower():
    roses = [bloom(rose, tone) for tone in (RUBY, BLOSSOM, PINK)]
    return (mirrored(bower(POST, 18, roses), bower(f"M40 {EAVE_Y}H{CORNER_X}", 19, roses),
                     bouquet(POST_X, RAIL_Y, 72, roses[0], roses[1:])),
            bouquet(0, EAVE_Y, 92, roses[0], roses[1:]), _fallen(RUBY, PINK))


def jasmine_net():
    strings = (jasmine_string(f"M{x} {EAVE_Y}v{length}", 8) + rose(x, EAVE_Y + length + 6, 13)
               for x, length in ((172, 110), (194, 160), (216, 210), (238, 250)))
    return (mirrored(strings), (jasmine_string(loop, 8) for loop in _loops(6, EAVE_Y, 30) + _loops(3, EAVE_Y, 58)),
            _knots(6, EAVE_Y, rose(0, 0, 17)), _fallen(IVORY, RUBY))


def lotus_pond():
    floating = ((lily_pad(x, GROUND - 4, r * 1.2), lotus(x, GROUND - 6 - r * 0.4, r))
                for x, r in ((316, 44), (226, 36)))
    buds = strung(f"M{CORNER_X} {EAVE_Y + 70}v160", lotus(0, 0, 27), 4, follow=False)
    return (mirrored(pearls(f"M{CORNER_X} {EAVE_Y}v230", 4), buds, floating),
            (pearls(loop, 5) for loop in _loops(4, EAVE_Y, 38) + _loops(4, EAVE_Y, 24)),
            _knots(4, EAVE_Y, lily_pad(0, 14, 40) + lotus(0, -4, 44)))


def wisteria():
    sprays = (raceme(x, EAVE_Y + 8, length, tone) for x, length, tone in
              ((0, 52, AMETHYST), (44, 48, BLOSSOM), (88, 66, AMETHYST), (134, 84, BLOSSOM), (184, 128, AMETHYST),
               (240, 170, AMETHYST)))
    on_poles = (raceme(x, POLE_Y, 84, tone) for x, tone in ((258, BLOSSOM), (300, AMETHYST)))
    return mirrored(vine(AROUND_POST, 24), sprays, on_poles), vine(EAVE, 28), _fallen(AMETHYST, BLOSSOM)


def sunflowers():
    flowers = [bloom(sunflower), bloom(daisy)]
    climbing = vine(AROUND_POST, 32, flower=sunflower(0, 0, 20))
    return (mirrored(climbing, bouquet(POST_X - 14, EAVE_Y, 96, flowers[0], flowers[::-1]),
                     bouquet(POST_X + 10, RAIL_Y, 84, flowers[0], flowers[::-1])),
            bower(f"M-84 {EAVE_Y}H84", 19, flowers[::-1]), sunflower(0, EAVE_Y, 36))


def mango_leaves():
    tones = (SCARLET, TURMERIC, IVORY)
    strings = (hanging_string(x, POLE_Y, 44, 10, tones) for x in (252, 282, 312))
    return (mirrored(strings, garland(AROUND_POST, 12, tones), posy(POST_X, RAIL_Y, 56, SCARLET, TURMERIC)),
            toran(-CORNER_X, CORNER_X, EAVE_Y, 14))


def butterfly_garden():
    flowers = [bloom(blossom, SKY), bloom(daisy), bloom(blossom, PINK)]
    visitors = ((296, 440, 30, MAGENTA, 25), (-300, 500, 32, SKY, -20), (290, 548, 22, TURMERIC, -15),
                (-292, 392, 22, AMETHYST, -30))
    return ((bower(loop, 14, flowers) for loop in _loops(2, EAVE_Y, 34)),
            mirrored(vine(AROUND_POST, 26, flower=blossom(0, 0, 16, SKY)),
                     bower(f"M70 {RAIL_Y}H{CORNER_X}", 14, flowers)),
            (butterfly(x, y, r, tone, SAFFRON, turn) for x, y, r, tone, turn in visitors), butterfly(0, EAVE_Y, 38))


def hibiscus_streamers():
    flowers = [bloom(hibiscus), bloom(hibiscus, TURMERIC), bloom(hibiscus, MAGENTA)]
    return ((jasmine_string(loop, 9) for loop in _loops(2, EAVE_Y, 40)),
            mirrored(bower(EAVE_TO_POLE, 21, flowers, EMERALD),
                     bouquet(CORNER_X - 20, EAVE_Y, 74, flowers[0], flowers[1:], EMERALD)),
            bouquet(0, EAVE_Y, 88, flowers[2], flowers[:2], EMERALD), _fallen(SCARLET, TURMERIC))


def rainbow_pompoms():
    strings = (hanging_string(x, EAVE_Y, length, 11, RAINBOW[i:] + RAINBOW[:i], tassel(0, -6, 40, RAINBOW[i]))
               for i, (x, length) in enumerate(((178, 100), (208, 160), (238, 215))))
    return (mirrored(strings, garland(f"M60 {RAIL_Y}H{CORNER_X}", 11, RAINBOW)),
            (garland(loop, 12, RAINBOW) for loop in _loops(3, EAVE_Y, 40)), _knots(3, EAVE_Y, daisy(0, 0, 24)))


def rose_hearts():
    def wreath(x, y, size, tone):
        half = f"M0 {size}C{size * 1.9} {-size * 0.2} {size * 0.6} {-size * 1.5} 0 {-size * 0.45}"
        return at(x, y, mirrored(path(half, tone.fill)), rose(0, size * 0.1, size * 0.4, tone),
                  mirrored(garland(half, size / 4.4, (IVORY,), rose)))

    dangling = pearls(f"M{CORNER_X} {EAVE_Y}v170", 4), wreath(CORNER_X, 480, 34, RUBY), wreath(CORNER_X, 580, 34, PINK)
    return ((garland(loop, 12, (RUBY, PINK), rose) for loop in _loops(4, EAVE_Y, 30)),
            mirrored(dangling, bow(CORNER_X, EAVE_Y, 38), bow(CORNER_X / 2, EAVE_Y, 26, PINK),
                     posy(POST_X - 20, RAIL_Y, 70, IVORY, PINK)),
            wreath(0, EAVE_Y + 6, 46, RUBY), _fallen(RUBY, BLOSSOM))


FLOWERS = (marigold_festoons, rose_bower, jasmine_net, lotus_pond, wisteria, sunflowers, mango_leaves,
           butterfly_garden, hibiscus_streamers, rainbow_pompoms, rose_hearts)

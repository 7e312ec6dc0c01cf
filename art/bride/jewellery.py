"""Nose rings, earrings and necklaces."""
from art.bride.layout import landmark
from art.faces.bride import EAR_LOBE, NOSTRIL
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GILT, GOLD, GOLD_LINE, HENNA, IVORY, MAGENTA, PEACOCK, PINK,
                     POLISHED, RUBY, SAFFRON, SAPPHIRE, SCARLET, SILVER, SKY, TURMERIC, arc, at, bell, blossom, box,
                     brooch, coin, dot, drop_gem, drop_shadowed, fringe, garland, gem, gold_star, heart, jasmine, join,
                     leaf, lotus, marigold, mirrored, paisley, path, peacock_feather, pearl, pearls, piping, rose,
                     sparkle, stroke, strung, tassel)

_TO_THE_EAR = "M19 2C28 8 37 0 39-18"
_SWAG_TO_THE_EAR = "M19 8C32 20 40 4 39-18"


def crescent(x, y, r, paint=GILT):
    """A moon lying on its back."""
    return at(x, y, path("M-30-40A50 50 0 1 0 30-40A35 35 0 1 1-30-40Z", paint, GOLD_LINE, 4), scale=r / 50)


def _hoop(r, *ornament):
    """A ring through the nostril, with its ornament drawn about the ring's centre."""
    ring = arc(0, 0, r, -60, 262)
    return at(r * .98, r * .1, stroke(ring, HENNA, 3.2), stroke(ring, TURMERIC.light, 1.8), ornament, scale=.95)


def _beads(r, size, tone=IVORY, start=50, end=190):
    return pearls(arc(0, 0, r, start, end), size, tone)


# Each is drawn about the nostril.
NOSE_RINGS = (
    lambda: _hoop(7.5, _beads(7.5, 2.2, IVORY, 70, 200), gem(5, 6, 3.6)),
    lambda: (pearls(_TO_THE_EAR, 2), _hoop(10, _beads(10, 2.3, RUBY, 30, 200), brooch(8, 6, 6.5))),
    lambda: (blossom(3.5, 0, 7.5, SAPPHIRE, 6), gem(3.5, 0, 2.4, SKY)),
    lambda: (strung(_TO_THE_EAR, gem(0, 0, 2, EMERALD), gap=5),
             _hoop(10, drop_gem(8, 13, 7.5, EMERALD), gem(10, 1, 3.2))),
    lambda: (pearls("M0 0C-3 15 19 20 20 7C20 0 12-1 9 3", 2.9), gem(9, 8, 4.4, RUBY), gem(18, 0, 3, EMERALD)),
    lambda: (piping(_TO_THE_EAR, 2.4), _hoop(9, crescent(0, 0, 10, SAPPHIRE.fill), _beads(12, 2, IVORY, 80, 230))),
    lambda: _hoop(8, leaf(6, 5, 15, 60), leaf(6, 5, 14, 170), blossom(6, 4, 8.5, MAGENTA)),
    lambda: (pearls(_TO_THE_EAR, 1.8, RUBY), pearls(_SWAG_TO_THE_EAR, 1.8), _hoop(8, heart(7, 6, 8))),
    lambda: (_hoop(8, gold_star(7, 5, 9.5, AMETHYST), pearl(7, 5, 2)), gold_star(27, 3, 4.5, AMETHYST)),
    lambda: (strung(_TO_THE_EAR, [gem(0, 0, 2.1, PEACOCK), pearl(0, 0, 2)], gap=4.6),
             _hoop(11, _beads(12, 2.2, PEACOCK, 30, 190), paisley(6, 5, 9.5, SAPPHIRE, 30))),
)


def jhumka(y, r, tone):
    """A bell-shaped drop whose rim is at `y`."""
    dome = (path("M-50 0C-50-70 50-70 50 0Q0 14-50 0Z", POLISHED, GOLD_LINE, 6),
            stroke("M-42-14Q0-2 42-14", tone.light, 16))
    return at(0, y, dome, scale=r / 50) + pearls(f"M{-r} {y + 3}Q0 {y + 7} {r} {y + 3}", r / 5.5)


def _link(length):
    return piping(f"M0 0V{length}", 2)


# Each hangs from the lobe.
EARRING_DESIGNS = (
    lambda: (_link(14), jhumka(22, 11, RUBY), gem(0, 0, 4)),
    lambda: (crescent(0, 18, 14), at(0, 18, _beads(16, 2.1, IVORY, 80, 280)), drop_gem(0, 14, 6, EMERALD),
             gem(0, 0, 4, EMERALD)),
    lambda: (pearl(0, 0, 3.4), pearl(0, 8, 4.4), pearl(0, 19, 6.6)),
    lambda: (peacock_feather(0, -2, 48, 180), gem(0, 0, 4, SAPPHIRE)),
    lambda: (piping(arc(0, 15, 14), 3.6), strung(arc(0, 15, 14, 110, 250), gem(0, 0, 2.4, PINK), 4), pearl(0, 0, 3)),
    lambda: (_link(36), jhumka(14, 7, PEACOCK), jhumka(28, 10, RUBY), jhumka(44, 13, PEACOCK), gem(0, 0, 4, PEACOCK)),
    lambda: (tassel(0, 0, 42, MAGENTA), gem(0, 0, 4, MAGENTA)),
    lambda: (_link(18), fringe("M-9 26Q0 32 9 26", 11, PINK), lotus(0, 19, 16), pearl(0, 0, 3.6)),
    lambda: (_link(12), drop_gem(0, 21, 15, SAPPHIRE, metal=SILVER), gem(0, 0, 4, SKY, SILVER)),
    lambda: (_link(26), gold_star(0, 0, 6), gold_star(0, 13, 7.5), gold_star(0, 30, 11)),
    lambda: (jasmine(0, 0, 6), marigold(0, 14, 10), mirrored(jasmine(6, 28, 5)), marigold(0, 35, 5, TURMERIC)),
    lambda: (_link(14), heart(0, 22, 12, SCARLET), heart(0, 1, 5, PINK)),
    lambda: (path("M0 4L14 26H-14Z", GILT, GOLD_LINE, .8), gem(0, 19, 4, AMETHYST),
             strung("M-12 33Q0 41 12 33", drop_gem(0, 0, 6.5, AMETHYST), 4, follow=False), gem(0, 0, 4, AMETHYST)),
    lambda: (bell(0, 28, 15), paisley(0, 17, 15, EMERALD), brooch(0, 0, 7)),
)


def _loop(depth, bulge=0):
    """A string round her neck that hangs to `depth`."""
    start, reach = (19 + bulge * .6, 73 + bulge * .35), 22 + bulge
    return (f"M{-start[0]} {start[1]}C{-reach - 2} {depth - 14} {-reach * .45} {depth} 0 {depth}"
            f"C{reach * .45} {depth} {reach + 2} {depth - 14} {start[0]} {start[1]}")


def _choker(tone):
    line = "M-14 69Q0 78 14 69"
    return join(fringe("M-15 73Q0 85 15 73", 9), piping(line, 8), strung(line, gem(0, 0, 2.3, tone), 5))


NECKLACES = (
    lambda: (pearls(_loop(100), 2, BRASS), drop_gem(0, 112, 12), gem(0, 100, 3)),
    lambda: (strung(_loop(104, 6), drop_gem(0, 5, 7, EMERALD, 180), gap=8), piping(_loop(102, 5), 4), _choker(RUBY),
             brooch(0, 114, 12)),
    lambda: (pearls(_loop(92), 2.6), pearls(_loop(106, 7), 2.9), pearls(_loop(122, 14), 3.2)),
    lambda: (strung(_loop(138, 12), coin(0, 2, 5.4), gap=8.5), _choker(EMERALD), brooch(0, 146, 13, EMERALD, RUBY)),
    lambda: (piping(_loop(102), 2.4), heart(0, 113, 14, BRASS), heart(0, 113, 10.5, PINK)),
    lambda: (mirrored(peacock_feather(0, 98, 36, turn) for turn in (110, 146)), peacock_feather(0, 98, 44, 180),
             pearls(_loop(98, 2), 2.8, PEACOCK), gem(0, 100, 6, SAPPHIRE)),
    lambda: (garland(_loop(106, 7), 6.5, (SAFFRON, TURMERIC)), mirrored(leaf(3, 112, 17, 130)), rose(0, 111, 10)),
    lambda: (strung(_loop(98, 4), drop_gem(0, 7, 8, SKY, metal=SILVER), gap=9.5), pearls(_loop(96, 3), 2.4, SILVER),
             drop_gem(0, 122, 14, SAPPHIRE, metal=SILVER), sparkle(10, 116, 7)),
    lambda: (piping(_loop(96, 2), 7), fringe("M-12 118Q0 132 12 118", 10), crescent(0, 111, 15), gold_star(0, 107, 7)),
    lambda: (pearls(_loop(128, 8), 2.2), pearls(_loop(134, 14), 2.2, AMETHYST), _choker(AMETHYST),
             fringe("M-13 146H13", 13, AMETHYST), box(-14, 124, 28, 22, 5, GILT, GOLD_LINE, 1),
             mirrored(gem(30, 104, 4, AMETHYST)), gem(0, 135, 7, AMETHYST)),
    lambda: (strung(_loop(108, 8), [pearl(0, 0, 3, BLOSSOM), dot(0, 0, 2.6, GOLD, GOLD_LINE, .6)], gap=5.4),
             mirrored(lotus(23, 98, 11)), fringe("M-9 124Q0 129 9 124", 12, PINK), lotus(0, 113, 22)),
)


def nose_ring(design):
    """Gold and pearls are nearly as pale as her cheek: a close shadow sets them off."""
    return at(*landmark(NOSTRIL), drop_shadowed(design(), drop=.8, blur=.7, colour="#5a1e10d0"))


def earrings(design):
    x, y = landmark(EAR_LOBE)
    return mirrored(at(x + 1.5, y, design(), turn=-4))


def necklace(design):
    return join(design())

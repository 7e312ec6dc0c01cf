"""Crowns and head jewellery. They end above her eyes, and rise no higher than the top row of buttons allows."""
from art.bride.jewellery import crescent
from art.kit import (AMETHYST, BLOSSOM, EMERALD, GILT, GOLD_LINE, MAGENTA, PEACOCK, PINK, POLISHED, RUBY, SAPPHIRE,
                     SILVER, SKY, TURMERIC, arc, at, border, brooch, drop_gem, fringe, gem, gold_star, heart, jasmine,
                     jasmine_string, leaf, lotus, marigold, mirrored, paisley, path, peacock_feather, pearl, pearls,
                     piping, rose, scalloped, sparkle, stroke, strung)

_PARTING = "M0-78V-44"
_HAIRLINE = "M0-52C10-40 34-40 49-16"
_BAND = "M-46-54Q0-82 46-54"
_OVER_THE_HEAD = "M-55-26C-58-92 58-92 55-26"


def _tikka(pendant):
    return pearls(_PARTING, 1.9), at(0, -37, pendant)


def maang_tikka():
    return mirrored(pearls(_HAIRLINE, 2.2)), _tikka((fringe("M-7 7Q0 12 7 7", 6), brooch(0, -2, 11)))


def royal_crown(with_tikka=True):
    points = "M0-124C6-108 14-102 17-90C22-96 28-102 33-112C36-100 38-92 40-84C46-88 52-90 58-96C56-80 50-66 46-56"
    side = (path(points + "L0-66Z", GILT), stroke(points, GOLD_LINE, 1.3), pearl(33, -113, 3.6), pearl(58, -97, 3.4),
            drop_gem(29, -86, 8, EMERALD, 14), gem(45, -74, 3))
    return (with_tikka and _tikka(drop_gem(0, 0, 8)), mirrored(side), pearl(0, -126, 4.4), drop_gem(0, -94, 15),
            border(_BAND, 12, RUBY, "gems"))


def rose_wreath():
    flowers = [rose(0, 0, 11, PINK), jasmine(0, 0, 8), rose(0, 0, 11, RUBY), jasmine(0, 0, 8)]
    return (strung(_OVER_THE_HEAD, leaf(0, -3, 19, 35) + leaf(0, 0, 16, 140), 12), strung(_OVER_THE_HEAD, flowers, 13),
            rose(0, -77, 14, BLOSSOM))


def peacock_crown():
    fan = mirrored(peacock_feather(0, -60, length, turn) for turn, length in ((64, 62), (32, 70)))
    return (fan, peacock_feather(0, -60, 72), border(_BAND, 11, PEACOCK, "gems"), brooch(0, -70, 14, SAPPHIRE, PEACOCK),
            pearls("M0-56V-44", 1.9), drop_gem(0, -36, 9, SAPPHIRE))


def matha_patti():
    upper = "M0-70C20-66 46-52 55-24"
    side = (fringe(_HAIRLINE, 8), border(_HAIRLINE, 8, EMERALD, "gems"), pearls(upper, 2.4),
            pearls("M0-79C26-78 50-62 56-34", 2), brooch(52, -18, 9, EMERALD, RUBY))
    return mirrored(side), piping(_PARTING, 5), gem(0, -68, 4), crescent(0, -38, 12), gem(0, -41, 4.6, EMERALD)


def lotus_tiara():
    return (mirrored(at(36, -74, lotus(0, 0, 23, MAGENTA), turn=32)), lotus(0, -90, 42), piping(_BAND, 7),
            pearls(_BAND, 2.6), pearls("M0-62V-44", 1.9), lotus(0, -38, 12))


def diamond_tiara():
    scrolls = ("M0-70C-2-90 22-104 25-88C26-80 15-79 15-86", "M22-68C26-86 46-88 44-75C43-69 36-71 37-75",
               "M0-116C4-104 12-102 16-98")
    side = ([stroke(d, SILVER.line, 4.4) + stroke(d, SILVER.light, 2.8) for d in scrolls],
            drop_gem(29, -101, 7, SKY, 20, SILVER), drop_gem(50, -82, 6, SKY, 40, SILVER))
    return (mirrored(side), drop_gem(0, -98, 17, SAPPHIRE, metal=SILVER),
            strung(_BAND, gem(0, 0, 3.4, SKY, SILVER), 12),
            pearl(0, -119, 3.6, SILVER), sparkle(13, -110, 9), sparkle(-36, -84, 7))


def temple_mukut():
    dome = "M-44-58C-48-88-26-92-22-104C-16-116-4-116 0-130C4-116 16-116 22-104C26-92 48-88 44-58Q0-80-44-58Z"
    wing = paisley(52, -62, 17, EMERALD, 30), fringe("M46-46L60-42", 13, RUBY)
    return (mirrored(wing), path(dome, POLISHED, GOLD_LINE, 1.4), border("M-32-84Q0-100 32-84", 10, EMERALD, "temple"),
            pearls("M-19-103Q0-110 19-103", 2), gem(0, -115, 3), fringe(_BAND, 17, RUBY), border(_BAND, 13, RUBY),
            brooch(0, -80, 14))


def jasmine_jhoomar():
    strands = (pearls(f"M0 0L{x} {30 - abs(x) * .3}", 1.7) for x in (-15, -7.5, 0, 7.5, 15))
    hem = "M-16 26Q0 36 16 26"
    jhoomar = at(30, -66, strands, fringe(hem, 12, AMETHYST), border(hem, 8, AMETHYST, "gems"),
                 brooch(0, 0, 8, AMETHYST, PINK), turn=-22)
    halo = arc(0, -28, 62, -100, 100)
    marigolds = strung(arc(0, -28, 66, -84, 84), [marigold(0, 0, 9), marigold(0, 0, 7, TURMERIC)], 13)
    return jasmine_string(halo, 8), marigolds, jhoomar, _tikka(heart(0, 0, 7, AMETHYST))


def star_halo():
    rays = (at(0, -40, piping(f"M0-44V{-reach}", 2.2), gold_star(0, -reach, size), turn=turn)
            for turn, reach, size in ((20, 76, 8), (39, 70, 10), (58, 72, 7), (76, 68, 8)))
    lace = scalloped(arc(0, -40, 50, -76, 76), 8, 7)
    return (mirrored(rays), piping(lace, 2.4), piping("M0-70V-104", 3), crescent(0, -112, 16), gem(0, -116, 5, SKY),
            border("M-50-48C-34-84 34-84 50-48", 10, SAPPHIRE, "gems"), pearls("M0-68V-44", 1.9), gold_star(0, -37, 9))


CROWNS = (maang_tikka, royal_crown, rose_wreath, peacock_crown, matha_patti, lotus_tiara, diamond_tiara, temple_mukut,
          jasmine_jhoomar, star_halo)

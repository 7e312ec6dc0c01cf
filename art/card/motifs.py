"""The pictures below the name plate: each rises up to 180 from the origin, and 138 to either side."""
from art.faces import bride, groom
from art.kit import (AMETHYST, BLOSSOM, BRASS, CLAY, CREAM, EMERALD, GILT, GOLD, GOLD_LINE, HENNA, IVORY, LIME, MAGENTA,
                     PEACOCK, PINK, POLISHED, RUBY, SAFFRON, SCARLET, SILVER, SKY, TURMERIC, WHITE, WOOD, arc, at,
                     border, box, brooch, clipped, diya, dot, drop_gem, flame, garland, gem, gradient, heart, jasmine,
                     kalash, lace_mandala, leaf, lotus, marigold, mirrored, oval, path, peacock_feather, pearl, pearls,
                     pillar, piping, polyline, posy, rose, scalloped, spread, stroke, strung, tassel)
from art.kit.creatures import elephant, painted, swan

SHOULDERS = "M-54 0C-54-40-40-52-14-56Q0-44 14-56C40-52 54-40 54 0Z"


def _bride():
    veil = "M0-158C36-158 50-128 50-96C52-60 66-34 68 0H-68C-66-34-52-60-50-96C-50-128-36-158 0-158Z"
    return (painted(veil, RUBY), piping(veil, 5), at(0, -102, bride.portrait(), scale=0.165),
            painted(SHOULDERS, SCARLET),
            piping("M-14-55Q0-43 14-55", 6), pearls("M-22-52Q0-18 22-52", 2.8), gem(0, -32, 4.5, EMERALD),
            mirrored(pearls("M0-143Q10-126 29-119", 1.8), drop_gem(29, -85, 7)), gem(0, -131, 3.4),
            dot(0, -114, 1.9, RUBY.dark))


def _groom():
    turban = "M-32-114C-48-138-32-166 0-166C32-166 48-138 32-114Q14-122 0-133Q-14-122-32-114Z"
    folds = mirrored(stroke("M0-143Q22-140 38-128M0-154Q20-154 36-143", SAFFRON.line, 1.4),
                     piping("M0-133Q14-122 32-115", 4))
    return (at(0, -106, groom.neck(), groom.face(), scale=0.165), painted(SHOULDERS, IVORY),
            piping("M-14-56Q0-45 14-56M0-50V0", 5), pearls("M-24-52Q0-8 24-52", 2.8, EMERALD),
            path(turban, SAFFRON.ball, SAFFRON.line, 1.5), folds, peacock_feather(0, -138, 40, 14), gem(0, -141, 5.5))


def couple():
    return (at(-50, -6, _bride(), turn=4), at(52, -6, _groom(), turn=-4), heart(4, -158, 12),
            mirrored(posy(68, -18, 64, PINK, BLOSSOM)), rose(0, -16, 19))


def rings():
    def band(x, turn, stone):
        return at(x, -84, piping(arc(0, 0, 38), 13), stone, turn=turn)

    cushion = "M-112-52Q0-76 112-52Q100-32 116-10Q0 10-116-10Q-100-32-112-52Z"
    diamond = (path("M-22-66L-12-80H12L22-66L0-42Z", gradient(WHITE, SKY.light), SKY.dark, 1.8),
               stroke("M-22-66H22M-8-66L0-42L8-66L0-80Z", SKY.dark, 1), box(-11, -49, 22, 8, 3, GILT, GOLD_LINE, 1))
    return (mirrored(tassel(112, -52, 44, BRASS, -16)), path(cushion, AMETHYST.ball), piping(cushion, 5),
            pearls("M-100-22Q0-4 100-22", 3.4), band(-27, -16, diamond), band(27, 16, brooch(0, -52, 23)),
            piping(arc(-27, -84, 38, 20, 75), 13), heart(0, -160, 12, PINK))


def drum_and_pipes():
    barrel = "M-66-36Q0-62 66-36V36Q0 62-66 36Z"
    lacing = polyline((64 if i % 2 else -64, y) for i, y in enumerate(spread(-34, 34, 8)))
    shehnai = (path("M-3 0L-7-104H7L3 0Z", WOOD.silk, WOOD.line, 1.2), [dot(0, y, 2, CREAM) for y in (-66, -78, -90)],
               path("M-7-102Q-8-124-24-136H24Q8-124 7-102Z", POLISHED, GOLD_LINE, 1.5),
               oval(0, -136, 24, 6, BRASS.dark, GOLD_LINE), tassel(7, -102, 34, PEACOCK, -42))
    note = oval(0, 0, 8, 6, MAGENTA.ball), stroke("M7-1V-28Q10-18 18-18", MAGENTA.dark, 3)
    return (mirrored(at(14, -50, shehnai, turn=42)), at(-24, -128, note, turn=-10), at(16, -140, note, turn=10),
            at(0, -54, path(barrel, SCARLET.ball, SCARLET.line, 2), stroke(lacing, CREAM, 2.2),
               clipped(barrel, border("M0-60V60", 24, PEACOCK)),
               mirrored(oval(66, 0, 13, 38, IVORY.fill), piping(arc(66, 0, 13, ry=38), 6))),
            mirrored(leaf(92, -10, 42, 70), marigold(92, -12, 16)))


def swans():
    water = scalloped("M-134-10H134", 9, 5) + "Q124 6 100 6H-100Q-124 6-134-10Z"
    return mirrored(at(-4, -8, swan(), scale=1.06)), painted(water, SKY), lotus(0, -14, 27), heart(0, -156, 19)


def mandap():
    dome = "M-92-112C-86-150-26-146 0-172C26-146 86-150 92-112Z"
    drape = painted("M0-110Q30-70 76-56V-110Z", PINK), stroke("M24-108Q44-78 76-62M48-108Q58-84 76-70", PINK.dark, 1.2)
    return (box(-80, -112, 160, 100, 0, gradient("#ffd9a0", CREAM)), mirrored(drape, pillar(80, -112, -12, 15)),
            painted(dome, RUBY), mirrored(stroke("M0-170Q18-140 30-114M4-166Q46-138 62-114", GOLD, 2)),
            pearl(0, -174, 6, BRASS), garland("M-94-111H94", 9), box(-104, -14, 208, 16, 5, RUBY.fill, GOLD, 2.5),
            mirrored(flame(11, -30, 34, 20)), flame(0, -28, 54), painted("M-28-32H28L20-14H-20Z", CLAY),
            mirrored(kalash(118, 2, 52)))


def sweets():
    laddu = (dot(0, 0, 19, SAFFRON.ball, SAFFRON.line), strung(arc(0, 0, 11), dot(0, 0, 1.6, TURMERIC.pale), 7),
             oval(0, -3, 4, 2.2, LIME.light))
    pile = (at(34 * (i - (count - 1) / 2), -64 - 28 * (4 - count), laddu) for count in (1, 2, 3, 4)
            for i in range(count))
    barfi = [at(x, y, painted("M-21 0L0-12L21 0V9L0 20L-21 9Z", tone),
                path("M-21 0L0-12L21 0L0 11Z", tone.pale, tone.dark, 1),
                pearl(0, 0, 3.5, SILVER)) for x, y, tone in ((84, -84, LIME), (92, -62, PINK))]
    return (painted("M-14-30Q-14-10-44 0H44Q14-10 14-30Z", BRASS), pile, mirrored(barfi),
            path("M-126-50Q0-38 126-50C100-14-100-14-126-50Z", POLISHED, GOLD_LINE, 2),
            strung("M-84-37Q0-26 84-37", [gem(0, 0, 3.6), gem(0, 0, 3.6, EMERALD)], 9), piping("M-126-50Q0-38 126-50"))


def procession():
    return (mirrored(at(-72, 0, elephant(PEACOCK), scale=0.8)), heart(0, -124, 38, BRASS), heart(0, -125, 31),
            mirrored(heart(62, -128, 12, PINK, 20), heart(92, -108, 8, PINK, 30)))


def henna_hands():
    skin = bride.SKIN
    fingers = (("M-19-84L-25-132", -25, -132), ("M-6-88L-7-146", -7, -146), ("M7-88L11-150", 11, -150),
               ("M19-84L28-138", 28, -138), ("M18-56Q38-66 46-90", 46, -90))
    palm = "M-17 0L-18-36C-28-52-28-72-26-88H26C28-70 28-50 18-36L17 0Z"
    hand = ([stroke(d, skin.line, 16.5) for d, *_ in fingers], path(palm, skin.base, skin.line, 3),
            [(stroke(d, skin.base, 13.5)) for d, *_ in fingers], path(palm, skin.base),
            [(dot(x, y, 6.6, HENNA), stroke(d, HENNA, 3, dash=(0, 7))) for d, x, y in fingers],
            dot(0, -68, 25, skin.base), lace_mandala(0, -68, 24, HENNA, 8, 2.4),
            [box(-22, y, 44, 7, 3.5, tone.silk, tone.line, 1)
             for y, tone in ((-36, BRASS), (-29, RUBY), (-22, EMERALD), (-15, BRASS))])
    return mirrored(at(30, -15, hand, turn=10, scale=1.06), posy(62, -17, 62, MAGENTA)), lotus(0, -18, 34)


def flower_heart():
    outline = "M0-14C-50-44-96-74-92-118C-86-168-22-172 0-130C22-172 86-168 92-118C96-74 50-44 0-14Z"
    return (path(outline, gradient(WHITE, BLOSSOM.light)), strung(outline, leaf(0, 0, 26, 20), 22),
            strung(outline, [rose(0, 0, 15), jasmine(0, 0, 12), rose(0, 0, 13, PINK), jasmine(0, 0, 12)], 32),
            heart(-17, -92, 27, RUBY, -16), heart(19, -82, 23, BRASS, 16), mirrored(diya(88, -16, 25, PEACOCK)))


MOTIFS = (couple, rings, drum_and_pipes, swans, mandap, sweets, procession, henna_hands, flower_heart)

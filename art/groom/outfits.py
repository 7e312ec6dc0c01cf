"""The groom's ten outfits, each of its own cut and each drawn from the shoes up."""
from art.faces.strokes import symmetric
from art.groom import legwear
from art.groom.cloth import (Fabric, brocade, buttons, cloth, florets, gold_thread, necklace, paisleys, pinstripes,
                             shade_under, sprigs, tie_dye)
from art.groom.tailoring import (SHOULDER_STOLE, band_collar, coat, coat_outline, cross_sash, hem_line, neck_stole,
                                 opening, pocket_square, shirt_collar, short_sleeves, shoulder_stole, sleeves,
                                 waist_sash)
from art.kit import (AMETHYST, BLOSSOM, BORDER_MOTIFS, BRASS, CREAM, EMERALD, GOLD, GOLD_LIGHT, INK, IVORY, MAGENTA,
                     PEACOCK, PINK, PLUM, RUBY, SAFFRON, SAPPHIRE, SCARLET, SILVER, SKY, TURMERIC, WHITE, WOOD, Tone,
                     at, border, brooch, fringe, gem, lace_mandala, mirrored, paisley, path, peacock_feather, pearls,
                     scalloped, spread, sprig, stroke, strung, tassel, vine)

RAW_SILK = Tone("#fff6e2", "#d3b07c")
COTTON = Tone("#ffffff", "#b4b6d2")
NAVY = Tone("#2f43a8", "#141a58")
WINE = Tone("#b81e46", "#640c2a")
FOREST = Tone("#14936a", "#06482f")
ANTIQUE_GOLD = Tone("#f7cf66", "#bd7d1c")
DARK_LEATHER = Tone("#6b3624", "#2e130e")


def sherwani():
    """The classic: ivory brocade to the knee, with pearls and a red stole."""
    hem, width = 566, 94
    trim = (border(hem_line(hem, width, 14), 28, RUBY, "flowers"), paisley(52, 506, 24, RUBY, 12),
            mirrored(border(f"M9 96V{hem}", 13, ANTIQUE_GOLD, "flowers")), opening(hem), shade_under(SHOULDER_STOLE, 0))
    silk = Fabric(RAW_SILK, brocade("#e2b04e"))
    return (legwear.mojaris(RUBY), legwear.churidar(Fabric(WINE), hem),
            coat(coat_outline(hem, width), silk, trim, hem=hem), buttons("M0 112V390", 9, RUBY),
            pocket_square(48, 176, RUBY), band_collar(RUBY), necklace((150, 172, 196), EMERALD, RUBY),
            sleeves(silk, RUBY), shoulder_stole(Fabric(RUBY, tie_dye(GOLD_LIGHT)), FOREST))


def open_robe():
    """A long velvet robe, worn open over a golden tunic."""
    hem, velvet = 540, Fabric(NAVY, sprigs("#8fa3f0"))
    edge = "M26 82C34 160 24 240 28 320C32 430 46 550 62 664"
    front = f"{edge}Q98 664 128 644C108 520 72 400 68 305C68 260 82 190 86 107C66 98 44 93 26 82Z"
    lining = cloth("M-70 400H70L122 640Q0 622-122 640Z", Fabric(PEACOCK), path("M-130 400H130V660H-130Z", INK + "55"))
    trim = (border("M50 650Q98 650 134 626", 30, PEACOCK, "gems"), at(9, 0, border(edge, 22, PEACOCK, "flowers")),
            peacock_feather(84, 622, 120, -4), paisley(62, 150, 17, PEACOCK, 15))
    tunic = coat(coat_outline(hem, 82), Fabric(ANTIQUE_GOLD, brocade(CREAM)), mirrored(shade_under(front, 0)),
                 border(hem_line(hem, 82, 10), 20, NAVY, "diamonds"), opening(hem))
    return (lining, legwear.mojaris(NAVY), legwear.churidar(Fabric(RAW_SILK), hem), tunic,
            buttons("M0 114V380", 9, SAPPHIRE), band_collar(NAVY),
            mirrored(cloth(front, velvet, trim, folds=["M62 340Q72 440 84 520"], roundness=18)),
            sleeves(velvet, PEACOCK, "gems", 32))


def kurta_and_jacket():
    """A yellow kurta under a flowered, sleeveless jacket."""
    hem, cotton = 520, Fabric(Tone("#ffd23f", "#e08a00"), pinstripes("#fff3b0"))
    jacket = symmetric("M0 94C10 94 20 88 24 80C42 92 60 97 76 103C68 140 68 172 78 198C74 236 68 270 68 305"
                       "C68 336 74 360 76 384C56 394 34 400 16 402C8 394 3 380 0 366")
    pockets = mirrored(gold_thread("M28 326L58 322", 3))
    return (legwear.mojaris(PEACOCK), legwear.trousers(Fabric(COTTON), hem),
            coat(coat_outline(hem, 84), cotton, shade_under(jacket), border(hem_line(hem, 84, 9), 16, PEACOCK, "waves"),
                 hem=hem),
            coat(jacket, Fabric(Tone("#17a5a6", "#085560"), florets(BLOSSOM.light, PINK.dark)), gold_thread(jacket, 5),
                 gold_thread("M0 96V368", 5), pockets),
            buttons("M0 114V350", 7, r=4.4), pocket_square(42, 178, PINK), band_collar(PEACOCK),
            sleeves(cotton, PEACOCK, "waves", 16))


def _flared_skirt(top, hem, width, fabric, *trim, gores=9):
    """Gathered at the height `top`, it swings out in rounded pleats."""
    edge = scalloped(f"M{width} {hem - 26}Q0 {hem + 26} {-width} {hem - 26}", gores, 6)
    knee = top + (hem - top) * 0.35
    outline = (f"M-68 {top}H68Q{width * 0.68} {knee} {width} {hem - 26}L{edge[1:]}"
               f"Q{-width * 0.68} {knee}-68 {top}Z")
    pleats = [f"M{side * 62} {top}Q{side * width * 0.66} {knee} {side * width} {hem + 4 - 26 * side ** 2}"
              for side in spread(-1, 1, gores + 1)[1:-1]]
    return cloth(outline, fabric, trim, folds=pleats, fold_width=7, roundness=22)


def angarkha():
    """Wrapped across the chest, tied with tassels, and flaring like a dancer's."""
    hem, width, muslin = 604, 140, Fabric(Tone("#ee5a92", "#a81858"), sprigs(GOLD_LIGHT))
    wrap = "M-26 84C-20 130 30 150 52 196C60 220 58 260 56 300"
    hem_trim = (border(f"M-170 {hem - 56}Q0 {hem + 20} 170 {hem - 56}", 38, FOREST, "paisleys"),
                gold_thread(f"M-170 {hem - 84}Q0 {hem - 8} 170 {hem - 84}"))
    bodice = (path("M-24 80H24L4 132Z", FOREST.fill), border("M26 84Q20 112 2 134", 15, FOREST, "flowers"),
              at(-3, 4, stroke(wrap, INK, 20, 0.15)), border(wrap, 17, FOREST, "flowers"))
    ties = [(tassel(x - 3, y, 42, EMERALD, 14), tassel(x + 2, y, 34, TURMERIC, -10), gem(x, y, 4.5, RUBY))
            for x, y in ((42, 180), (56, 232))]
    return (legwear.mojaris(FOREST), legwear.churidar(Fabric(RAW_SILK), hem),
            _flared_skirt(300, hem, width, muslin, hem_trim), coat(coat_outline(318, 67), muslin, bodice), ties,
            band_collar(FOREST), waist_sash(Fabric(FOREST, tie_dye(GOLD)), RUBY), sleeves(muslin, FOREST))


def silk_veshti():
    """As in the south: a short-sleeved shirt, gold-bordered silk and sandals."""
    hem, silk = 412, Fabric(Tone("#5cc2f2", "#1f6cb8"), brocade("#ffffff55"))
    shawl = "M42 89L78 102C80 200 66 270 56 440L14 434C26 300 46 200 42 89Z"
    stripes = (stroke(shawl, GOLD, 17), stroke(shawl, WINE.light, 7), border("M4 416L66 424", 28, WINE, "temple"))
    placket = stroke(f"M-5 98V{hem}M5 98V{hem}", SKY.dark, 1, 0.7), stroke("M-58 170H-28V200Q-43 210-58 200Z", SKY.dark)
    return (legwear.sandals(WINE), legwear.veshti(Fabric(RAW_SILK), hem, WINE),
            coat(coat_outline(hem, 78), silk, placket, shade_under(shawl, 2), hem=hem), buttons("M0 116V380", 7, r=2.8),
            necklace((176,), BRASS, RUBY), shirt_collar(silk.tone), fringe("M15 434L55 440", 11),
            cloth(shawl, Fabric(RAW_SILK), stripes, folds=["M64 104C66 200 46 300 36 404"], roundness=8),
            short_sleeves(silk, WINE))


def bandhgala():
    """A short, close-necked jacket with breeches and riding boots."""
    wool = Fabric(FOREST, paisleys("#35b98a"))
    jacket = symmetric("M0 94C10 94 20 88 24 80C44 92 68 96 88 105C84 140 80 170 77 195C73 235 65 270 65 305"
                       "C66 345 78 385 81 422C62 432 40 436 24 435C10 432 3 410 0 386")
    gilding = Tone(GOLD_LIGHT, "#d9931f")
    embroidery = (vine("M-70 112C-40 120-26 160-44 200C-54 226-44 250-30 270", 15, gilding, gem(0, 0, 3, RUBY)),
                  mirrored(gold_thread("M30 366L68 360V374L31 381Z", 1.6)), gold_thread(jacket, 4),
                  gold_thread("M0 96V388", 2))
    chain = pearls("M0 178Q20 222 44 190", 1.8, BRASS), pearls("M0 178Q22 244 44 190", 1.8, BRASS)
    return (legwear.breeches(Fabric(RAW_SILK), 430), legwear.boots(WOOD), coat(jacket, wool, embroidery), chain,
            buttons("M0 112V344", 8, r=4.8), pocket_square(45, 166, SAFFRON), brooch(44, 188, 10, RUBY, SAFFRON),
            band_collar(FOREST), sleeves(wool, FOREST, "diamonds", 18))


def kurta_and_dhoti():
    """As in Bengal: an embroidered kurta, a shawl and a dhoti with a pleated fan."""
    hem, silk = 486, Fabric(Tone("#ee4a32", "#9c1818"), paisleys("#ffb066"))
    yoke = "M-22 86V214L0 238L22 214V86Z"
    trim = (path(yoke, WINE.dark), gold_thread(yoke), lace_mandala(0, 272, 26, GOLD, 8, 2.2),
            mirrored(strung("M13 108V208", sprig(0, 0, 6, GOLD, -90), 8)),
            border(hem_line(hem, 84, 10), 20, WINE, "temple"))
    return (legwear.mojaris(ANTIQUE_GOLD), legwear.dhoti(Fabric(RAW_SILK), hem, SCARLET),
            coat(coat_outline(hem, 84), silk, trim, hem=hem), buttons("M0 110V206", 5, r=3), band_collar(WINE),
            neck_stole(Fabric(RAW_SILK, tie_dye("#e2b04e")), SCARLET, 440), sleeves(silk, WINE, "temple", 20))


def draped_achkan():
    """A modern cut: it buttons at the side and sweeps to a point over a draped tunic."""
    satin = Fabric(Tone("#8a4fdc", "#431a86"), brocade("#a878ee"))
    lilac = Fabric(Tone("#ecdcff", "#a583d6"))
    jacket = ("M0 94C10 94 20 88 24 80C44 93 66 98 86 107C84 170 66 250 66 305C66 340 76 370 78 404"
              "C40 450-30 530-92 590C-88 470-66 370-66 305C-66 250-84 170-86 107C-66 98-44 93-24 80C-20 88-10 94 0 94Z")
    tunic = "M-72 380H76C88 440 100 510 94 560C70 620-10 640-76 600Z"
    drapes = [f"M{84 + 3 * i} {410 + 26 * i}Q{50 + 6 * i} {540 + 24 * i} -70 {560 + 12 * i}" for i in range(4)]
    closure = "M4 96C30 116 42 140 42 180C42 270 36 360 34 452"
    silver = Tone(WHITE, "#b9b4dc")
    flower = BORDER_MOTIFS["flowers"][0]
    trim = (border("M90 380C40 438-30 518-100 586", 22, PLUM, "mirrors"), stroke(closure, AMETHYST.line, 5),
            gold_thread(closure), vine("M-66 520C-20 440-56 380-30 310C-10 250-60 210-40 130", 19, silver,
                                       at(0, 0, flower, scale=0.7)))
    return (legwear.shoes(DARK_LEATHER), legwear.trousers(Fabric(Tone("#4a2f86", "#1f1246")), 610),
            cloth(tunic, lilac, shade_under(jacket), gold_thread(tunic, 5), folds=drapes, fold_width=6, roundness=18),
            coat(jacket, satin, trim), buttons("M30 142C34 200 30 270 26 340", 7, SILVER, 3.8), band_collar(AMETHYST),
            sleeves(satin, PLUM, "mirrors", 22))


def kediyu():
    """As in Gujarat: a short frilled smock, bright with mirrors, over billowing trousers."""
    hem, cotton = 408, Fabric(COTTON)
    frill_trim = (border(f"M-140 {hem - 42}Q0 {hem + 18} 140 {hem - 42}", 26, MAGENTA, "mirrors"),
                  stroke(f"M-140 {hem - 62}Q0 {hem - 2} 140 {hem - 62}", SAFFRON.light, 6),
                  stroke(f"M-140 {hem - 72}Q0 {hem - 12} 140 {hem - 72}", PEACOCK.light, 4, dash=(0, 8)))
    yoke = symmetric("M0 94C10 94 20 88 24 80C44 93 66 98 86 107C84 150 78 200 72 246C50 254 24 256 0 256")
    mirrorwork = (mirrored(border("M27 100V250", 18, MAGENTA, "diamonds"),
                           border("M62 100V250", 18, SAFFRON, "mirrors"),
                           stroke("M44.5 110V240", WHITE, 3.4, dash=(0, 8)),
                           border("M24 92Q56 108 92 116", 18, SCARLET, "temple")),
                  border("M0 96V250", 20, EMERALD, "mirrors"), border("M-80 234Q0 254 80 234", 24, SCARLET, "mirrors"))
    tassels = [tassel(0, 0, 30, tone) for tone in (MAGENTA, TURMERIC, PEACOCK)]
    return (legwear.mojaris(MAGENTA), legwear.salwar(Fabric(SAFFRON, tie_dye(CREAM)), hem, MAGENTA),
            _flared_skirt(236, hem, 126, cotton, frill_trim, shade_under(yoke), gores=13),
            strung("M-62 246Q0 262 62 246", tassels, 7, follow=False), coat(yoke, Fabric(NAVY), mirrorwork),
            band_collar(MAGENTA), sleeves(cotton, MAGENTA, "mirrors", 34))


def _cape():
    outline = symmetric("M0 90C30 84 70 92 98 106C136 200 170 480 194 722C170 744 150 730 128 746"
                        "C90 756 60 736 0 740")
    folds = [f"M{side * 90} 300Q{side * (x - 24)} 520 {side * x} 740" for side in (-1, 1) for x in (118, 156)]
    return cloth(outline, Fabric(WINE), path("M-76 100H76L100 760H-100Z", INK, opacity=0.3),
                 border(outline, 30, SCARLET, "flowers"), folds=folds, fold_width=10)


def maharaja():
    """Cloth of gold, with a cape, a sash and a jewelled belt."""
    hem, width, gold = 590, 104, Fabric(ANTIQUE_GOLD, brocade("#b4451e"))
    trim = (border(hem_line(hem, width, 18), 36, WINE, "gems"), border(f"M0 330V{hem}", 26, WINE, "gems"),
            mirrored(paisley(48, 520, 26, EMERALD, 14)), opening(hem))
    mantle = "M26 80C50 90 76 94 96 104C108 112 114 126 116 140C90 142 56 124 26 80Z"
    shoulders = mirrored(fringe("M60 120Q88 141 115 140", 15),
                         cloth(mantle, Fabric(WINE), gold_thread(mantle, 5), roundness=8), gem(88, 119, 6, EMERALD))
    return (_cape(), legwear.mojaris(ANTIQUE_GOLD), legwear.churidar(Fabric(RAW_SILK), hem),
            coat(coat_outline(hem, width), gold, trim, hem=hem), cross_sash(Fabric(EMERALD)),
            waist_sash(Fabric(WINE), EMERALD, tails=False), sleeves(gold, WINE, "gems", 30), shoulders,
            band_collar(WINE), necklace((132, 150, 168, 188), IVORY, RUBY))


OUTFITS = (sherwani, open_robe, kurta_and_jacket, angarkha, silk_veshti, bandhgala, kurta_and_dhoti, draped_achkan,
           kediyu, maharaja)

"""The sari and the outfits with trousers."""
from art.bride import body
from art.bride.cloth import SEQUINS, SPRIGS, Skirt, beaded, cast_shadow, cloth, crease, scarf, scarf_end, woven
from art.bride.garments import (LEAF_NECK, PUFFED, ROUND_NECK, V_NECK, Pose, Sleeve, across_the_chest, belt, bodice,
                                buttons, dressed, veil)
from art.faces.strokes import symmetric
from art.kit import (BRASS, CREAM, EMERALD, LIME, MAGENTA, PEACOCK, PINK, SAFFRON, TURMERIC, Tone, at, blossom, border,
                     brooch, dot, fringe, leaf, marigold, mirrored, paisley, path, pattern, piping, polygon, spread,
                     strung, tassel, vine)


def silk_sari():
    green = Tone("#17a866", "#075c3c")
    wrap = Skirt("M43 246C66 280 76 330 76 380C76 500 78 640 104 762", 3, 2)
    pleats = Skirt("M12 290C20 420 44 620 68 772", 7, 5)
    hip_edge = "M-76 430C-20 450 50 380 56 266"
    hip = hip_edge + "L43 246H-43C-66 280-78 330-76 430Z"
    swathes = (crease(d, green) for d in ("M-72 384C-20 396 36 340 46 262", "M-68 330C-30 344 20 310 36 258"))
    thighs = mirrored(crease("M76 470C66 530 50 570 30 600", green), crease("M80 580C72 630 62 660 48 690", green))
    chest = "M33 72C24 130-20 168-62 180", "M57 80C66 180 44 240-52 258"
    pallu = "M50 94C92 86 104 170 130 290C150 390 176 500 186 610", "M40 110C50 160 50 220 56 290C60 400 76 540 84 650"
    brocade = (paisley(x, y, 19, green, -12) for x, y in ((104, 580), (150, 560), (98, 520), (140, 502)))
    return dressed(Pose(body.HANGING, body.AT_WAIST), Sleeve(MAGENTA, green, .38, motif="temple"), green,
                   behind=(scarf(*pallu, MAGENTA, woven(BRASS, "temple", 16), SPRIGS), brocade,
                           scarf_end(*pallu, green, "flowers", 34)),
                   skirt=(wrap.sewn(green, path(wrap.panel(), SPRIGS), thighs,
                                    border(wrap.row(.95), 56, MAGENTA, "temple"), cast_shadow(pleats.panel(), 0),
                                    cast_shadow(hip_edge)),
                          pleats.sewn(green, (piping(pleats.column(seam), 2) for seam in pleats.seams),
                                      border(pleats.row(.84), 14, MAGENTA, "diamonds"),
                                      border(pleats.row(.945), 56, MAGENTA, "paisleys")),
                          cloth(hip, green, path(hip, SPRIGS), swathes, at(-6, -9, border(hip_edge, 24, MAGENTA)))),
                   top=bodice(MAGENTA, ROUND_NECK),
                   drape=(across_the_chest(scarf(*chest, green, woven(MAGENTA, "diamonds", 13), SPRIGS)),
                          belt(MAGENTA),
                          brooch(46, 100, 10, MAGENTA)), hem_reach=120)


def marigold_sharara():
    thigh = Skirt("M34 380C38 430 38 480 40 540", 3, 0)
    flare = Skirt("M38 528C60 580 86 680 100 764", 7, 6)
    zigzags = (piping(flare.row(down), 3.4) for down in (.3, .52, .74))
    flowers = (flare.motifs(down, blossom(0, 0, 4 + 7 * down, TURMERIC, 6, SAFFRON), 5) for down in (.42, .64))
    leg = (thigh.sewn(PINK, path(thigh.panel(), SEQUINS)),
           flare.sewn(PINK, zigzags, flowers, flare.motifs(.83, leaf(0, 10, 20), 9),
                      border(flare.row(.96), 30, TURMERIC, "temple")),
           border(thigh.row(.97), 14, LIME, "diamonds"))
    tunic = Skirt("M43 246C70 280 92 360 106 430", 5, 4)
    spray = vine("M14 240Q22 190 38 150", 13, flower=marigold(0, 0, 7))
    creepers = (vine(tunic.column(across, .8, .2), 13, flower=marigold(0, 0, 7)) for across in (-.62, 0, .62))
    return dressed(Pose(body.OUTSPREAD, body.ON_HIP), Sleeve(TURMERIC, PINK, .27, PUFFED, motif="flowers"), PINK,
                   behind=veil(LIME, 178, 520, opacity=.55),
                   skirt=(mirrored(at(36, 380, at(0, -380, leg), turn=-8)), fringe(tunic.row(1), 15),
                          tunic.sewn(TURMERIC, creepers, border(tunic.row(.94), 24, PINK, "flowers"))),
                   top=bodice(TURMERIC, LEAF_NECK, mirrored(spray), weave=None, trim=PINK),
                   drape=(belt(PINK, jewelled=False), strung("M-40 248Q0 262 40 248", marigold(0, 0, 8), 7)),
                   hem_reach=190)


def _phulkari():
    def diamond(r, paint):
        return polygon(((0, -r * 1.3), (r, 0), (0, r * 1.3), (-r, 0)), paint)

    return pattern(24, 31, diamond(9, TURMERIC.light), diamond(5.5, EMERALD.dark), dot(0, 0, 1.8, CREAM), stagger=True)


def patiala_suit():
    orange = Tone("#ff8a24", "#c9490a")
    leg = "M0 420H78C112 500 128 600 98 668C84 698 54 712 42 726H14C0 700 0 660 0 420Z"
    cowls = (crease(f"M{96 + i * 4 - i * i * 1.2} {480 + i * 30}C{92 - i * 3} {540 + i * 28} {50 - i * 2} "
                    f"{570 + i * 28} {6 + i * 2} {560 + i * 30}", PEACOCK, 8) for i in range(6))
    tunic = symmetric("M0 246C20 246 30 246 43 246C66 280 78 330 82 390C84 430 88 470 92 506C60 522 30 526 0 526")
    hem = "M-94 492Q0 530 94 492"
    trousers = mirrored(cloth(leg, PEACOCK, path(leg, SEQUINS), cowls, cast_shadow(hem, 18)),
                        border("M16 725Q27 729 38 725", 14, MAGENTA, "diamonds"))
    folds = mirrored(crease("M34 270C50 340 56 420 58 500", orange, 8))
    fall = "M32 82C24 200 30 380 58 570", "M56 94C50 240 100 380 140 548"
    return dressed(Pose(body.ON_HIP, body.OUTSPREAD), Sleeve(orange, MAGENTA, .68, weave=SPRIGS), MAGENTA,
                   skirt=(body.feet(MAGENTA), trousers, fringe("M-90 506Q0 544 90 506", 13),
                          cloth(tunic, orange, path(tunic, SPRIGS), folds, border(hem, 34, MAGENTA, "diamonds"))),
                   top=bodice(orange, V_NECK, buttons(146, 240, 8), weave=SPRIGS, trim=MAGENTA),
                   drape=(belt(PEACOCK, jewelled=False), scarf(*fall, MAGENTA, beaded, _phulkari()),
                          scarf_end(*fall, PEACOCK),
                          (tassel(x, 570 - (x - 58) * .27, 38, TURMERIC) for x in spread(62, 136, 4))), hem_reach=90)

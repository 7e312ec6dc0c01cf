"""The outfits with wide skirts."""
import itertools

from art.bride import body
from art.bride.cloth import SEQUINS, SPRIGS, TIE_DYE, Skirt, beaded, cast_shadow, cloth, crease, scarf, scarf_end, woven
from art.bride.garments import (BELL, BOAT_NECK, LEAF_NECK, PUFFED, ROUND_NECK, SQUARE_NECK, SWEETHEART, V_NECK, Pose,
                                Sleeve, across_the_chest, belt, bodice, dressed, veil)
from art.bride.jewellery import crescent
from art.kit import (AMETHYST, BLOSSOM, BORDER_MOTIFS, BRASS, CREAM, EMERALD, GILT, GOLD, GOLD_LIGHT, IVORY, LEAF,
                     MAGENTA, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC, WHITE,
                     Tone, at, border, brooch, dot, flipped, fringe, gold_star, gradient, join, lace_mandala, lotus,
                     mirrored, paisley, path, pattern, peacock_feather, pearl, piping, scalloped, sparkle, sprig, star,
                     strewn, stroke, strung, tapered, tassel)

BRIDAL_RED = Tone("#e01e45", "#8c0f2c")
FULL_SKIRT = "M43 246C104 290 168 520 208 752"
FOLDED = Pose(body.FOLDED_UNDER, body.FOLDED_OVER)


def _arch_motif():
    arch = "M-25 40V-6C-27-26-8-28 0-46C8-28 27-26 25-6V40Z"
    return (path(arch, BRIDAL_RED.dark, GOLD, 2.4), strung(arch, dot(0, -4, 1.3, GOLD_LIGHT), gap=6),
            paisley(0, 8, 23, EMERALD), sprig(0, -58, 10))


def red_lehenga():
    skirt = Skirt(FULL_SKIRT)
    seams = (stroke(skirt.column(seam, 0, .8), GOLD, 2.6, dash=(0, 6)) for seam in skirt.seams)
    sprigs = (skirt.motifs(down, sprig(0, 0, 4 + 15 * down, GILT)) for down in (.22, .33, .43, .53, .62))
    hem = (stroke(scalloped(skirt.row(.875), 30, 7), GOLD, 2.4), border(skirt.row(.895), 20, BRIDAL_RED, "temple"),
           border(skirt.row(.965), 50, EMERALD))
    sash = "M35 74C30 140-10 196-56 216", "M58 80C68 170 20 240-54 254"
    return dressed(FOLDED, Sleeve(BRIDAL_RED, EMERALD, .36), BRIDAL_RED, behind=veil(SCARLET, 212, 600),
                   skirt=skirt.sewn(BRIDAL_RED, seams, sprigs, skirt.motifs(.79, _arch_motif()), hem),
                   top=bodice(BRIDAL_RED, SWEETHEART, weave=SPRIGS, trim=EMERALD),
                   drape=(across_the_chest(scarf(*sash, SAFFRON, woven(EMERALD, "diamonds", 8), folds=2)),
                          belt(EMERALD)))


def peacock_fishtail():
    hips = Skirt("M43 246C62 280 72 320 70 370C68 430 56 490 56 560", 5, 0)
    tail = Skirt("M54 520C70 600 140 690 196 756", 9, 7)
    scale = stroke("M-11 0A11 12 0 0 0 11 0", GOLD, 1.2), dot(0, 4, 2.2, SAPPHIRE.dark)
    scales = pattern(22, 24, scale, stagger=True)
    rows = ((.42, 150, (-.84, -.5, -.17, .17, .5, .84)), (.08, 125, (-.7, -.3, 0, .3, .7)))
    feathers = (tail.stitch(across, down, peacock_feather(0, 0, length, 180))
                for down, length, places in rows for across in places)
    fall = ("M46 86C100 70 104 200 150 330C176 400 200 480 206 580",
            "M40 100C50 140 50 220 60 330C70 420 110 520 128 620")
    return dressed(Pose(body.ON_HIP, body.OUTSPREAD), Sleeve(PEACOCK, SAPPHIRE, .18), SAPPHIRE,
                   behind=(scarf(*fall, SKY, beaded, opacity=.7), scarf_end(*fall, SAPPHIRE)),
                   skirt=(tail.sewn(SAPPHIRE, border(tail.row(.975), 22, PEACOCK, "waves"), over=feathers),
                          cloth(hips.panel(), PEACOCK, path(hips.panel(), scales), rounding=40),
                          fringe(hips.row(1), 18), border(hips.row(.99), 14, SAPPHIRE, "gems")),
                   top=bodice(PEACOCK, V_NECK, peacock_feather(0, 268, 100), trim=SAPPHIRE),
                   drape=belt(SAPPHIRE))


def _lotus_petal(tone):
    """Hangs from the origin."""
    outline = "M-8 0C-24 30-40 60-34 76C-28 90-8 92 0 104C8 92 28 90 34 76C40 60 24 30 8 0Z"
    ribs = mirrored(path(tapered(d, .9), tone.dark, opacity=.35)
                    for d in ("M2 10C8 40 14 66 8 88", "M5 10C16 40 28 64 22 82"))
    return join(path(outline, gradient(WHITE, (.4, tone.pale), (.85, tone.light), tone.dark)), ribs,
                stroke(outline, tone.dark, 1.5), stroke(outline, GOLD, .9),
                at(0, 80, sprig(0, 0, 9, CREAM, 180), scale=(1, .5)))


def lotus_gown():
    skirt = Skirt("M43 246C70 340 160 520 204 754", 9, 6)
    # From the lowest whorl up: its tone, its petals' width and length, and their angles from the outermost in.
    whorls = ((MAGENTA, 1.6, 4.75, (16.5, 6)), (PINK, 1.55, 3.6, (20, 10.5, 0)),
              (Tone("#ffa3c4", PINK.dark), 1.25, 2.3, (23, 8)))
    petals = [mirrored(at(angle, 246, _lotus_petal(tone), turn=-angle, scale=(width, length)))
              for tone, width, length, angles in whorls for angle in angles]
    sepals = (at(x, 250, path("M-16 0C-30 30-12 52 0 70C12 52 30 30 16 0Z", LEAF.fill, GOLD, 2), turn=-x * 1.15)
              for x in (-30, 30, -14, 14, 0))
    return dressed(Pose(body.OUTSPREAD, body.OUTSPREAD), Sleeve(BLOSSOM, PINK, .27, PUFFED, motif="gems"), PINK,
                   skirt=(skirt.sewn(EMERALD, path(skirt.panel(), SEQUINS), border(skirt.row(.98), 22, PINK, "gems")),
                          petals, sepals),
                   top=bodice(PINK, SWEETHEART, lotus(0, 205, 44, BLOSSOM)),
                   drape=(belt(EMERALD, jewelled=False), lotus(0, 250, 20)))


def jacket_lehenga():
    skirt = Skirt("M43 246C100 300 156 520 188 756", 9, 4)
    velvet = Tone("#8a3fd0", "#43187e")
    opening = "M31 80C30 130 8 190 9 246C14 360 70 560 104 700"
    hem = "M104 700C140 700 176 680 202 650"
    front = f"{opening}L{hem[1:]}C166 480 112 290 45 244C60 160 48 150 56 94Z"
    paisleys = (paisley(x, y, r, MAGENTA, -18) for x, y, r in ((142, 622, 33), (118, 530, 25), (95, 450, 19),
                                                              (74, 384, 14)))
    folds = crease("M40 260C80 340 136 520 170 676", velvet, 10), crease("M28 270C50 380 100 560 128 696", velvet, 9)
    jacket = cloth(front, velvet, path(front, SEQUINS), folds, paisleys, at(-3, -12, border(hem, 28, MAGENTA)),
                   at(8, 0, border(opening, 17, MAGENTA, "diamonds"))) + piping(opening, 4)
    rows = (skirt.motifs(down, sprig(0, 0, 5 + 8 * down, BRASS.dark), on_seams=i % 2)
            for i, down in enumerate((.3, .4, .5, .58, .66, .73, .8)))
    return dressed(Pose(body.AT_WAIST, body.HANGING), Sleeve(velvet, PLUM, .76, BELL, motif="flowers"), AMETHYST,
                   skirt=skirt.sewn(IVORY, rows, border(skirt.row(.88), 16, AMETHYST, "waves"),
                                    border(skirt.row(.965), 42, AMETHYST, "diamonds"), mirrored(cast_shadow(front))),
                   top=bodice(IVORY, ROUND_NECK), drape=(mirrored(jacket), brooch(0, 244, 17, AMETHYST, MAGENTA)))


def mirror_ghagra():
    skirt = Skirt("M43 246C100 290 160 470 218 672", 9, 10, swing=16)
    colours = itertools.cycle((MAGENTA, TURMERIC, PEACOCK, SCARLET, SAPPHIRE))
    panels = (path(skirt.panel(left, right), tone.light, GOLD, 2.4)
              for (left, right), tone in zip(itertools.pairwise(skirt.seams), colours))
    mirror = BORDER_MOTIFS["mirrors"][0]
    mirrors = (skirt.motifs(down, at(0, 0, mirror, scale=down * 1.3)) for down in (.34, .46, .57, .68))
    hem = (border(skirt.row(.79), 24, EMERALD, "temple"), border(skirt.row(.87), 30, MIDNIGHT, "mirrors"),
           border(skirt.row(.965), 38, SCARLET, "flowers"))
    pompoms = strung(skirt.row(1.012), [pearl(0, 0, 6, tone) for tone in (TURMERIC, MAGENTA, PEACOCK)], gap=17)
    point = "M-99 330C-70 350-30 370 0 412C30 370 70 350 99 330"
    apron = point + "C84 294 64 262 43 246H-43C-64 262-84 294-99 330Z"
    hip_cloth = (fringe(point, 17, TURMERIC), cloth(apron, SCARLET, path(apron, TIE_DYE)),
                 border(point, 14, EMERALD, "mirrors"))
    sash = "M35 74C30 140-10 196-56 216", "M58 80C68 170 20 240-54 254"
    return dressed(Pose(body.OUTSPREAD, body.ON_HIP), Sleeve(TURMERIC, MAGENTA, .42, motif="mirrors"), IVORY,
                   skirt=(body.feet(MAGENTA), pompoms, skirt.sewn(PLUM, panels, mirrors, hem), hip_cloth),
                   top=bodice(MIDNIGHT, SQUARE_NECK, border("M-54 196Q0 210 54 196", 18, EMERALD, "temple"),
                              border("M-50 222Q0 236 50 222", 18, MAGENTA, "mirrors"), trim=MAGENTA),
                   drape=(flipped(across_the_chest(scarf(*sash, SCARLET, beaded, TIE_DYE, folds=2))),
                          tassel(-30, 252, 54, PEACOCK, 8), belt(PEACOCK, jewelled=False)), hem_reach=150)


def starlight_gown():
    night = Tone("#3b46c4", "#191a6b")
    frills = [Skirt(edge, pleats, 7) for edge, pleats in (
        ("M150 620C176 660 198 710 210 754", 13), ("M120 520C150 560 174 610 186 662", 11),
        ("M43 246C100 300 140 440 160 566", 9))]
    tiers = (frill.sewn(tone, path(frill.panel(), SEQUINS), cast_shadow(above.row(1)) if above else "",
                        over=piping(frill.row(.995), 7))
             for frill, above, tone in zip(frills, [*frills[1:], None], (SKY, Tone("#a9e0ff", "#5aa2e6"), SKY)))
    opening = "M0 250C6 380 70 520 196 560"
    swag = opening + "C200 440 150 280 43 246Z"
    stars = strewn(20, 270, 170, 280, 26, [gold_star(0, 0, 8), sparkle(0, 0, 7), dot(0, 0, 1.8, CREAM)], seed=3)
    folds = (crease(d, night, 10) for d in ("M16 262C40 380 100 480 192 530", "M30 260C80 340 140 410 184 480"))
    overskirt = cloth(swag, night, folds, stars, crescent(112, 420, 22),
                      at(5, -6, border(opening, 17, SAPPHIRE, "gems")))
    starry = pattern(30, 34, star(0, 0, 3.6, GOLD_LIGHT), stagger=True)
    return dressed(FOLDED, Sleeve(night, SKY, .9, weave=starry, motif="gems"), SKY,
                   behind=veil(AMETHYST, 216, 470, starry, .55),
                   skirt=(tiers, mirrored(fringe(opening, 15), overskirt, piping(opening, 4))),
                   top=bodice(night, BOAT_NECK, weave=starry, trim=SKY), drape=belt(SAPPHIRE, jewelled=False))


def ivory_anarkali():
    skirt = Skirt("M48 198C70 280 150 480 190 676", 11, 8)
    seams = (piping(skirt.column(seam, 0, .8), 2.2) for seam in skirt.seams)
    rows = (skirt.motifs(down, sprig(0, 0, 3 + 11 * down, RUBY.light)) for down in (.3, .42, .53, .63))
    hem = (skirt.motifs(.76, lace_mandala(0, 0, 21, BRASS.dark, 8, 3) + dot(0, 0, 5, RUBY.light)),
           border(skirt.row(.855), 18, RUBY, "temple"), border(skirt.row(.955), 50, RUBY, "paisleys"))
    legging = "M8 660H42L37 728Q25 733 13 728Z"
    gathers = (crease(f"M10 {y}C20 {y + 4} 30 {y + 4} 40 {y - 2}", RUBY, 3) for y in (708, 716, 723))
    fall = "M40 100C60 200 70 400 130 590", "M50 90C104 84 110 300 212 520"
    yoke = Skirt("M50 190C50 194 49 198 50 204", 1, 0)
    return dressed(Pose(body.OUTSPREAD, body.OUTSPREAD), Sleeve(RUBY, BRASS, .9, weave=SPRIGS), BRASS,
                   behind=mirrored(scarf(*fall, EMERALD, beaded, opacity=.8), scarf_end(*fall, RUBY)),
                   skirt=(body.feet(BRASS), mirrored(cloth(legging, RUBY, gathers, rounding=8))),
                   top=bodice(RUBY, LEAF_NECK, weave=SPRIGS, trim=IVORY),
                   drape=(skirt.sewn(IVORY, seams, rows, hem), fringe(yoke.row(1), 13),
                          border(yoke.row(.6), 14, EMERALD, "gems")),
                   hem_reach=140)

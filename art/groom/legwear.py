"""What the groom wears below the waist."""
from art.groom.body import ANKLE, SKIN, flesh
from art.groom.cloth import Fabric, cloth, gold_thread
from art.kit import (GILT, GOLD, GOLD_LINE, INK, WHITE, WOOD, at, border, box, clipped, dot, gem, gradient, mirrored,
                     path, pearl, sprig, spread, stroke, strung)


def _shade_below(hem, fabric):
    """The coat's shadow on the legs."""
    shade = fabric.tone.line
    return box(-130, hem - 60, 260, 100, 0, gradient(shade + "99", (0.58, shade + "99"), shade + "00"))


def churidar(fabric, hem):
    """Tight trousers that gather in rings at the ankle."""
    leg = ("M0 380H72C76 460 70 540 65 592C69 630 64 664 61 684q3 6-1 12q3 6-2 12q3 6-1 12q3 6-2 12q3 7-1 13"
           "Q41 752 27 745q-3-7 0-13q-4-6-1-12q-4-6-2-12q-4-6-1-12q-4-6-2-12C17 650 16 620 18 592C14 540 4 470 0 430Z")
    rings = [f"M22 {y + 3 * (-1) ** i}Q42 {y + 8} 62 {y - 3 * (-1) ** i}" for i, y in enumerate(spread(672, 732, 6))]
    knee = "M26 600Q42 612 58 598"
    return mirrored(cloth(leg, fabric, _shade_below(hem, fabric), folds=[*rings, knee], fold_width=3.6, roundness=18))


def trousers(fabric, hem, *trim):
    leg = "M0 380H66C76 460 70 550 68 610C68 660 66 710 65 750Q44 746 19 757C17 700 14 650 14 606C10 540 3 470 0 430Z"
    creases = "M42 450Q42 600 43 735", "M20 722Q34 738 58 730", "M17 590Q24 606 36 610"
    return mirrored(cloth(leg, fabric, _shade_below(hem, fabric), trim, folds=creases, fold_width=4, roundness=20))


def breeches(fabric, hem):
    """Wide at the thigh and close below the knee, for riding."""
    leg = "M0 400H70C90 430 108 470 98 516C92 548 72 570 66 600L63 660H20L18 598C12 540 3 480 0 446Z"
    creases = "M84 470Q80 540 48 584", "M6 452Q22 470 44 468", "M22 590Q40 606 62 594", "M42 440Q46 510 36 570"
    return mirrored(cloth(leg, fabric, _shade_below(hem, fabric), folds=creases, roundness=24))


def salwar(fabric, hem, cuff):
    """Full trousers that fall in loops into an embroidered cuff."""
    leg = "M0 330H66C92 400 112 520 108 600C105 664 76 704 58 728H25C8 690 2 620 2 560L0 470Z"
    loops = [f"M{60 + 8 * i} {370 + 44 * i}Q{80 + 2 * i} {510 + 40 * i} {8 + 7 * i} {540 + 44 * i}" for i in range(5)]
    loops.append("M14 640Q20 690 34 724")
    band = "M24 724Q41 730 59 724L56 746Q41 752 26 746Z"
    return mirrored(cloth(leg, fabric, _shade_below(hem, fabric), folds=loops, fold_width=6),
                    cloth(band, Fabric(cuff), border("M14 734Q41 742 68 734", 20, cuff, "diamonds"), roundness=6))


def dhoti(fabric, hem, edge):
    """Wound round each leg, with its free end pleated into a fan in front."""
    leg = "M0 440H72C90 490 108 550 102 610C96 660 78 700 62 728C40 724 14 690 2 640Z"
    loops = [f"M4 {440 + 22 * i}Q{24 + 2 * i} {540 + 42 * i} {100 - 5 * i} {520 + 46 * i}" for i in range(5)]
    selvedge = border("M70 724C44 718 22 686 10 630", 16, edge, "waves")
    corners = [(x, 704 - abs(x) * 0.6 + 9 * (i % 2)) for i, x in enumerate(spread(-50, 50, 9))]
    pleats = [(abs(a[0] + b[0]), f"M{a[0] / 4} 470L{a[0]} {a[1]}L{b[0]} {b[1]}L{b[0] / 4} 470Z", a, b)
              for a, b in zip(corners, corners[1:])]
    fan = [cloth(pleat, fabric, _shade_below(hem, fabric), _hem_stripes(a, b, edge), roundness=4)
           for _, pleat, a, b in sorted(pleats, reverse=True)]
    return mirrored(cloth(leg, fabric, selvedge, _shade_below(hem, fabric), folds=loops, fold_width=6)), fan


def _hem_stripes(a, b, tone):
    edge = f"M{a[0]} {a[1]}L{b[0]} {b[1]}"
    return at(0, -16, stroke(edge, GOLD, 22)), at(0, -13, stroke(edge, tone.dark, 16)), stroke(edge, GOLD, 8)


def veshti(fabric, hem, edge):
    """One length of silk wrapped straight to the ankles."""
    wrap = "M-72 370H72C82 460 82 600 84 730Q40 746 0 740Q-44 746-82 732C-82 600-82 460-72 370Z"
    trim = (border("M-96 714Q0 734 96 712", 30, edge, "temple"), stroke("M-96 690Q0 710 96 688", GOLD, 3),
            stroke("M38 380Q44 560 50 750", INK, 8, 0.12), border("M24 380Q28 560 34 760", 28, edge, "temple"),
            _shade_below(hem, fabric))
    creases = "M-50 420Q-62 560-58 720", "M6 430Q-20 540-26 730", "M4 520Q-2 620 2 730", "M60 440Q68 580 66 720"
    return cloth(wrap, fabric, trim, folds=creases, fold_width=6)


def mojaris(tone):
    """Embroidered slippers with curled toes."""
    shoe = ("M-14 12C-20 22-20 35-12 40C0 47 18 53 38 53C52 53 62 46 62 35C62 27 54 25 51 30C56 32 54 39 46 36"
            "C36 28 27 20 16 13C17 25 6 30-3 26C-9 24-13 18-14 12Z")
    stitching = (gold_thread("M16 13C17 25 6 30-3 26C-9 24-13 18-14 12", 6), sprig(29, 36, 10, GOLD, 115),
                 strung("M-14 33Q12 48 46 47", dot(0, 0, 1.2, GOLD), gap=5))
    sole = stroke("M-17 35C-8 46 16 54 38 54Q52 54 58 46", WOOD.line, 4)
    return mirrored(at(*ANKLE, sole, cloth(shoe, Fabric(tone), stitching, roundness=9), gem(13, 31, 3, tone),
                       pearl(52, 29, 2.6)))


def _polished(outline, tone, gleams):
    sole = path("M-18 34V44L-4 49L0 47C16 56 44 60 55 50V44Z", INK, INK, 1.5)
    return sole, cloth(outline, Fabric(tone), stroke(gleams, WHITE, 3, 0.35), roundness=14)


def shoes(tone):
    shoe = "M-15 6C-20 20-21 34-14 40C2 48 24 54 42 53C58 52 58 40 46 32C34 24 22 14 17 0Z"
    return mirrored(at(*ANKLE, _polished(shoe, tone, "M28 29Q40 34 46 42"), gold_thread("M2 28Q14 28 24 18", 3)))


def boots(tone):
    boot = ("M-25-112Q0-100 27-116C29-70 18-30 17 0C22 16 34 24 46 32C58 40 58 52 42 53C24 54 2 48-14 40"
            "C-22 34-19 16-16 0C-17-34-27-70-25-112Z")
    return mirrored(at(*ANKLE, _polished(boot, tone, "M-10-84Q-10-50-5-20M28 29Q40 34 46 42"),
                       clipped(boot, gold_thread("M-28-102Q0-90 30-106"), stroke("M-20 6Q0 18 22 4", tone.line, 6)),
                       box(4, 6, 8, 9, 2, "none", GOLD, 2)))


def sandals(tone):
    foot = "M-11-8C-10 6-16 18-15 30C-12 40 6 48 24 50C40 52 50 46 46 39C34 28 14 16 11-8Z"
    toes = stroke("M20 42l6 7M28 39l7 8M34 36l7 8M38 34l7 6", SKIN.line, 1)
    sole = path("M-18 28C-22 42 4 53 26 55C50 57 58 46 48 38Z", WOOD.fill, WOOD.line, 1.6)
    strap = "M-9 38Q2 20 23 21"
    return mirrored(at(*ANKLE, sole, flesh(foot), toes, stroke("M9 26L22 43", tone.line, 3),
                       stroke(strap, tone.line, 10), stroke(strap, tone.light, 7), dot(8, 24, 4, GILT, GOLD_LINE, 1)))

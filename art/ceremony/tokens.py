"""What the couple put on during the rites. Each is drawn about the middle of its picture."""
from art.ceremony.furnishings import powdered
from art.kit import (BRASS, GOLD, GOLD_LIGHT, GOLD_LINE, INK, LEAF, PINK, RUBY, SAFFRON, TURMERIC, WHITE, Tone, at,
                     border, clipped, dot, drop_gem, fringe, gem, glow, gradient, jasmine, jasmine_string, join, leaf,
                     marigold, mirrored, path, pearl, piping, rose, stroke, strung, tapered, tassel)

BETEL = Tone("#7ad648", "#1f8434")
JET = Tone("#3c3440", "#0e0a12")
VERMILION = "#f01e1e"
HER_CLOTH = Tone("#ff5a86", "#c41452")
HIS_CLOTH = Tone("#fff2b8", "#eab648")


def wedding_garland():
    """Roses, marigolds and jasmine, so that it shows on a dress of any colour."""
    strand = "M29-86C46-60 56-10 47 34C41 64 22 86 0 92"
    collar = jasmine(-2, -6, 8) + jasmine(-2, 6, 8) + jasmine(3, 0, 8)
    flowers = [leaf(0, 0, 23, 20) + leaf(0, 0, 21, 160) + rose(0, 0, 13), collar,
               marigold(0, 0, 12.5, TURMERIC), collar]
    return join(mirrored(stroke(strand, INK, 27, 0.14), jasmine_string("M22-95L30-84", 6),
                         strung(strand, flowers, 17)),
                mirrored(tassel(13, 98, 36, PINK), leaf(0, 94, 34, 115)), tassel(0, 102, 44), rose(0, 92, 18),
                pearl(0, 92, 3.5))


def _sash(outline, folds, tone):
    return join(path(outline, tone.light), clipped(outline, path(outline, powdered(GOLD, 16)),
                                                   [path(tapered(d, 5), tone.dark, opacity=0.7) for d in folds]),
                stroke(outline, tone.line, 3.5), stroke(outline, GOLD, 1.8))


def _sash_end(tone, trim):
    """Hangs to the right of a knot at the origin."""
    outline = "M-4 4C-8 30-4 60-2 92Q16 96 34 84C28 54 18 24 6 2Z"
    return (_sash(outline, ("M0 8Q2 50 8 90", "M3 8Q16 46 22 86"), tone), fringe("M0 92Q16 96 33 85", 9),
            clipped(outline, border("M-10 82Q16 88 42 72", 12, trim, "temple")))


def knot(reach, rise):
    """Her veil tied to his stole at the origin. Each comes from `reach` to the side and `rise` above."""
    def sash(tone):
        upper, lower = f"C26-12 {reach * 0.5}-30 {reach - 22} {-rise}", f"C{reach * 0.8}-10 36 14 4 8"
        folds = [f"M6 {y}Q{reach * pull} {-14 + y} {reach + end} {-rise}"
                 for y, pull, end in ((-3, 0.5, -10), (3, 0.66, 6))]
        return _sash(f"M4-7{upper}H{reach + 20}{lower}Z", folds, tone)

    his, hers = (sash(HIS_CLOTH), _sash_end(HIS_CLOTH, RUBY)), (sash(HER_CLOTH), _sash_end(HER_CLOTH, BRASS))
    loops = (path("M-4-15C10-20 22-10 19 4C17 16 4 20-6 15Z", HIS_CLOTH.ball, HIS_CLOTH.line, 1.5),
             path("M5-16C-10-22-22-10-19 4C-17 16-6 20 0 16C-6 6-3-8 5-16Z", HER_CLOTH.ball, HER_CLOTH.line, 1.5),
             stroke("M-6-13Q-16-2-9 11", HER_CLOTH.dark, 1.5), stroke("M11-11Q4 0 7 13", HIS_CLOTH.dark, 1.5))
    return join(his, at(0, 0, hers, scale=(-1, 1)), loops)


def mangalsutra():
    """Black and gold beads, with the two gold cups."""
    strand = "M15-35C21-14 19 14 4 33"
    beads = [pearl(0, 0, 2.3, JET)] * 3 + [pearl(0, 0, 2.6, BRASS)]
    cup = dot(5.6, 37, 6.2, BRASS.ball, GOLD_LINE, 1), gem(5.6, 37, 2.2)
    return join(mirrored(stroke(strand, GOLD_LIGHT, 6, 0.8), strung(strand, beads, gap=4.1, follow=False)),
                drop_gem(0, 48, 6.5), mirrored(cup))


def sindoor():
    """A line of vermilion up the parting, which lies a little left of the picture's middle."""
    streak = "M0-19C1.6-12 4.2-4 3.6 1C3 6-3 6-3.6 1C-4.2-4-1.6-12 0-19Z"
    return at(-2, 0, glow(0, -2, 8, VERMILION, 0.55, 15), path(streak, gradient("#ff4a2e", VERMILION)))


def betel_leaf(x, y, length, turn=0):
    """Heart-shaped, rising from its stalk at (x, y)."""
    blade = "M0-8C-10 6-40 2-40-30C-40-62-12-76 0-100C12-76 40-62 40-30C40 2 10 6 0-8Z"
    veins = mirrored(stroke(d, BETEL.pale, 1.1, 0.8) for d in ("M0-10C22-24 22-56 5-80", "M0-9C26-10 36-32 26-54"))
    return at(x, y, stroke("M0-10V14", BETEL.line, 4), stroke("M0-10V14", LEAF.light, 2.2),
              path(blade, BETEL.ball, BETEL.line, 1.6), veins, path(tapered("M0 0V-92", 2.6), BETEL.pale),
              path(tapered("M-31-22Q-34-44-18-62", 4), WHITE, opacity=0.4), scale=length / 100, turn=turn)


def betel_leaves():
    """Side by side, with their stalks tied under a marigold."""
    return mirrored(betel_leaf(9, 44, 98, 19)), mirrored(tassel(4, 50, 22, turn=-14)), marigold(0, 46, 11)


def shawl(length=590):
    """Golden gauze over both shoulders. The origin is between her eyes, and its ends hang down to y = `length`."""
    flare = 96 + length * 0.11
    inner = f"M25 78C40 120 42 170 46 230S{flare - 92} {length - 60} {flare - 94} {length}"
    outer = f"M25 76C48 80 76 84 85 116C98 170 {flare - 16} {length * 0.6} {flare} {length - 36}"
    hem = f"M{flare - 94} {length}Q{flare - 40} {length + 6} {flare} {length - 36}"
    cloth = (f"{outer}Q{flare - 40} {length + 6} {flare - 94} {length}"
             f"C{flare - 92} {length - 60} 50 290 46 230C42 170 40 120 25 78Z")
    folds = (path(tapered(f"M{x} 90Q{x + 22} 170 {flare - back} {length}", 9), colour, opacity=0.5)
             for x, back, colour in ((40, 70, SAFFRON.dark), (50, 52, WHITE), (60, 30, SAFFRON.dark)))
    trims = at(0, -11, border(hem, 32, RUBY, "paisleys")), at(7, 0, border(inner, 17, RUBY))
    return mirrored(fringe(hem, 17), path(cloth, gradient("#fff0b0", TURMERIC.light), opacity=0.76),
                    clipped(cloth, folds, path(cloth, powdered(RUBY.light, 30)), trims), piping(outer, 5))

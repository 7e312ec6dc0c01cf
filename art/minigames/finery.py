"""Presents, jewels and things to wear."""
from art.kit import (AMETHYST, CREAM, EMERALD, GILT, GOLD, GOLD_LINE, HENNA, MAGENTA, PEACOCK, PINK, POLISHED, RUBY,
                     SAFFRON, SAPPHIRE, SCARLET, SKIN, SKIN_LINE, SKY, WHITE, arc, at, border, box, brooch, clipped,
                     dot, drop_gem, fringe, gem, gradient, lace_mandala, lighten, mirrored, oval, path, pattern, pearl,
                     pearls, piping, scalloped, sprig, stroke, strung, tassel)

HAND_PAINT = gradient(lighten(SKIN, 0.3), SKIN, between=((0, -50), (0, 40)))


def gift():
    bow = (path("M0-22C-6-50-36-54-33-35C-31-24-14-22 0-22Z", GILT, GOLD_LINE, 1.8),
           path("M-4-24C-12-38-24-40-23-33C-21-28-12-25-4-24Z", GOLD_LINE, opacity=0.6))
    return (box(-36, -8, 72, 54, 5, AMETHYST.silk, AMETHYST.line, 2),
            box(-34, 0, 68, 44, 0, pattern(14, 14, dot(0, 0, 1.9, CREAM), stagger=True)),
            box(-36, -6, 72, 8, 0, AMETHYST.line, opacity=0.4), box(-7, -6, 14, 52, 0, POLISHED, GOLD_LINE, 1.4),
            box(-42, -22, 84, 19, 4, AMETHYST.fill, AMETHYST.line, 2),
            box(-8, -22, 16, 19, 0, POLISHED, GOLD_LINE, 1.4), mirrored(bow), gem(0, -25, 6))


def diamond_ring():
    stone = "M-15-48H15L27-33L0-8L-27-33Z"
    return (piping(arc(0, 16, 28), 11), mirrored(gem(17, -8, 4.5, PINK)),
            path("M-15-24L-9-6H9L15-24Z", GILT, GOLD_LINE, 1.5),
            path(stone, gradient(WHITE, *SKY), SAPPHIRE.dark, 1.8),
            path("M-11-33L0-47L11-33L0-10Z", WHITE, opacity=0.5),
            stroke("M-26-33H26M-15-47L-11-33L0-9L11-33L15-47M-11-33L0-47L11-33", SKY.dark, 1.1))


def necklace():
    chain = "M-30-44C-56-6-24 14 0 14C24 14 56-6 30-44"
    drops = mirrored(drop_gem(x, y, 10, EMERALD, turn) for x, y, turn in ((21, 21, 155), (37, 9, 130)))
    return (drops, piping(chain, 9), strung(chain, [gem(0, 0, 4.6), pearl(0, 0, 4.2)], 15, follow=False),
            pearls("M-27-38C-34-4 34-4 27-38", 3.2), drop_gem(0, 37, 13, RUBY, 180), brooch(0, 14, 16))


def turban():
    cloth = "M-44 24C-56-8-30-30 0-30C30-30 56-8 44 24Q26 36 0 20Q-26 36-44 24Z"
    folds = [stroke(f"M-52 {y}Q-14 {y + 2} 34 {y - 40}", SCARLET.line, 1.5) for y in (-4, 10)]
    wrap = (path("M-2 21Q-20-8-46-12L-54 40Z", SAFFRON.fill, SAFFRON.line, 1.5),
            stroke("M-10 24Q-26 4-50 3M-22 28Q-32 16-50 16", SAFFRON.line, 1.2))
    plume = "M0-6C-16-24-8-50 16-52C8-44 20-26 0-6Z"
    return at(0, 4, path("M24 20Q26 36 22 45Q36 42 47 44Q48 26 40 12Z", SCARLET.silk, SCARLET.line, 1.6),
              path(cloth, SCARLET.ball), clipped(cloth, folds, mirrored(wrap)), stroke(cloth, SCARLET.line, 2),
              mirrored(pearls("M0 2Q20 24 45 8", 2.5)), path(plume, gradient(WHITE, SKY.pale), SKY.dark, 1.4),
              stroke("M0-8Q-2-34 12-49", SKY.dark, 1), brooch(0, -1, 14, EMERALD, RUBY))


def slipper():
    shoe = ("M46-8C52 6 50 20 42 22H-14C-40 22-54 4-49-16C-46-28-31-30-29-20C-36-24-41-18-39-10"
            "C-34 2-16-8 0-16C6 6 32 6 46-8Z")
    return at(1, 4, path("M0-16Q24-14 46-8C36 14 4 12 0-16Z", MAGENTA.line, MAGENTA.line),
              box(24, 20, 20, 9, 2, POLISHED, GOLD_LINE, 1.4), path(shoe, MAGENTA.fill, MAGENTA.line, 2),
              piping("M44 21H-14C-28 21-38 15-44 7", 5), piping("M0-15C6 6 32 6 46-7", 5),
              strung("M4 10Q24 17 43 8", dot(0, 0, 1.8, CREAM), 7), brooch(-14, 5, 11, PEACOCK, PEACOCK),
              pearl(-29, -19, 5), turn=-14, scale=(0.98, 1.15))


def parasol():
    dome = "M-48-2C-44-30-18-38 0-42C18-38 44-30 48-2Q0 6-48-2Z"
    gores = (path("M0-42C-20-32-30-18-31 4H31C30-18 20-32 0-42Z", SAFFRON.fill, GOLD, 1.6),
             path("M0-42Q-12-22-11 6H11Q12-22 0-42Z", RUBY.fill, GOLD, 1.6))
    return at(0, 0, piping("M0 0V42C0 52-14 52-14 42", 6), fringe("M-44 2Q0 10 44 2", 14), path(dome, RUBY.fill),
              clipped(dome, gores), stroke(dome, RUBY.line, 1.8), border("M-44-1Q0 7 44-1", 11, PEACOCK, "gems"),
              pearl(0, -45, 4.5), turn=12)


def hand_fan():
    leaves = [at(0, 0, path("M0 0L-11-52Q0-66 11-52Z", tone.fill, tone.line, 1.3), sprig(0, -46, 8, CREAM), turn=turn)
              for turn, tone in zip((-48, 48, -24, 24, 0), (PINK, PINK, SAFFRON, SAFFRON, PINK))]
    return at(0, 16, tassel(0, 2, 32), leaves, path(arc(0, 0, 22, -60, 60) + "L0 0Z", GILT, GOLD_LINE, 1.4),
              stroke(scalloped(arc(0, 0, 30, -58, 58), 7, 3), GOLD, 1.6), gem(0, -3, 5.5), scale=(0.95, 1.04))


def _hand(palm, fingers):
    """All the outlines go down before any skin, so that the fingers grow out of the palm without a seam."""
    return (path(palm, SKIN_LINE, SKIN_LINE, 3.6), [stroke(finger, SKIN_LINE, 14.6) for finger in fingers],
            path(palm, HAND_PAINT), [stroke(finger, HAND_PAINT, 11) for finger in fingers])


def _bangles():
    return [(stroke(f"M-16 {y}Q0 {y + 5} 16 {y}", tone.line, 6), stroke(f"M-16 {y}Q0 {y + 5} 16 {y}", tone.light, 4))
            for y, tone in ((35, RUBY), (40, SAFFRON), (45, EMERALD))]


def henna_hand():
    fingers = (((-15, -2), (-21, -35)), ((-4, -4), (-5, -43)), ((7, -3), (11, -39)), ((16, 4), (27, -24)),
               ((-12, 22), (-36, 1)))
    palm = "M-20-6H20C24 12 18 24 13 32V44H-13V32C-20 24-22 10-20-6Z"
    return at(3, 0, _hand(palm, [f"M{x} {y}L{tip_x} {tip_y}" for (x, y), (tip_x, tip_y) in fingers]),
              [dot(*tip, 4.6, HENNA) for _, tip in fingers],
              [stroke(f"M{tip_x} {tip_y}L{(2 * x + tip_x) / 3} {(2 * y + tip_y) / 3}", HENNA, 2.8, dash=(0, 5))
               for (x, y), (tip_x, tip_y) in fingers],
              lace_mandala(0, 11, 17, HENNA, 8, 2.6), _bangles())


def pointing_hand(x, y, turn=-25):
    """Touches (x, y) with its finger."""
    fingers = ("M-13 0V-38", "M-2 0V-10", "M8 2V-7", "M17 6V-2", "M-12 22L-28 6")
    hand = (_hand("M-18-4H21C25 14 18 24 13 32V44H-13V32C-20 24-20 10-18-4Z", fingers),
            stroke("M-7.5-10V0M3-9V1M12.5-5V3", SKIN_LINE, 1.4), oval(-13, -37, 3.2, 4.2, PINK.light), _bangles())
    return at(x, y, dot(0, 0, 15, "none", WHITE, 3, 0.9), at(13, 40, hand), turn=turn)

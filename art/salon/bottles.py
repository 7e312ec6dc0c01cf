"""Shampoo, hair tonic and dye, each standing on the origin."""
from art.kit import (AMETHYST, CREAM, EMERALD, GILT, GOLD, GOLD_LINE, HAIR, LEAF, LIME, PINK, POLISHED, SKY, WHITE,
                     at, box, clipped, dot, gradient, leaf, lotus, oval, path, shadow, sparkle, spread, stroke,
                     strung, tapered)

DYE_BODY = ("M-13-112C-13-100-35-98-36-74C-37-56-31-44-33-24Q-35-5-20-5H20Q35-5 33-24C31-44 37-56 36-74"
            "C35-98 13-100 13-112Z")


def ground(reach):
    return shadow(0, -6, reach, 6)


def gleam(d, width=6, opacity=0.7):
    return path(tapered(d, width), WHITE, opacity=opacity)


def collar(y, half_width, height=10):
    return box(-half_width, y, 2 * half_width, height, 3, POLISHED, GOLD_LINE, 1.5)


def soap_bubble(x, y, r):
    film = gradient("#ffffff90", "#d8f3ffe0", SKY.light, radial=True)
    return dot(x, y, r, film, SKY.dark, 1.3), oval(x - r * 0.35, y - r * 0.38, r * 0.26, r * 0.2, WHITE)


def shampoo():
    body = ("M-14-118C-30-114-38-100-39-78C-40-56-38-34-35-17Q-33-5-21-5H21Q33-5 35-17C38-34 40-56 39-78"
            "C38-100 30-114 14-118Z")
    pump = "M14-150Q14-163 2-163H-22Q-36-163-40-150L-33-147Q-30-153-22-152L-12-150Z"
    foam = ((38, -20, 14), (23, -12, 9), (45, -42, 8), (-40, -15, 11), (36, -134, 11), (44, -156, 6), (-43, -129, 7))
    return (ground(50), box(-5, -152, 10, 24, 2, POLISHED, GOLD_LINE, 1.5), path(pump, GILT, GOLD_LINE, 1.8),
            path(body, PINK.silk, PINK.line, 2.5), collar(-132, 17, 16), gleam("M-22-108Q-35-90-31-44"),
            oval(2, -62, 26, 34, CREAM, GOLD, 3.5), lotus(2, -54, 21), soap_bubble(-3, -81, 6),
            soap_bubble(10, -79, 4), (soap_bubble(*bubble) for bubble in foam))


def hair_grower():
    flask = "M-12-112V-92C-32-86-45-70-45-50C-45-26-30-10-18-5H18C30-10 45-26 45-50C45-70 32-86 12-92V-112Z"
    tonic = path("M-50-76Q-24-86 0-77T50-78V0H-50Z", gradient(LIME.light, EMERALD.light, EMERALD.dark))
    sprouting = (path(tapered(f"M{x / 2} -26Q{x / 2} -48 {x * 1.5} {-66 + abs(x)}", 5.5), HAIR) for x in (-11, 11, 0))
    return (ground(46), stroke("M0-124Q-2-136 1-144", LEAF.dark, 3.5), leaf(0, -138, 34, -58), leaf(0, -140, 36, 48),
            path(flask, "#e4fbf1"), clipped(flask, tonic), stroke(flask, EMERALD.line, 2.5),
            dot(0, -45, 27, CREAM, GOLD, 3.5), sprouting, path("M-15-26Q0-38 15-26Q0-17-15-26Z", "#e5aa7b"),
            gleam("M-22-80Q-41-66-36-38"), box(-10, -128, 20, 16, 5, AMETHYST.silk, AMETHYST.line, 1.8),
            collar(-116, 17), sparkle(38, -104, 13, GOLD), sparkle(-36, -112, 9, GOLD))


def dye_bottle():
    """Near white, since the game tints it. It also stands alone, without its cap, as the tool in use."""
    glass = gradient("#b4b4b4", (0.25, "#fff"), (0.6, "#f6f6f6"), "#a4a4a4", across=True)
    return (ground(40), path("M-10-110V-126L-3-152H3L10-126V-110Z", glass, "#666", 2),
            path(DYE_BODY, glass, "#666", 2.5))


def dye_cap():
    cone = "M-13-122C-12-134-6-140-4-154Q0-159 4-154C6-140 12-134 13-122Z"
    ribs = (stroke(f"M{x} -121V-111", GOLD_LINE, 1, 0.6) for x in spread(-11, 11, 5))
    return path(cone, POLISHED, GOLD_LINE, 1.6), collar(-124, 17, 16), ribs


def dye_label():
    """A lock of hair in a gold frame, which leaves the dye to show all round it."""
    tress = (path(tapered(f"M{x / 2} -76C{x - 14} -62 {x + 14} -56 {x} -40", 5), HAIR) for x in (-6, 0, 6))
    return (gleam("M-18-98Q-33-86-28-58", 6, 0.8), oval(1, -58, 17, 23, CREAM, GOLD, 3), at(1, 0, tress),
            strung("M-26-19Q0-13 26-19", dot(0, 0, 2.4, GOLD, GOLD_LINE, 0.7), 7))

"""Grilles, lamps and bumpers. Each is drawn about the origin in the car's `metal` and `accent` tones."""
from art.kit import (INK, POINTED_PETAL, WHITE, arc, at, box, clipped, cusped_arch, darken, dot, gem, glow, gold_star,
                     gradient, heart, join, lace_mandala, lattice, lotus, mirrored, oval, path, pattern,
                     peacock_feather, pearl, pearls, polar, polyline, rosette, scalloped, spread, stroke)
from art.kit.creatures import crescent

LAMPLIGHT = gradient(WHITE, (0.45, "#fffbd6"), "#ffd76a", radial=True)
CIRCLE = arc(0, 0, 44)
FLOWER = scalloped(arc(0, 0, 38), 8, 11)
STAR = polyline(polar(34 if i % 2 else 56, 36 * i) for i in range(10)) + "Z"
OCTAGON = polyline(polar(47, 22.5 + 45 * i) for i in range(8)) + "Z"


def bright(d, width, metal):
    """A polished tube along a curve."""
    return join(stroke(d, metal.line, width + 3), stroke(d, metal.dark, width),
                at(0, -width * 0.1, stroke(d, metal.light, width * 0.66)),
                at(0, -width * 0.2, stroke(d, WHITE, width * 0.2, 0.8)))


def _grille(outline, metal, accent, *work):
    recess = gradient(darken(accent.dark, 0.6), accent.dark)
    return join(at(0, 5, stroke(outline, INK, 18, 0.22)), path(outline, recess), clipped(outline, work),
                bright(outline, 11, metal))


def heart_grille(metal, accent):
    outline = "M0 70C-44 44-98 14-98-26C-98-76-24-84 0-42C24-84 98-76 98-26C98 14 44 44 0 70Z"
    bars = (bright(f"M{x}-80V80", 4, metal) for x in spread(-80, 80, 11))
    return _grille(outline, metal, accent, bars), heart(0, 0, 26, accent)


def arch_grille(metal, accent):
    outline = cusped_arch(0, -78, 170, 68, 3)
    return _grille(outline, metal, accent, path(outline, lattice(metal.light, 40))), gem(0, 0, 15, accent, metal)


def feather_grille(metal, accent):
    outline = "M-30 66" + scalloped("M-92 6C-96-90 96-90 92 6", 7, 9).replace("M", "L") + "L30 66Z"
    feathers = (peacock_feather(0, 66, 132 - abs(turn) / 4, turn) for turn in (-44, 44, -22, 22, 0))
    return _grille(outline, metal, accent, feathers), gem(0, 54, 13, accent, metal)


def sunrise_grille(metal, accent):
    rays = (at(0, 58, bright("M0 0V-150", 5, metal), turn=turn) for turn in spread(-75, 75, 11))
    sun = dot(0, 58, 44, accent.ball), bright(arc(0, 58, 44), 6, metal)
    return _grille("M-98 62C-104-112 104-112 98 62Z", metal, accent, rays, sun)


def lotus_grille(metal, accent):
    outline = "M0-76C24-48 98-52 98 8C98 54 50 68 0 68C-50 68-98 54-98 8C-98-52-24-48 0-76Z"
    ripples = (bright(f"M-100 {y}H100", 3, metal) for y in range(-56, 70, 14))
    return _grille(outline, metal, accent, ripples), lotus(0, 8, 72)


def moon_grille(metal, accent):
    outline = arc(0, 0, 94, ry=68)
    mesh = pattern(16, 16, dot(0, 0, 2.2, metal.light), stagger=True)
    return _grille(outline, metal, accent, path(outline, mesh)), crescent(0, 0, 44), gold_star(16, -10, 18)


def smiling_grille(metal, accent):
    outline = "M-104-44Q0-18 104-44C112 96-112 96-104-44Z"
    bars = (bright(f"M-110 {y}Q0 {y + 44} 110 {y}", 6, metal) for y in range(-32, 40, 20))
    return _grille(outline, metal, accent, bars), mirrored(gem(104, -44, 9, accent, metal))


def wheel_grille(metal, accent):
    outline = scalloped(arc(0, 0, 68), 14, 7)
    return (mirrored(bright(f"M60 {y}H{reach}", 7, metal) for y, reach in ((-24, 104), (0, 116), (24, 104))),
            _grille(outline, metal, accent, lace_mandala(0, 0, 68, metal.light, width=1.8)),
            gem(0, 0, 12, accent, metal))


def shield_grille(metal, accent):
    outline = "M0-72Q40-48 88-62C96 10 60 52 0 72C-60 52-96 10-88-62Q-40-48 0-72Z"
    trellis = pattern(20, 20, stroke("M-10 0H10M0-10V10", metal.light, 2.6), dot(0, 0, 3.4, WHITE), turn=45)
    jewel = rosette(6, at(0, -6, path(POINTED_PETAL, metal.fill, metal.line, 4), scale=(0.5, 0.34)))
    return _grille(outline, metal, accent, path(outline, trellis)), jewel, gem(0, 0, 13, accent, metal)


def lamp(outline, metal):
    """A lit headlamp in any outline about 100 across."""
    glass = (dot(0, 0, r, "none", "#f0b545", 1.5, 0.5) for r in (13, 25))
    return join(at(0, 7, path(outline, INK, INK, 14, 0.22)), path(outline, LAMPLIGHT), clipped(outline, glass),
                bright(outline, 9, metal), glow(0, 0, 62, "#fffbd6", 0.55), oval(-13, -13, 8, 6, WHITE))


def twin_lamp(outline, metal):
    return at(40, 12, lamp(outline, metal), scale=0.62), at(-16, 0, lamp(outline, metal), scale=0.9)


def beaded_lamp(outline, metal):
    return at(0, 0, pearls(outline, 5), scale=1.24), lamp(outline, metal)


def plain_bumper(metal):
    guard = box(112, -28, 24, 56, 12, metal.silk, metal.line, 1.8)
    return bright("M-288-8Q0 14 288-8", 25, metal), mirrored(guard)


def double_bumper(metal):
    clasps = (box(x, -22, 14, 44, 7, metal.silk, metal.line, 1.5) for x in (110, 236))
    return bright("M-284-14Q0-2 284-14", 13, metal), bright("M-270 6Q0 20 270 6", 13, metal), mirrored(clasps)


def scrolled_bumper(metal):
    half = "M0 4C90 22 170-14 250 4C300 14 312-30 286-32C270-32 268-14 282-14"
    return mirrored(bright(half, 17, metal), pearl(282, -15, 9))

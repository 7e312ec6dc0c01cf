"""What lies round a canopy: skies, distant views and floors. x is measured from the middle of the scene."""
from art.kit import (CREAM, DROP, EMERALD, GOLD, GOLD_LIGHT, INK, LEAF, RUBY, TURMERIC, WHITE, WOOD, Curve, arc, at,
                     border, box, clipped, cusped_arch, dot, faded, glow, gradient, holed, join, lace_mandala, lighten,
                     mandala, mirrored, oval, path, petal, polar, reused, scalloped, scatter, shadow, spread, strewn,
                     stroke, tapered, twinkles)

HALF_WIDTH, HEIGHT = 384, 1024
FLOOR = 640  # Where the floor meets the view.
DAIS = (0, 752, 440, 118)  # Its top, as an oval: x, y and the radii.


def band(top, bottom, paint, opacity=1):
    return box(-HALF_WIDTH, top, 2 * HALF_WIDTH, bottom - top, 0, paint, opacity=opacity)


def sky(*colours):
    return band(0, FLOOR + 2, gradient(*colours))


def night_sky():
    stars = (dot(x, y, 0.8 + i % 3 * 0.5, CREAM, opacity=0.8)
             for i, (x, y) in enumerate(scatter(-384, 0, 768, 480, 110)))
    moon = glow(216, 330, 90, "#cfd2ff", 0.5), holed(dot(202, 320, 27, "#000"), dot(216, 330, 31, "#fff6d0"))
    return join(sky("#191450", "#35298a", "#7a4aa8", "#e08ab0"), stars, twinkles(scatter(-300, 180, 600, 280, 9, 4), 9),
                moon)


def palace(base, wall, window, scale=1):
    """A far skyline of domes, standing on the line y = `base`."""
    def tower(x, width, height):
        dome = "M-44 0C-70-44-22-62-3-86V-108H3V-86C22-62 70-44 44 0Z"
        opening = path(cusped_arch(0, 22, 44, 92, 2), window)
        return (box(x - width / 2, -height, width, height, 0, wall),
                at(x, -height, path(dome, gradient(lighten(wall, 0.3), wall, across=True)),
                   box(-62, -2, 124, 9, 4, lighten(wall, 0.2)), opening, scale=width / 100))

    arcade = (path(cusped_arch(x, -62, 22, -20, 2), window) for x in range(16, 520, 32))
    wing = (box(0, -80, 520, 80, 0, wall), tower(128, 48, 124), tower(232, 72, 132), tower(318, 30, 190),
            tower(392, 60, 110))
    return at(0, base, mirrored(wing, arcade), tower(0, 116, 150), scale=scale)


def temple_tower(base, storeys=6):
    def storey(level):
        half, top = 88 - level * 10, -34 * (level + 1)
        niches = (path(cusped_arch(x, top + 12, 11, top + 30, 1), "#d2a870")
                  for x in spread(14 - half, half - 14, 7 - level))
        return box(-half, top, 2 * half, 35, 0, "#ecd3a0"), niches, box(-half - 6, top, 2 * half + 12, 7, 3, "#f8e8c0")

    finials = (at(x, -36, path(DROP, GOLD), scale=0.17) for x in spread(-24, 24, 4))
    return at(0, base, map(storey, range(storeys)), at(0, -34 * storeys, finials, box(-38, -29, 76, 30, 13, "#f0c490")))


def hills(base, height, colour):
    ridge = "M-384 0V-60C-330-110-280-104-220-56C-170-20-120-96-40-70C30-46 70-30 130-62C210-120 290-100 384-40V0Z"
    return at(0, base, path(ridge, gradient(colour, lighten(colour, 0.3))), scale=(1, height / 100))


def water(top, far, near, glint=WHITE):
    ripples = (path(tapered(f"M{x} {y}h{30 + (y - top) * 0.5}", 3), glint, opacity=0.55)
               for x, y in scatter(-400, top + 6, 770, FLOOR - top - 12, 46, 2))
    return join(band(top, FLOOR + 2, gradient(far, near)), ripples)


def palm(x, y, height, lean=30, tone=EMERALD):
    def frond(angle):
        tip_x, tip_y = polar(92, angle)
        rib = f"M0 0Q{tip_x * 0.55} {tip_y * 0.55 - 34} {tip_x} {tip_y + 22}"
        blades = (at(px, py, path("M-4 0Q0 12 9 20Q8 8 4 0Q8-8 9-17Q0-10-4 0Z", tone.fill), turn=heading,
                     scale=1.15 - abs(i - 5) * 0.09) for i, (px, py, heading) in enumerate(Curve(rib).spots(13)))
        return join(blades, stroke(rib, tone.dark, 2))

    trunk = f"M0 0Q{lean * 0.1} -150 {lean} -260"
    return at(x, y, stroke(trunk, "#b98a5c", 13), stroke(trunk, "#8f6340", 8, 0.5, (1, 14)),
              at(lean, -260, map(frond, (-115, 115, -80, 80, -45, 45, -12, 14)),
                 mirrored(dot(7, 8, 8, WOOD.ball))), scale=height / 260)


def hedge(tone=LEAF, flower=None):
    bush = path(scalloped(arc(0, 0, 62, -90, 90, 52), 7, 6) + "Z", tone.fill, tone.dark, 1.2)
    shrub = reused(bush, flower and strewn(-42, -42, 84, 34, 6, flower, 3))
    return join(at(x, FLOOR + 2, shrub, scale=(1, 1.15 - i % 2 * 0.35)) for i, x in enumerate(spread(-384, 384, 9)))


def balustrade(tone):
    baluster = reused(path("M-5 0H5C2 14 11 26 9 38Q7 46 4 48L7 56H-7L-4 48Q-7 46-9 38C-11 26-2 14-5 0Z", tone.silk))
    return join((at(x, FLOOR - 60, baluster) for x in range(-377, 384, 26)), band(FLOOR - 70, FLOOR - 58, tone.fill),
                band(FLOOR - 8, FLOOR + 2, tone.fill))


def ground(tone, paved=True):
    joints = ([stroke(f"M{x * 0.45} {FLOOR}L{x} {HEIGHT}", tone.dark, 1.5) for x in range(-900, 901, 120)],
              [stroke(f"M-384 {y}H384", tone.dark, 1.5) for y in (662, 700, 756, 830, 920)])
    return join(band(FLOOR, HEIGHT, gradient(tone.dark, (0.4, tone.light), tone.light)), paved and faded(0.5, joints))


def dais(carpet, trim, motif, rangoli, petals=(RUBY, TURMERIC)):
    """The round carpeted stage, with a rangoli where the fire will stand."""
    x, y, rx, ry = DAIS
    rim = arc(x, y, rx, ry=ry)
    weave = at(x, y, lace_mandala(0, 0, rx - 30, GOLD_LIGHT, 24, 0.35), scale=(1, ry / rx))
    return join(shadow(x, y + 40, rx + 60, ry + 30, 0.7), border(arc(x, y + 14, rx, 100, 260, ry), 30, trim, motif),
                path(rim, gradient(carpet.dark, carpet.light), GOLD, 4), faded(0.3, weave),
                clipped(rim, glow(x, y - 10, 320, GOLD_LIGHT, 0.3, 90), glow(x, y - ry, rx, INK, 0.3, 40)),
                at(0, 832, oval(0, 0, 152, 152, CREAM, opacity=0.85), mandala(0, 0, 150, rangoli, 16), scale=(1, 0.34)),
                at(0, 690, strewn(-370, 0, 740, 270, 40, [petal(0, 0, 8, tone) for tone in petals], 5), scale=(1, 0.6)))

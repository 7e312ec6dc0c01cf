"""A palanquin of any style: the seat and poles behind the curtains, and the roof, posts and base before them."""
from art.kit import (CREAM, GILT, GOLD, GOLD_LINE, IVORY, POLISHED, WHITE, arc, archway, at, bell, border, box, darken,
                     dot, gem, glow, gradient, lace_mandala, lattice, mirrored, oval, path, pattern, pearl, pearls,
                     pillar, piping, scalloped, shadow, sprig, stroke, strung, tassel)
from art.palanquin.measures import (BASE_BOTTOM, EAVE_BOTTOM, EAVE_REACH, EAVE_TOP, GROUND, POLE_REACH, POLE_Y, POST_X,
                                    RAIL_Y)

POST_HEIGHT = RAIL_Y - EAVE_BOTTOM


def _turned_post(style):
    vase = "M-7 0C-7 20-17 40-16 56Q-14 70-6 72H6Q14 70 16 56C17 40 7 20 7 0Z"
    joint = path(vase, style.tone.silk, style.tone.line, 1.5), sprig(0, 50, 12), oval(0, 76, 14, 7, POLISHED, GOLD_LINE)
    return box(-7, 0, 14, POST_HEIGHT, 0, POLISHED, GOLD_LINE, 1.5), (at(0, y, joint) for y in (16, 100, 184))


def _twisted_post(style):
    shaft = box(-12, 0, 24, POST_HEIGHT, 0, style.tone.silk, style.tone.line, 1.5)
    return shaft, (piping(f"M-12 {y + 18}C-8 {y + 8} 8 {y + 10} 12 {y}", 7) for y in range(10, POST_HEIGHT - 20, 24))


def _fluted_post(_):
    return pillar(0, 8, POST_HEIGHT - 8, 25)


def _beaded_post(style):
    beads = [pearl(0, 0, 14, style.tone), oval(0, 0, 13, 7, POLISHED, GOLD_LINE), pearl(0, 0, 11),
             oval(0, 0, 13, 7, POLISHED, GOLD_LINE)]
    return piping(f"M0 0V{POST_HEIGHT}", 12), strung(f"M0 24V{POST_HEIGHT - 26}", beads, 13, follow=False)


POSTS = {"turned": _turned_post, "twisted": _twisted_post, "fluted": _fluted_post, "beaded": _beaded_post}


def _seat(style):
    tone, accent = style.tone, style.accent
    back = scalloped(arc(0, RAIL_Y - 30, 92, -100, 100, ry=84), 9, 9)
    bolster = (box(-46, -22, 92, 44, 22, accent.fill, accent.line, 1.5),
               mirrored(stroke("M26-20Q33 0 26 20", GOLD, 5)), sprig(0, 0, 13))
    return (path(back + "Z", tone.ball), piping(back, 7), lace_mandala(0, RAIL_Y - 56, 46, width=1.5),
            box(-190, RAIL_Y - 30, 380, 44, 20, IVORY.fill, IVORY.line, 1.5),
            mirrored(at(118, RAIL_Y - 46, bolster, turn=-12)))


def cabin(style):
    wall = (-POST_X, EAVE_BOTTOM - 4, 2 * POST_X, POST_HEIGHT + 8, 0)
    lamplight = gradient("#ffe2a0", CREAM, "#ffd58a")
    return (box(*wall, gradient(darken(style.tone.dark, 0.6), darken(style.tone.dark, 0.15))),
            box(*wall, lattice("#ffd97a38", 42)), glow(0, 540, 190, "#ffc36b", 0.45),
            archway(0, EAVE_BOTTOM + 44, 190, RAIL_Y, lamplight), lace_mandala(0, 536, 68, "#eeb455"), _seat(style))


def _pole(style):
    shaft = f"M190 {POLE_Y}H{POLE_REACH - 34}Q{POLE_REACH + 6} {POLE_Y} {POLE_REACH + 6} {POLE_Y - 36}"
    rings = (box(x, POLE_Y - 14, 8, 28, 4, GILT, GOLD_LINE, 1.3) for x in (252, 272, 292))
    tone = style.tone
    return (tassel(296, POLE_Y + 6, 62, style.accent), stroke(shaft, tone.line, 24), stroke(shaft, tone.dark, 21),
            at(0, -3, stroke(shaft, tone.light, 12), stroke(shaft, WHITE, 3, 0.35)), rings,
            oval(POLE_REACH + 6, POLE_Y - 38, 20, 9, POLISHED, GOLD_LINE),
            at(POLE_REACH + 6, POLE_Y - 78, style.pole_end))


def _foot():
    leg = "M-22-20H22C26 2 8 8 12 16Q26 16 26 26H-10C-14 14-4 6-22-4Z"
    return at(160, GROUND - 26, path(leg, POLISHED, GOLD_LINE, 1.8))


def _base(style):
    half = f"M0 0{style.base}"
    depth = BASE_BOTTOM - RAIL_Y
    cartouche = "M62 56Q62 24 92 22H156Q186 24 190 56Q186 88 156 90H92Q62 88 62 56Z"
    side = (path(half + "H-1V0Z", style.tone.fill), path(half + "Z", lattice("#ffffff30", 26)), piping(half, 7),
            path(cartouche, gradient(darken(style.tone.dark), style.tone.dark)), piping(cartouche, 4),
            at(126, 56, style.panel, scale=(-0.92, 0.92)))
    plate = scalloped(arc(0, depth / 2 + 4, 48), 16, 5)
    return at(0, RAIL_Y, mirrored(side), box(-232, -9, 464, 18, 9, GILT, GOLD_LINE, 1.8),
              strung("M-216 0H216", [gem(0, 0, 4.5, style.accent), pearl(0, 0, 3.5)], 25),
              path(plate, GILT, GOLD_LINE), dot(0, depth / 2 + 4, 45, IVORY.ball, GOLD_LINE),
              at(0, depth / 2 + 4, style.emblem, scale=0.92))


def _bracket(style):
    fretwork = pattern(13, 13, dot(0, 0, 2, GOLD), stagger=True)
    return at(10 - POST_X, EAVE_BOTTOM, path(style.bracket, style.tone.fill), path(style.bracket, fretwork),
              piping(style.bracket, 4.5), gem(20, 19, 7, style.accent), scale=0.8)


def _eave(style):
    middle = (EAVE_TOP + EAVE_BOTTOM) / 2
    reach = EAVE_REACH - 14
    return (mirrored(pearls(f"M{EAVE_REACH - 4} {middle}v34", 3.5), bell(EAVE_REACH - 4, middle + 34, 34)),
            border(f"M{-reach} {middle}H{reach}", EAVE_BOTTOM - EAVE_TOP + 4, style.accent, style.band))


def front(style):
    """All that hides the edges of the curtains."""
    post = at(POST_X, EAVE_BOTTOM, POSTS[style.post](style))
    return (at(0, EAVE_TOP, style.roof(style.tone, style.accent)), mirrored(_bracket(style), post), _base(style),
            _eave(style))


def back(style):
    return shadow(0, GROUND - 4, 330, 30, 0.6), mirrored(_pole(style), _foot()), cabin(style)


def whole(style):
    return back(style), front(style)

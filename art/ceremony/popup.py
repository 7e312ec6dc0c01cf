"""The framed picture of the couple's rounds of the fire."""
from art.bride.figure import dressed_bride
from art.ceremony import fire, tokens
from art.ceremony.furnishings import drape, fairy_lights
from art.groom import dressed_groom
from art.kit import (BLOSSOM, CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY,
                     SAFFRON, TURMERIC, WHITE, arc, at, border, box, clipped, diya, dot, faded, glow, gradient,
                     lace_mandala, lettering, mirrored, oval, path, petal, piping, plaque, posy, sag, strewn, stroke,
                     strung)

SIZE = (680, 620)
FRAME = (-326, -274, 652, 568)  # Left, top, width and height.
RIM = 24
TRACK = (0, 204, 250, 52)  # The oval that they walk: x, y and the radii.
FIGURE_SCALE = 0.43


def _evening():
    return (box(-330, -280, 660, 420, 0, gradient(MIDNIGHT.light, PLUM.light, "#f0907a")), glow(0, 60, 290, "#ffd98a"),
            faded(0.3, lace_mandala(0, -10, 220, GOLD_LIGHT, 20, 0.45)),
            box(-330, 130, 660, 170, 0, gradient(PEACOCK.dark, MIDNIGHT.dark)), piping("M-330 130H330", 5),
            glow(0, 210, 260, "#ffb347", 0.7, 80),
            mirrored(fairy_lights(sag((-310, -230), (0, -240), 26)), drape(-304, -260, -20, 136, 96, SAFFRON)))


def _track():
    """Footsteps and arrows lead clockwise round the fire."""
    x, y, rx, ry = TRACK
    foot = oval(0, 0, 8, 4, CREAM), oval(-9, 0, 4.5, 3, CREAM), [dot(11, toe, 1.4, CREAM) for toe in (-3, 0, 3)]
    arrow = path("M-10-13L16 0L-10 13L-4 0Z", GILT, GOLD_LINE, 1.5)
    steps = [at(0, -7, foot), at(0, 7, foot)] * 2 + [arrow]
    return stroke(arc(x, y, rx, ry=ry), GOLD, 32, 0.3), strung(arc(x, y, rx, 70, 290, ry), steps, gap=31)


def _couple():
    """The groom leads, and the knot draws the bride after him."""
    garland = tokens.wedding_garland()
    bride = dressed_bride(), at(0, 101, tokens.mangalsutra()), at(0, 162, garland)
    groom = dressed_groom(with_turban=True), at(0, 162, garland)
    return (at(6, -58, tokens.knot(166, 60), scale=0.72), at(-142, -154, bride, scale=FIGURE_SCALE),
            at(140, -164, groom, scale=FIGURE_SCALE))


def _frame():
    left, top, width, height = FRAME
    x, y, bottom = -left - RIM / 2, top + RIM / 2, top + height - RIM / 2
    edge = f"M0 {y}H{x - 30}Q{x} {y} {x} {y + 30}V{bottom - 30}Q{x} {bottom} {x - 30} {bottom}H{30 - x}"
    edge += f"Q{-x} {bottom} {-x} {bottom - 30}V{y + 30}Q{-x} {y} {30 - x} {y}Z"
    return (border(edge, RIM + 6, RUBY),
            mirrored(posy(x - 26, y + 24, 58, PINK, IVORY, 45), posy(x - 26, bottom - 24, 58, PINK, IVORY, 135)))


def mangal_phera():
    petals = strewn(-290, -220, 580, 330, 26, [petal(0, 0, 8, tone) for tone in (PINK, TURMERIC, BLOSSOM)], 3)
    lamps = mirrored(diya(x, y, 17) for x, y in ((112, 218), (262, 150)))
    view = _evening(), petals, _track(), _couple(), at(4, 192, fire.burning_altar(), scale=0.62), lamps
    title = plaque(380, 76), lettering(0, 14, "Mangal Phera", 52, GOLD_LIGHT, PLUM.line, 2)
    left, top, width, height = FRAME
    return clipped(box(left + 6, top + 6, width - 12, height - 12, 40, WHITE), view), _frame(), at(0, -266, title)

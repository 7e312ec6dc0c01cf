"""Buttons, plaques and panels, all centred on the origin, and the signs that go on them."""
from art.kit.curves import arc
from art.kit.palette import GILT, GOLD, GOLD_LIGHT, GOLD_LINE, INK, IVORY, LEAF, PINK, PLUM, WHITE, lighten
from art.kit.svg import at, box, dot, flipped, glow, gradient, join, mirrored, oval, path, rosette, stroke

# Outlines that suit a round button of radius 44.
ICONS = {
    "home": "M-21 1L0-19L21 1H14V18H5V6H-5V18H-14V1Z",
    "next": "M-18-6H1V-17L20 0L1 17V6H-18Z",
    "back": "M18-6H-1V-17L-20 0L-1 17V6H18Z",
    "play": "M-10-18L20 0L-10 18Z",
    "tick": "M-19 1L-14-4L-6 5L14-16L19-11L-6 16Z",
    "cross": "M-15-11L-11-15L0-4L11-15L15-11L4 0L15 11L11 15L0 4L-11 15L-15 11L-4 0Z",
    "camera": "M-20-10H-10L-6-16H6L10-10H20V15H-20Z",
}
_GLOSS = gradient("#ffffffa0", "#ffffff08")


def icon(outline, tone=PINK):
    """A white sign, raised from a button of `tone`. Takes the name of one of `ICONS`, or path data."""
    d = ICONS.get(outline, outline)
    return at(0, 1.5, path(d, tone.line, tone.line, 7, 0.55)) + path(d, WHITE, WHITE, 4)


def round_button(tone, *face, r=44):
    """A glossy button in a beaded gold rim. `face` is drawn for a radius of 44; the shadow reaches 48."""
    dome = gradient(lighten(tone.light, 0.15), (0.45, tone.light), tone.dark, radial=True, focus=(0.5, 0.3))
    return at(0, 0, dot(0, 2, 46, gradient((0.88, INK + "77"), INK + "00", radial=True)),
              dot(0, 0, 43, GILT, GOLD_LINE, 2), rosette(28, dot(0, -39, 1.7, "#fffbe6", "#d9931f", 0.6)),
              dot(0, 0, 35, dome, tone.line, 1.6), oval(0, -17, 24, 15, _GLOSS, opacity=0.8),
              stroke(arc(0, 0, 31, 140, 220), tone.pale, 2, 0.5), face, scale=r / 44)


def rounded(width, height, r, fill, line="none", line_width=2, opacity=1):
    """A box centred on the origin."""
    return box(-width / 2, -height / 2, width, height, max(r, 0), fill, line, line_width, opacity)


def _gold_rimmed(width, height, r, rim, paint, line):
    return (at(0, 2, rounded(width, height, r, INK, INK, 3, 0.22)) + rounded(width, height, r, GILT, GOLD_LINE)
            + rounded(width - 2 * rim, height - 2 * rim, r - rim, paint, line, 1.5))


def pill_button(width, height, tone=LEAF, *face):
    """Like the plaque and the panel, it needs 4 to spare on each side for its outline and shadow."""
    rim = height / 11
    gloss = rounded(width - height * 0.6, height * 0.34, height * 0.17, _GLOSS, opacity=0.8)
    return join(_gold_rimmed(width, height, height / 2, rim, tone.fill, tone.line), at(0, -height * 0.19, gloss), face)


def plaque(width, height, tone=PLUM):
    """A dark plate for light lettering."""
    r = min(height * 0.36, 30)
    return (_gold_rimmed(width, height, r, 5, gradient(tone.dark, tone.dark, tone.light), tone.line)
            + rounded(width - 18, height - 18, r - 9, "none", GOLD_LIGHT, 1, 0.35))


def flourish(x, y, size, colour=GOLD, turn=0):
    """Scrollwork for a top left corner at (x, y), reaching `size` along both edges."""
    scroll = (stroke("M6 6C22-2 34 2 36 10C37 17 27 18 27 12", colour, 2.2),
              path("M36 4Q44-2 52 3Q44 9 36 4Z", colour))
    bud = path("M7 7Q22 9 23 23Q9 22 7 7Z", colour), dot(27, 27, 2, colour)
    return at(x, y, scroll, at(0, 0, flipped(scroll), turn=-90), bud, scale=size / 52, turn=turn)


def panel(width, height, tone=IVORY, r=26):
    """A light card in a gold frame, with scrollwork in its corners."""
    paper = gradient(tone.light, lighten(tone.dark, 0.45))
    corners = mirrored(flourish(20 - width / 2, 20 - height / 2, min(52, width / 5, height / 5), "#e2ab3f"))
    stitching = rounded(width - 28, height - 28, r - 14, "none", GOLD, 1.5, 0.8)
    return _gold_rimmed(width, height, r, 8, paper, GOLD_LINE) + stitching + corners + at(0, 0, corners, scale=(1, -1))


def halo(r, colour=GOLD_LIGHT, rays=14):
    """A burst of light to put behind a prize."""
    ray = path(f"M0 0L{-r * 1.5 / rays} {-r}H{r * 1.5 / rays}Z", gradient(colour + "00", colour))
    return glow(0, 0, r * 0.8, colour) + rosette(rays, ray)

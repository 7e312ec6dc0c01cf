"""The shelf, and the platter that stands on it for each rite."""
from art.ceremony import fire, tokens
from art.kit import (GILT, GOLD_LINE, INK, IVORY, MIDNIGHT, PEACOCK, PLUM, POLISHED, RUBY, TURMERIC, WHITE, Tone, arc,
                     at, border, box, clipped, dot, fringe, gem, gradient, lace_mandala, lattice, mirrored, oval, path,
                     pearls, rosette, scalloped, shadow, sparkle, stroke)

# Only SHELF_SHOWN of it is on a tablet's screen, about its middle. The cloth goes on below, so that with its mirrored
# copy it reaches the bottom of a tall phone; the picture's top is clear.
SHELF_SIZE = (768, 390)
SHELF_SHOWN = 130
WELL = 59  # The radius inside a platter's rim.


def shelf():
    width, height = SHELF_SIZE
    top = (height - SHELF_SHOWN) / 2
    cloth = (0, 14, width, height - top - 14, 0)
    return at(0, top, box(0, 0, width, 12, 0, gradient(INK + "00", INK + "55")),
              box(*cloth, gradient(PLUM.light, (0.25, PLUM.dark), PLUM.dark)), box(*cloth, lattice("#f6c44526", 52)),
              fringe(f"M0 32H{width}", 15), border(f"M-20 21H{width + 20}", 26, RUBY))


def platter(tone, draw):
    return (dot(0, 3, 72, gradient((0.86, INK + "88"), INK + "00", radial=True)),
            path(scalloped(arc(0, 0, 66), 24, 4), GILT, GOLD_LINE, 1.6),
            rosette(24, dot(0, -64.5, 1.9, WHITE), turn=7.5),
            dot(0, 0, WELL, gradient(tone.light, tone.light, tone.dark, radial=True), GOLD_LINE, 2),
            lace_mandala(0, 0, WELL - 2, "#ffffff50"), draw())


def garlands():
    return mirrored(at(23, -5, tokens.wedding_garland(), scale=0.41, turn=4))


def knot():
    return clipped(arc(0, 0, WELL - 1), at(0, -12, tokens.knot(90, 56), scale=0.68))


def mangalsutra():
    return at(0, -10, tokens.mangalsutra(), scale=(1.5, 1.12)), sparkle(32, 26, 9), sparkle(-36, -8, 6)


def sindoor_pot():
    bowl = "M-32 2C-34 26-16 32-9 34L-18 44H18L9 34C16 32 34 26 32 2Z"
    lid = (path("M-24 0C-24-16-8-16-3-26H3C8-16 24-16 24 0Q0 7-24 0Z", POLISHED, GOLD_LINE, 1.4), gem(0, -29, 4),
           pearls("M-21-2Q0 4 21-2", 2.2))
    powder = path("M-29 2C-20-10-10-26 0-27C10-26 20-10 29 2Q0 12-29 2Z", Tone("#ff3a28", "#c40e14").ball)
    return at(-7, 0, shadow(0, 44, 32, 6), at(33, -16, lid, turn=42), path(bowl, POLISHED, GOLD_LINE, 1.5),
              oval(0, 2, 33, 9, GILT, GOLD_LINE, 1.4), powder, gem(0, 22, 4.5), mirrored(gem(17, 18, 3.2, PEACOCK)))


def rounds():
    """The fire, with an arrow going round it."""
    def track(start, end):
        d = arc(0, 22, 49, start, end, 23)
        return stroke(d, RUBY.line, 9) + stroke(d, WHITE, 5.5)

    head = at(-6, 45, path("M0-11L-17 0L0 11Z", WHITE, RUBY.line, 2), stroke("M-2 0H6", WHITE, 5.5), turn=4)
    return track(-135, 90), at(0, 11, fire.burning_altar(), scale=0.35), track(80, 184), head


def shawl():
    nape = stroke("M-27 82Q0 62 27 82", TURMERIC.dark, 16), border("M-27 86Q0 68 27 86", 14, RUBY)
    return at(0, -76, nape, tokens.shawl(290), scale=0.39)


def betel_leaves():
    return at(0, -1, tokens.betel_leaves(), scale=0.8)


# In the order of their files.
PLATTERS = (
    (Tone("#2f9ec0", "#14507c"), garlands),
    (Tone("#7a62d8", MIDNIGHT.light), knot),
    (Tone("#ffe6ee", "#f59cbc"), mangalsutra),
    (Tone("#c8f0ff", "#58aee6"), sindoor_pot),
    (Tone("#4a5cc8", MIDNIGHT.dark), rounds),
    (Tone("#2cb0a8", PEACOCK.dark), shawl),
    (Tone(IVORY.light, "#f8b4c8"), betel_leaves),
)

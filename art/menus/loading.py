"""The loading screen: the couple in a mandala, above a calm band for the words."""
from art.kit import (BLOSSOM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY, SAFFRON, WHITE,
                     arc, at, awning, bell, box, carpet, clipped, diya, dot, faded, glow, gradient, hanging_string,
                     lace_mandala, lattice, lettering, mandala, mirrored, picture, piping, posy, scatter, swags,
                     tall_picture, twinkles)
from art.menus.couple import newlyweds

MEDALLION = (384, 324)
LAMPS = ((120, 880, 30), (244, 906, 36))  # x, y and size; mirrored about the middle.


def medallion():
    window = dot(0, 0, 168, gradient("#fff3d6", "#ffb9a0", radial=True))
    return at(*MEDALLION, glow(0, 0, 340, SAFFRON.light, 0.45), mandala(0, 0, 254, (RUBY, SAFFRON, PEACOCK), 20),
              window, clipped(window, at(0, -20, newlyweds(94), scale=0.8)), piping(arc(0, 0, 170), 9),
              posy(0, 176, 84, PINK, BLOSSOM))


def backdrop():
    lamps = [(glow(x, y - 24, 3 * r, opacity=0.4), diya(x, y, r)) for x, y, r in LAMPS]
    return (box(0, 0, 768, 1024, 0, gradient(PLUM.dark, (0.3, "#6a1f66"), (0.65, MIDNIGHT.dark), PLUM.dark)),
            box(0, 0, 768, 1024, 0, lattice("#ffffff0d")), faded(0.22, lace_mandala(384, 1024, 250, GOLD, 16, 0.5)),
            twinkles(scatter(20, 90, 728, 460, 26, 2), 9),
            medallion(),
            mirrored(hanging_string(44, 30, 250, 10, pendant=bell(0, 0, 36)), lamps, about=384),
            glow(384, 886, 130, opacity=0.45), diya(384, 918, 44), swags(-10, 778, 22, 4, 26, 11),
            awning(PLUM), carpet(PLUM))


def assets():
    yield tall_picture("LoadingScreen.png", backdrop)
    yield picture("LoadingText.png", (200, 64), lettering, 6, 14, "Loading", 54,
                  gradient(WHITE, GOLD_LIGHT), PLUM.dark, 2)
    yield picture("LoadingTextDot.png", (12, 12), dot, 0, 0, 5, GILT, GOLD_LINE, 1)

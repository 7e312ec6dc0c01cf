"""The loading screen: the couple in a mandala, above a calm band for the words."""
from art.kit import (BLOSSOM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY, SAFFRON, SCENE,
                     WHITE, arc, at, bell, box, clipped, diya, dot, faded, glow, gradient, hanging_string, lace_mandala,
                     lattice, lettering, mandala, mirrored, picture, piping, posy, scatter, swags, twinkles)
from art.menus.couple import newlyweds

MEDALLION = (384, 384)  # The faces stay clear of the top 320, which a tall phone mirrors.
LAMPS = ((104, 1004, 30), (236, 1000, 36))  # On the bottom edge, where a phone gives each a reflection.


def medallion():
    window = dot(0, 0, 138, gradient("#fff3d6", "#ffb9a0", radial=True))
    return at(*MEDALLION, glow(0, 0, 340, SAFFRON.light, 0.45), mandala(0, 0, 204, (RUBY, SAFFRON, PEACOCK), 20),
              window, clipped(window, at(0, 22, newlyweds(92), scale=0.63)), piping(arc(0, 0, 140), 8),
              posy(0, 146, 72, PINK, BLOSSOM))


def backdrop():
    lamps = [(glow(x, y - 24, 3 * r, opacity=0.4), diya(x, y, r)) for x, y, r in LAMPS]
    return (box(0, 0, 768, 1024, 0, gradient(PLUM.dark, (0.3, "#6a1f66"), (0.65, MIDNIGHT.dark), PLUM.dark)),
            box(0, 0, 768, 1024, 0, lattice("#ffffff0d")), faded(0.22, lace_mandala(384, 1024, 250, GOLD, 16, 0.5)),
            faded(0.25, lace_mandala(*MEDALLION, 300, GOLD, 20, 0.3)), twinkles(scatter(20, 90, 728, 460, 26, 2), 9),
            medallion(),
            mirrored(hanging_string(44, 30, 250, 10, pendant=bell(0, 0, 36)), lamps, about=384),
            glow(384, 962, 130, opacity=0.45), diya(384, 994, 44), swags(-10, 778, 22, 4, 26, 11))


def assets():
    yield SCENE.picture("LoadingScreen.png", backdrop)
    yield picture("LoadingText.png", (200, 64), lettering, 6, 14, "Loading", 54,
                  gradient(WHITE, GOLD_LIGHT), PLUM.dark, 2)
    yield picture("LoadingTextDot.png", (12, 12), dot, 0, 0, 5, GILT, GOLD_LINE, 1)

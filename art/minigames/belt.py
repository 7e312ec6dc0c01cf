"""The sorting game's belt, its rails, the table under it and the boxes beside it."""
from art.kit import (BLOSSOM, GILT, GOLD, GOLD_LINE, INK, MIDNIGHT, PEACOCK, PINK, POLISHED, RUBY, WHITE, Tone, at, box,
                     canvas, dot, gem, gradient, lattice, mirrored, path, pearl, pearls, picture, piping, rounded,
                     stroke)
from art.minigames.backdrops import HEIGHT, MIDDLE, SIZE, WIDTH

BELT_WIDTH = 280
SLAT = 64  # Divides the belt's height, so that it tiles.
SLATS = Tone("#35b5b4", "#1a8792")


def table():
    light, shade = BLOSSOM
    cloth = gradient(shade, (0.14, light), shade, (0.86, light), shade, across=True)
    return box(0, 0, WIDTH, HEIGHT, 0, cloth), box(0, 0, WIDTH, HEIGHT, 0, lattice("#ffffff70", 64))


def slats():
    slat = (box(0, 1, BELT_WIDTH, SLAT - 2, 0, SLATS.fill), box(0, 1, BELT_WIDTH, 2, 0, WHITE, opacity=0.3),
            stroke("M118 24L140 42L162 24", WHITE, 7, 0.16),
            mirrored(dot(22, 32, 4, GILT, PEACOCK.line, 1), about=140))
    return box(0, 0, BELT_WIDTH, HEIGHT, 0, PEACOCK.line), [at(0, y, slat) for y in range(0, HEIGHT, SLAT)]


def rails():
    left = MIDDLE - BELT_WIDTH / 2
    studs = (gem(left - 3, y, 4.4) if y % 64 == 0 else pearl(left - 3, y, 3.6) for y in range(0, HEIGHT + 1, 32))
    rail = (box(left - 20, 0, 44, HEIGHT, 0, gradient(INK + "00", INK + "70", INK + "00", across=True)),
            box(left - 12, -4, 18, HEIGHT + 8, 0, POLISHED, GOLD_LINE, 1.6), studs)
    return mirrored(rail, about=MIDDLE)


def open_box():
    """Seen from above, with an arrow that leads in from a belt on its right."""
    outline = "M-72-74L-64-104Q0-112 64-104L72-74Z"
    lid = path(outline, RUBY.fill), piping(outline, 5), pearls("M-52-91Q0-97 52-91", 3), gem(0, -106, 6, PEACOCK)
    velvet = gradient("#7a4fc9", MIDNIGHT.light, MIDNIGHT.dark, radial=True)
    return (at(0, 9, rounded(166, 176, 20, INK, opacity=0.2)), lid,
            at(0, 9, rounded(158, 160, 16, RUBY.silk, RUBY.line)),
            rounded(158, 154, 16, GILT, GOLD_LINE), rounded(142, 138, 10, velvet, GOLD_LINE),
            rounded(132, 128, 7, "none", GOLD, 1, 0.4), gem(0, 80, 6, PEACOCK),
            path("M84 0L98-16V-7H107V7H98V16Z", WHITE, PINK.dark, 2.4))


def assets():
    yield canvas("MG4_SetObj_BG.png", SIZE, table)
    yield canvas("MG4_SetObj_Scroll.png", (BELT_WIDTH, HEIGHT), slats)
    yield canvas("MG4_SetObj_ScrollFront.png", SIZE, rails)
    # Not part of the table, where a tall phone's mirrored margins would show four more boxes.
    yield picture("MG4_SetObj_Box.png", (220, 236), open_box)

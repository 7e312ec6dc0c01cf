"""The palace garden of the faces and the basket, and the carpet of the memory match."""
from art.kit import (BLOSSOM, CREAM, GOLD, INK, PEACOCK, PINK, RUBY, WHITE, Tone, at, blossom, border, box, canvas,
                     cusped_arch, dot, faded, glow, gradient, hanging_string, jasmine, lace_mandala, lattice, leaf,
                     mirrored, path, petal, reused, scalloped, spread, strewn, stroke)
from art.kit.creatures import cloud

WIDTH, HEIGHT = SIZE = (768, 1024)
MIDDLE = WIDTH / 2
LAWN_TOP = 690  # Tall phones mirror a third of the picture, so only grass lies below this.
DAY_SKY = gradient("#5fb8ee", (0.55, "#b9e6fa"), "#ffeedd")
GRASS = gradient("#b9e39a", (0.4, "#8fd27c"), "#66bb6a")
SANDSTONE = Tone("#fff1e6", "#f3c5bd")
STONE_LINE = "#dba3a6"
HEDGE = Tone("#94d68e", "#58ab78")


def _pavilion(x, width, height, arches):
    half = width / 2
    dome = "M-36 0C-62-34-22-58 0-80C22-58 62-34 36 0Z"
    bay = width / arches
    openings = (path(cusped_arch(x + bay * (i + 0.5) - half, top, bay * 0.62, top + bay * 1.05, 3), "#e2aebb", CREAM)
                for i in range(arches) for top in range(22 - height, -int(bay), int(bay * 1.4)))
    return (at(x, -height - 6, stroke("M0-78V-98", GOLD, 3), dot(0, -88, 4.5, GOLD),
               path(dome, SANDSTONE.silk, STONE_LINE, 1.5), stroke(scalloped("M-40-10H40", 7, -6), GOLD, 2),
               scale=width / 100),
            box(x - half, -height, width, height, 0, SANDSTONE.fill, STONE_LINE, 1.5), openings,
            box(x - half - 8, -height - 8, width + 16, 10, 4, CREAM, STONE_LINE, 1.5))


def palace():
    """Stands on the origin."""
    arcade = (path(cusped_arch(x, -72, 30, -20, 3), "#e2aebb", CREAM) for x in spread(100, 280, 5))
    return (mirrored(box(0, -92, 300, 92, 0, SANDSTONE.fill, STONE_LINE, 1.5), arcade, _pavilion(292, 46, 215, 1),
                     _pavilion(150, 84, 140, 2)), _pavilion(0, 156, 190, 3))


def _hedge():
    bush = reused(path(scalloped("M-52 0C-56-56 56-56 52 0", 7, 7) + "Z", HEDGE.fill, HEDGE.dark, 1.5),
                  strewn(-36, -32, 72, 24, 6, [blossom(0, 0, 6, BLOSSOM), jasmine(0, 0, 6)]))
    return [at(x, LAWN_TOP + 6, bush, scale=(1, 1.15 if i % 2 else 0.85)) for i, x in enumerate(spread(0, WIDTH, 9))]


def garden():
    fallen = [petal(0, 0, 7, BLOSSOM), jasmine(0, 0, 7), leaf(0, 0, 14), petal(0, 0, 6, PINK)]
    mown = (box(0, y, WIDTH, depth, 0, WHITE, opacity=0.09)
            for y, depth in ((716, 18), (760, 30), (832, 44), (930, 56)))
    strings = mirrored(hanging_string(20, -8, 400, 12), hanging_string(54, -8, 340, 10), about=MIDDLE)
    return (box(0, 0, WIDTH, LAWN_TOP, 0, DAY_SKY), glow(MIDDLE, 540, 400, "#fff8dc", 0.8, 300),
            [cloud(*place) for place in ((170, 190, 82), (590, 140, 60), (640, 340, 86), (180, 390, 52))],
            faded(0.85, at(MIDDLE, LAWN_TOP - 8, palace())), box(0, LAWN_TOP, WIDTH, HEIGHT - LAWN_TOP, 0, GRASS), mown,
            _hedge(), faded(0.7, strewn(10, 720, WIDTH - 20, 290, 36, fallen)), strings)


def carpet():
    weave = gradient(PEACOCK.dark, "#12868c", PEACOCK.dark, across=True)
    edge = (box(0, 0, 52, HEIGHT, 0, INK, opacity=0.25), border(f"M22 0V{HEIGHT}", 44, RUBY, "flowers"),
            stroke(f"M53 0V{HEIGHT}", GOLD, 3, 0.7, dash=(0, 8)))
    medallions = (lace_mandala(MIDDLE, y, 128, GOLD, 16, 0.7) for y in (0, HEIGHT))
    return (box(0, 0, WIDTH, HEIGHT, 0, weave), box(0, 0, WIDTH, HEIGHT, 0, lattice("#ffffff14", 64)),
            glow(MIDDLE, HEIGHT / 2, 440, "#7fe6d6", 0.5, 500), faded(0.45, medallions),
            faded(0.25, lace_mandala(MIDDLE, HEIGHT / 2, 310, CREAM, 16, 0.5)), mirrored(edge, about=MIDDLE))


def assets():
    yield canvas("MG_BG.png", SIZE, garden)
    yield canvas("MG_Match_BG.png", SIZE, carpet)

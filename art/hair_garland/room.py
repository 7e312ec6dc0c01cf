"""The dressing room. Its window is bright, so that dark hair stands out against it."""
from art.kit import (BLOSSOM, BRASS, GOLD, GOLD_LINE, HEADROOM, IVORY, PINK, POLISHED, RUBY, SAFFRON, TURMERIC, WHITE,
                     WOOD, Tone, archway, at, border, box, clipped, cusped_arch, dot, glow, gradient, hanging_string,
                     lattice, leaf, marigold, mirrored, oval, path, piping, pleated_cloth, rose, shadow, spread, strewn,
                     stroke, swags, tassel, twinkles)
from art.kit.creatures import cloud

FLOOR_Y = 800
WINDOW = (384, 26, 590, 700)
CURTAIN = Tone("#f58fb4", "#c04a84")


def _garden():
    def dome(x, y, size):
        return at(x, y, path("M-50 0C-72-46-18-62 0-96C18-62 72-46 50 0H58V10H48V300H-48V10H-58V0Z", "#eebfd0"),
                  stroke("M0-90V-116", "#eebfd0", 4), path(cusped_arch(0, 30, 50, 120, 2), "#ffe9dc"), scale=size)

    bushes = [dot(x, y, r, colour) for colour, y, r in (("#b4dcb0", 640, 56), ("#8fcb9c", 690, 50))
              for x in spread(104, 664, 8)]
    return (glow(384, 300, 300, "#fffbe0", 0.9), cloud(170, 340, 52), cloud(600, 290, 44),
            mirrored(dome(190, 470, 0.62), dome(132, 530, 0.42), about=384), bushes,
            strewn(110, 600, 550, 90, 30, [dot(0, 0, 5, WHITE), dot(0, 0, 5, BLOSSOM.light)]))


def _curtain():
    cloth = f"M0 {-HEADROOM}H92V0C104 200 96 380 36 500C66 600 72 700 70 806Q34 816 0 806Z"
    folds = [stroke(f"M{x} {-HEADROOM}V0C{x + 10} 200 {x + 4} 380 {x * 0.36} 500"
                    f"C{x * 0.7} 600 {x * 0.76} 700 {x * 0.74} 810", CURTAIN.dark, 5, 0.35) for x in (20, 44, 68)]
    return (path(cloth, CURTAIN.silk), clipped(cloth, folds),
            piping(f"M92 {-HEADROOM}V0C104 200 96 380 36 500C66 600 72 700 70 806", 6),
            piping("M-4 492Q22 508 42 498", 12), tassel(40, 500, 66, BRASS))


def _stand(*load):
    """A little table whose top is at the origin."""
    leg = "M-8 8C-22 40-2 60-7 84C-10 100-36 104-40 118H40C36 104 10 100 7 84C2 60 22 40 8 8Z"
    return (shadow(0, 118, 70, 14), path(leg, WOOD.silk, WOOD.line), oval(0, 6, 66, 14, WOOD.dark, WOOD.line),
            oval(0, 0, 66, 14, WOOD.light, GOLD, 2.5), load)


def _bowl(*flowers):
    return (mirrored(leaf(20, -30, 46, 66)), flowers,
            path("M-54-32Q0-20 54-32C48-6 24-4 18 2H-18C-24-4-48-6-54-32Z", POLISHED, GOLD_LINE))


def dressing_room():
    heap = ((-16, -60), (16, -60), (-34, -38), (34, -38), (0, -40))
    roses = _bowl(rose(x, y, 19, (RUBY, PINK)[i % 2]) for i, (x, y) in enumerate(heap))
    marigolds = _bowl(marigold(x, y, 19, (SAFFRON, TURMERIC)[i % 2]) for i, (x, y) in enumerate(heap))
    wall = (0, -HEADROOM, 768, HEADROOM + FLOOR_Y, 0)
    return (box(*wall, gradient("#a477ce", "#e6b8e4")), box(*wall, lattice("#ffffff30")),
            swags(84, 684, -290, 3, 50, 11),
            archway(*WINDOW, gradient("#a9e0f7", "#fff0d4", "#ffd9cf"), 5), clipped(cusped_arch(*WINDOW, 5), _garden()),
            piping(cusped_arch(*WINDOW, 5), 15), box(84, 692, 600, 22, 8, IVORY.fill, GOLD_LINE, 2),
            box(0, FLOOR_Y, 768, 224 + HEADROOM, 0, gradient("#d9a67e", (0.4, "#f3d3ab"), "#f3d3ab")),
            border(f"M0 {FLOOR_Y - 12}H768", 26, CURTAIN),
            mirrored(_curtain(), hanging_string(156, 186, 130, 10), about=384),
            at(92, 700, _stand(roses)), at(676, 700, _stand(marigolds)),
            pleated_cloth(1024, RUBY))


def lamplight():
    """Lies over the bride. It fades out before the foot of the scene, where nothing continues it."""
    return glow(384, 300, 380, "#fff0c0", 0.06), twinkles([(190, 160), (590, 380), (584, 150), (176, 420)], 13)

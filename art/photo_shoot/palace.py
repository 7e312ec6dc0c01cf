"""The court of a pink sandstone palace on a bright morning."""
from art.ceremony.scenery import band, ground
from art.kit import (CREAM, DROP, GILT, GOLD, GOLD_LINE, INK, IVORY, LEAF, PEACOCK, RUBY, SAFFRON, TURMERIC, WHITE,
                     Tone, arc, at, border, box, cusped_arch, dot, garland, glow, gradient, lattice, marigold, mirrored,
                     path, petal, piping, reused, sag, scalloped, shadow, spread, strewn, stroke, strung)
from art.kit.creatures import cloud

SANDSTONE = Tone("#fbc3a8", "#dd8470")
RECESS = gradient("#9c4a58", "#cf7a72")
STEPS = 760


def dome(x, y, r):
    bulb = "M-42 0C-72-46-26-66 0-92C26-66 72-46 42 0Z"
    ribs = mirrored(stroke(f"M{x} 0C{x * 1.7}-46 {x * 0.6}-66 0-92", IVORY.dark, 1.4) for x in (10, 28))
    return at(x, y, stroke("M0-88V-122", GOLD_LINE, 2.5), dot(0, -98, 6, GILT, GOLD_LINE, 1), dot(0, -110, 4, GOLD),
              path(bulb, IVORY.ball, SANDSTONE.dark, 1.4), ribs, box(-46, -7, 92, 9, 3, GILT, GOLD_LINE, 1),
              scale=r / 50)


def _eave(half_width, y):
    return (box(-half_width + 8, y, 2 * half_width - 16, 14, 0, gradient(INK + "44", INK + "00")),
            path(f"M{8 - half_width} {y - 10}H{half_width - 8}L{half_width + 4} {y}H{-half_width - 4}Z", CREAM,
                 SANDSTONE.dark, 1.2))


def kiosk(x, y, scale):
    """A domed pavilion on slender columns, standing on (x, y)."""
    columns = (box(offset - 3, -56, 6, 56, 0, SANDSTONE.silk, SANDSTONE.dark, 1) for offset in (-32, -12, 12, 32))
    return at(x, y, reused(columns, box(-38, -16, 76, 16, 0, SANDSTONE.fill, SANDSTONE.dark, 1), dome(0, -64, 38),
                           _eave(46, -54)), scale=scale)


def window(x, y):
    """A curtained bay with a balcony."""
    opening = cusped_arch(0, -40, 38, 24, 2)
    return at(x, y, reused(box(-26, -48, 52, 76, 3, CREAM, SANDSTONE.dark, 1.2), path(opening, RECESS),
                           path(opening, lattice("#ffe3c088", 13)), _eave(30, -46),
                           path("M-30 14H30V30Q14 34 0 48Q-14 34-30 30Z", SANDSTONE.silk, SANDSTONE.dark, 1.2),
                           stroke("M-23 22H24", WHITE, 4, dash=(0, 7.6))))


def _block(x, top, half_width):
    merlon = at(0, 0, path(DROP, SANDSTONE.light, SANDSTONE.dark, 6), scale=0.18)
    crenels = strung(f"M{6 - half_width} {top - 14}H{half_width - 6}", merlon, gap=13)
    return at(x, 0, box(-half_width - 8, top, 2 * half_width + 16, STEPS - top, 0, SANDSTONE.line, opacity=0.15),
              box(-half_width, top, 2 * half_width, STEPS - top, 0, SANDSTONE.fill, SANDSTONE.dark, 1.4), crenels,
              _eave(half_width + 4, top))


def _wing():
    arcade = (path(cusped_arch(x, 640, 56, STEPS, 3), RECESS, CREAM, 4) for x in (160, 232))
    return (kiosk(196, 330, 0.85), _block(250, 340, 150),
            [window(x, y) for x in (160, 232) for y in (424, 550)], arcade,
            kiosk(326, 262, 1.15), _block(326, 272, 50), [window(326, y) for y in (360, 490, 620)])


def _gate():
    opening = cusped_arch(0, 380, 160, STEPS, 4)
    return (dome(0, 216, 72), box(-68, 214, 136, 50, 0, SANDSTONE.silk, SANDSTONE.dark, 1.2),
            [path(cusped_arch(x, 224, 18, 256, 1), RECESS) for x in spread(-50, 50, 5)],
            _block(0, 276, 112), box(-96, 340, 192, STEPS - 340, 0, PEACOCK.pale, CREAM, 5),
            box(-96, 340, 192, STEPS - 340, 0, lattice(WHITE, 24)), border("M-92 310H92", 24, RUBY, "flowers"),
            path(opening, gradient("#b8585c", "#ffd9a0")), glow(0, 640, 76, CREAM, 0.8, ry=130), piping(opening, 7),
            mirrored(garland(sag((0, 344), (96, 344), 18), 7)))


def _orange_tree(x, y):
    pot = "M-30-52H30C32-20 22-8 16 0H-16C-22-8-32-20-30-52Z"
    return at(x, y, shadow(0, 0, 44, 9), stroke("M0-50V-110", "#7a4a2c", 7), path(pot, PEACOCK.silk, PEACOCK.line),
              piping("M-31-52H31", 7), path(scalloped(arc(0, -140, 46), 13, 5), LEAF.ball, LEAF.line, 1.4),
              strewn(-32, -172, 64, 64, 11, marigold(0, 0, 7), 2))


def palace_court():
    bird = stroke("M-11-3Q-5-8 0 0Q5-8 11-3", WHITE, 2.4)
    steps = [band(STEPS + 14 * i, STEPS + 14 * i + 14, gradient(CREAM, SANDSTONE.dark)) for i in range(3)]
    carpet = f"M-84 {STEPS}H84L96 802L400 960V1030H-400V960L-96 802Z"
    return (band(0, STEPS, gradient("#4fb0ee", (0.45, "#c4ecff"), CREAM)), glow(0, 190, 300, WHITE, 0.5, ry=170),
            cloud(-280, 120, 102), cloud(250, 80, 82), cloud(-110, 60, 54), cloud(140, 200, 61),
            strewn(-90, 30, 220, 60, 5, bird, 1, turn=18), mirrored(_wing()), _gate(),
            at(0, 160, ground(IVORY)), steps, path(carpet, gradient(PEACOCK.dark, "#3aa8ac")),
            path(carpet, lattice("#ffffff30", 40)),
            mirrored(piping(f"M84 {STEPS}L96 802L400 960", 6), _orange_tree(340, 850)),
            strewn(-300, 880, 600, 110, 36, [petal(0, 0, 6, tone) for tone in (SAFFRON, TURMERIC)], 2))

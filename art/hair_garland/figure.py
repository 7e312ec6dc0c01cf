"""The bride from behind, seated. She is drawn about x = 0, at the scene's heights."""
from art.faces.bride import SKIN
from art.faces.hair import HAIR, HAIR_DARK, Lock, lock, locks
from art.faces.strokes import feathered, haze, symmetric
from art.kit import (EMERALD, GOLD_LINE, PEACOCK, POLISHED, RUBY, SAFFRON, at, border, box, clipped, dot, fringe, gem,
                     glow, mirrored, path, pattern, pearls, piping, reused, rosette, shadow, spread, sprig, stroke)

CENTRE_X = 384
BUN_CENTRE = (385, 218)
BUN_RADIUS = 76
BRAID_TOP = (384, 300)
BRAID_LENGTH = 372

_HEAD = symmetric("M0 88C84 88 142 146 142 228C142 296 110 350 62 374C40 386 20 390 0 390")
_BACK = symmetric("M0 340C20 340 40 340 52 340C48 380 48 408 58 426C76 450 130 454 164 472C150 560 120 700 104 800"
                  "C60 800 30 800 0 800")
_ARM = ("M150 480C190 470 206 520 210 590C212 640 218 690 212 722C204 762 160 796 110 812L104 764"
        "C130 748 154 728 158 702C154 660 144 620 138 570Z")
_BLOUSE = symmetric("M0 590C60 590 96 530 92 446C116 454 142 458 164 470C150 520 146 570 138 610"
                    "C130 660 116 700 110 742C70 752 30 754 0 754")
_SLEEVE = "M146 462C190 468 210 510 218 604Q180 626 138 618C132 570 134 510 146 462Z"
_SKIRT = symmetric("M0 744C40 744 80 742 110 736C150 790 200 850 226 920C250 980 300 1030 322 1084"
                   "C240 1124 110 1132 0 1132")
_POWDERING = pattern(44, 48, sprig(0, 0, 9), stagger=True)


def braid_half_width(y):
    """How far the braid reaches to either side, `y` below its top."""
    return 50 - 26 * y / BRAID_LENGTH


def braid():
    """Hangs from the origin, and ends in a curl."""
    strand = reused(lock(Lock("M34-44C74-10 40 40-22 62", "M2-22C4 0-14 20-36 34", .42, 4)))
    curl = lock(Lock("M12 0C34 20 26 44-2 56", "M-12 0C-30 20-2 34-2 56", .4, 3))
    plaits, y, side = [], BRAID_LENGTH - 22, 1
    while y > -16:
        size = braid_half_width(y) / 50
        plaits.append(at(0, y, strand, scale=(side * size, size)))
        y, side = y - 30 * size, -side
    core = path(f"M-30 10H30L15 {BRAID_LENGTH}H-15Z", HAIR_DARK)
    return (core, at(0, BRAID_LENGTH, curl), plaits,
            box(-17, BRAID_LENGTH - 7, 34, 13, 6, RUBY.silk, RUBY.line, 1.5))


def bun():
    """A coil of hair about the origin."""
    twist = lock(Lock("M0 0C-66-40-10-112 62-46", "M0 0C-22-44 16-66 62-46", .5, 3))
    return (dot(0, 0, BUN_RADIUS, HAIR, HAIR_DARK, 3), rosette(8, twist),
            glow(-16, -22, 58, "#d8a08c", 0.3))


def _hair():
    """Combed back from all round the head to the bun."""
    sweeps = (Lock("M62 374C40 360 30 330 24 290", "M0 390C0 360 0 330 0 290", .4, 3),
              Lock("M128 296C110 330 60 340 20 300", "M62 374C44 366 20 350 6 320", .4),
              Lock("M142 210C146 280 90 310 40 280", "M128 300C110 336 60 346 20 304", .4),
              Lock("M104 128C160 180 130 250 60 250", "M142 214C144 280 90 306 40 280", .35),
              Lock("M46 94C120 110 130 180 64 210", "M108 132C154 180 126 246 60 250", .3),
              Lock("M0 88C0 110 0 130 0 160", "M50 95C118 112 126 180 64 210", .3, 6))
    return path(_HEAD, HAIR, HAIR_DARK, 3), clipped(_HEAD, mirrored(locks(sweeps)))


def _ear():
    jhumka = (piping("M0 0V20", 3), gem(0, 2, 6), fringe("M-18 42Q0 48 18 42", 15),
              path("M-20 42C-20 12 20 12 20 42Q0 49-20 42Z", POLISHED, GOLD_LINE, 1.5),
              pearls("M-19 42Q0 48 19 42", 2.8),
              gem(0, 31, 3.5, EMERALD))
    return (path("M126 252C146 226 162 244 156 274C152 296 146 318 132 320C122 320 118 310 118 300Z", SKIN.base,
                 SKIN.line, 2.5),
            stroke("M144 254Q150 272 138 298", SKIN.shade, 4), at(138, 314, jhumka))


def _back():
    shading = (haze(_BACK, 36, SKIN.shade, .8), glow(0, 380, 90, SKIN.line, .55, ry=56),
               mirrored(glow(66, 500, 44, SKIN.light)))
    return (path(_BACK, SKIN.base), clipped(_BACK, shading), stroke(_BACK, SKIN.line, 2.5),
            piping("M-55 420Q0 442 55 420", 6), pearls("M-62 432Q0 460 62 432", 4.5))


def _arm():
    armlet = border("M140 664Q180 668 228 650", 16, RUBY, "gems")
    return path(_ARM, SKIN.base), clipped(_ARM, haze(_ARM, 30, SKIN.shade), armlet), stroke(_ARM, SKIN.line, 2.5)


def _cloth(outline, tone, *trim):
    return (path(outline, tone.silk),
            clipped(outline, path(outline, _POWDERING), haze(outline, 26, tone.line, .4), trim),
            stroke(outline, tone.line, 2.5))


def _blouse():
    neckline = border("M-98 436C-106 540-62 598 0 598C62 598 106 540 98 436", 22, RUBY, "flowers")
    sleeve = _cloth(_SLEEVE, PEACOCK, border("M126 604Q180 616 228 588", 30, RUBY, "temple"))
    return _cloth(_BLOUSE, PEACOCK, neckline), mirrored(sleeve)


def _skirt():
    pleats = (feathered(f"M{x * 96} 750C{x * 170} 850 {x * 210} 960 {x * 300} 1130", 22, RUBY.line, opacity=.7)
              for x in spread(-1, 1, 11))
    hem = border("M-330 1052C-240 1098-110 1106 0 1106C110 1106 240 1098 330 1052", 54, PEACOCK, "paisleys")
    belt = "M-112 738Q0 764 112 738"
    return (shadow(0, 1090, 380, 48), _cloth(_SKIRT, RUBY, pleats, hem), fringe(belt, 26),
            border(belt, 20, SAFFRON, "gems"))


def girl():
    """All but her bun, in her place in the scene."""
    braid_shadow = shadow(6, 540, 76, 220, 0.5)
    return (at(CENTRE_X, 0, mirrored(_arm()), _back(), _blouse(), _skirt(), braid_shadow, mirrored(_ear()), _hair()),
            at(*BRAID_TOP, braid()))

"""The room, and the shelf that the tools stand on."""
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, HEADROOM, INK, IVORY, PINK,
                     POLISHED, RUBY, SAFFRON, SCENE_SIZE, WHITE, Tone, arc, at, bell, border, box, canvas, diya, dot,
                     faded, flipped, glow, gradient, hanging_string, icon, jasmine, lace_mandala, lattice, lotus,
                     mango_leaf, mirrored, path, pearl, petal, picture, piping, ring, rosette, round_button, scalloped,
                     shadow, spread, stroke, strung, swags, tall_picture, twinkles)

WIDTH, HEIGHT = SCENE_SIZE
MIDDLE = WIDTH / 2
MEDALLION_CENTRE, MEDALLION_RADIUS = (MIDDLE - 3, 440), 292
DADO_Y, LEDGE_Y = 742, 606
PALM = Tone("#5fc48c", "#1c7d62")

SHELF_SIZE = (768, 190)
SHELF_EDGE_Y = 140  # Below its trim the cloth hangs straight, so that tall phones can stretch it.
SHELF_CLOTH = Tone("#c42a68", "#86164a")
PLEAT_WIDTH = 64


def wall():
    return (box(0, -HEADROOM, WIDTH, HEADROOM + HEIGHT, 0, gradient("#1a7f8a", (0.55, "#55c3ba"), "#8fdcc8")),
            box(0, -HEADROOM, WIDTH, HEADROOM + DADO_Y, 0, lattice("#ffffff26", 64)),
            box(0, DADO_Y, WIDTH, HEIGHT + HEADROOM - DADO_Y, 0, gradient("#1f8a8e", (0.15, "#35a7a2"), "#35a7a2")),
            (box(x - 38, DADO_Y + 36, 76, HEIGHT, 20, "#ffffff18", "#ffe9a066", 2) for x in spread(48, 720, 8)),
            faded(0.85, border(f"M-20 {DADO_Y}H{WIDTH + 20}", 26, Tone("#35a7a2", "#157078"), "waves")))


def medallion():
    r = MEDALLION_RADIUS
    outline = f"M-36{-r + 8}C-40{-r - 26}-12{-r - 30} 0{-r - 50}C12{-r - 30} 40{-r - 26} 36{-r + 8}Z"
    lotus_petal = path(outline, gradient("#ffe3ea", "#f5a3bd"), "#d9789c", 2), dot(0, -r - 20, 4, WHITE)
    light = gradient("#fffdf4", (0.6, "#fff3d8"), "#fbdcb4", radial=True)
    return at(*MEDALLION_CENTRE, glow(0, 0, r + 150, "#fff6d0", 0.9),
              rosette(26, path(outline, gradient("#fff0a8", "#e9b34a"), "#c9932e", 2), turn=180 / 26),
              rosette(26, lotus_petal), dot(0, 0, r, light),
              faded(0.3, lace_mandala(0, 0, r - 24, "#e2a44f", 20, 0.35)),
              piping(arc(0, 0, r), 16), (pearl(x, y, 4.5) for x, y in ring(0, 0, r, 78)))


def oil_bottle(x, y, scale, tone):
    flask = "M-5-62V-44C-26-36-28-8-13 0H13C28-8 26-36 5-44V-62Z"
    return at(x, y, path(flask, tone.ball, tone.line, 1.5), stroke("M-14-16Q-15-29-7-34", WHITE, 3, 0.7),
              box(-8, -64, 16, 7, 3, POLISHED, GOLD_LINE, 1), path("M0-84Q13-68 0-64Q-13-68 0-84Z", GILT, GOLD_LINE, 1),
              scale=scale)


def ledge(*things):
    bracket = path("M0 0H84C76 26 40 18 34 40C28 58 10 56 0 72Z", IVORY.fill, IVORY.line, 1.5)
    return at(0, LEDGE_Y, shadow(30, 30, 90, 50, 0.25), bracket, lotus(30, 24, 18, BLOSSOM),
              box(-6, -4, 116, 12, 5, GILT, GOLD_LINE, 1.5), at(0, -4, things))


def palm():
    fronds = ((4, 200), (52, 190), (20, 230), (70, 170), (36, 200))
    return at(6, 880, (mango_leaf(0, 0, length, turn, PALM) for turn, length in fronds))


def hangings():
    return (hanging_string(x, -HEADROOM, HEADROOM + end, 11, pendant=bell(0, 0, 34))
            for x, end in ((22, 376), (62, 232)))


def room():
    left = oil_bottle(26, 0, 1.05, AMETHYST), diya(76, -17, 26, BRASS)
    right = oil_bottle(22, 0, 0.8, SAFFRON), oil_bottle(50, 0, 1.1, PINK), oil_bottle(86, 0, 0.7, EMERALD)
    return (wall(), medallion(), ledge(left), flipped(ledge(right), about=MIDDLE), swags(62, 706, -290, 3, 50, 11),
            mirrored(palm(), hangings(), about=MIDDLE), twinkles(((128, 112), (652, 128), (58, 468), (716, 480)), 11))


def shelf_top():
    width = SHELF_SIZE[0]
    grain = (stroke(f"M-10 {y}C{200 + 3 * y} {y - 7} {420 - y} {y + 8} {width + 10} {y - 2}", "#8a4520", 1.5, 0.16)
             for y in (26, 41, 60, 82, 108, 124))
    petals = ((26, 96, PINK, 30), (286, 118, RUBY, 100), (500, 52, PINK, -50), (742, 110, RUBY, 200))
    return (box(0, 0, width, 10, 0, gradient(INK + "00", INK + "44")),
            box(0, 8, width, SHELF_EDGE_Y - 8, 0, gradient("#b9703c", (0.35, "#dda164"), "#f3c88c")), grain,
            glow(MIDDLE, 84, 380, "#fff3d0", 0.45, ry=52), piping(f"M-9 10H{width + 9}", 7),
            (petal(x, y, 9, tone, turn) for x, y, tone, turn in petals), jasmine(48, 116, 11), jasmine(720, 122, 10))


def shelf():
    width, height = SHELF_SIZE
    pleats = (box(x, SHELF_EDGE_Y, PLEAT_WIDTH, height, 0, SHELF_CLOTH.silk) for x in range(0, width, PLEAT_WIDTH))
    threads = (stroke(f"M{x} {SHELF_EDGE_Y}V{height}", GOLD, 2, 0.6) for x in range(0, width + 1, PLEAT_WIDTH))
    valance = scalloped(f"M{width} {SHELF_EDGE_Y + 12}H0", 24, 12) + f"V{SHELF_EDGE_Y}H{width}Z"
    return (shelf_top(), pleats, threads, at(0, 3, path(valance, INK, opacity=0.3)),
            path(valance, GILT, GOLD_LINE, 1.5),
            strung(f"M16 {SHELF_EDGE_Y + 15}H{width - 16}", dot(0, 0, 3.4, RUBY.ball, GOLD_LIGHT, 1), count=24),
            piping(f"M-9 {SHELF_EDGE_Y + 1}H{width + 9}", 13))


def page_arrow():
    return round_button(SAFFRON, icon("M-12-19L-4-19L17 0L-4 19L-12 19L-12 13L2 0L-12-13Z", SAFFRON), r=36.5)


def assets():
    yield tall_picture("SpaBG.png", room)
    yield canvas("GajaraV_Panel.png", SHELF_SIZE, shelf)
    yield picture("Next.png", (80, 80), page_arrow)

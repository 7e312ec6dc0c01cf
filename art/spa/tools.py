"""The spa's tools, each drawn about the middle of its picture."""
from art.faces.strokes import brush, haze
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, PEACOCK, PINK,
                     POLISHED, RUBY, SAPPHIRE, SCARLET, SILVER, SKY, WHITE, Tone, arc, at, border, box, clipped, dot,
                     gem, glow, gold_star, gradient, leaf, lotus, mirrored, oval, path, pattern, pearls, picture, ring,
                     rosette, scalloped, shadow, sparkle, stroke, strung)
from art.spa.treatments import CREAMS

TOWEL = Tone("#fffdfb", "#cdb9e8")
HANDLES = (SCARLET, AMETHYST, RUBY)
BRUSH_TIP, NOZZLE = (-35, -50), (-10, -50)

# The bowl's colour, outline and border for each of the creams.
BOWLS = (
    (EMERALD, "M-64-14C-64 24-40 42-22 44L-28 52H28L22 44C40 42 64 24 64-14Z", "waves"),
    (RUBY, "M-64-14C-50 0-66 50-26 52H26C66 50 50 0 64-14Z", "flowers"),
    (SAPPHIRE, "M-64-14C-60 22-30 32-11 35Q-10 45-32 52H32Q10 45 11 35C30 32 60 22 64-14Z", "temple"),
)


def mask_brush(cream, handle):
    bristles = "M-11 40C-16 26-27 12-24-2C-14-16 14-16 24-2C27 12 16 26 11 40Z"
    dollop = "M-25 6C-31-20 31-20 25 6C23 16 16 10 13 14C9 24 3 20 1 14C-4 9-7 20-14 17C-18 10-23 15-25 6Z"
    hairs = (stroke(f"M{x} 40L{x * 2.4} 6", IVORY.line, 1, .6) for x in (-7, -3, 1, 5, 8))
    return at(*BRUSH_TIP, path("M-9 56C-15 84-10 118-5 142Q0 149 5 142C10 118 15 84 9 56Z", handle.silk, handle.line),
              stroke("M-4 68Q-6 92-3 116", WHITE, 2.5, .6), (dot(2, y, 2.2, GOLD) for y in (76, 90, 104, 118)),
              path(bristles, IVORY.silk, IVORY.line), hairs, path(dollop, cream.tone.ball, cream.tone.line),
              stroke("M-15-2Q-10-8-2-8", WHITE, 3, .85), box(-12, 37, 24, 22, 4, POLISHED, GOLD_LINE, 1.5),
              gem(0, 48, 4, handle), turn=-37)


def bowl(cream, tone, outline, motif):
    heap = "M-56-14C-54-30-38-30-32-36C-24-46-8-42 2-55C16-50 18-42 28-38C40-32 54-30 56-14C30 0-30 0-56-14Z"
    swirls = (brush(d, 4, cream.tone.dark) for d in ("M-36-30C-16-20 14-24 30-36", "M-18-42C-8-36 6-38 14-44"))
    return (shadow(0, 51, 60, 8), path(outline, tone.silk, tone.line),
            clipped(outline, border("M-70 2Q0 32 70 2", 22, tone, motif)), oval(0, -14, 65, 15, GILT, GOLD_LINE),
            path(heap, cream.tone.ball, cream.tone.line, 1.5), swirls, stroke("M-44-22Q-38-28-30-28", WHITE, 3, .8),
            at(-16, -18, cream.ingredient, turn=-60), at(30, -21, cream.ingredient, turn=40))


def shower_head(squash):
    holes = (dot(x, y, 2.6, SAPPHIRE.dark) for r, count in ((0, 1), (12, 6), (24, 12)) for x, y in ring(0, 0, r, count))
    return at(0, 0, dot(0, 0, 43, GILT, GOLD_LINE, 2), dot(0, 0, 33, SKY.ball, SKY.line), holes,
              stroke(arc(0, 0, 38, 290, 350), WHITE, 3, .9), scale=(1, squash))


def shower_handle():
    return (path("M-9 0H9L13 70Q0 80-13 70Z", PEACOCK.silk, PEACOCK.line), stroke("M-4 12L-6 58", WHITE, 3, .6),
            box(-12, -4, 24, 10, 4, POLISHED, GOLD_LINE, 1.5), box(-15, 66, 30, 11, 4, POLISHED, GOLD_LINE, 1.5),
            gem(1, 30, 5, PINK))


def standing_shower():
    return (shadow(0, 77, 44, 7), path("M-30 78Q-28 62 0 62Q28 62 30 78Q0 84-30 78Z", POLISHED, GOLD_LINE, 1.5),
            at(0, -2, shower_handle(), scale=(1.1, .92)), at(0, -39, shower_head(1)))


def held_shower():
    neck = "M2-66C34-92 50-50 46 4"
    dome = path("M-42 0C-40-40 40-40 42 0Z", POLISHED, GOLD_LINE, 2)
    return (stroke(neck, GOLD_LINE, 19), stroke(neck, GOLD, 16), stroke(neck, GOLD_LIGHT, 5),
            at(46, 0, shower_handle(), scale=(1.1, 1.3), turn=-2), at(*NOZZLE, dome, shower_head(.6), turn=40))


def terry(outline, *trim):
    loops = pattern(7, 7, dot(0, 0, 1, TOWEL.dark, opacity=.7), stagger=True)
    return (path(outline, TOWEL.light), path(outline, loops), clipped(outline, trim, haze(outline, 18, TOWEL.dark, .9)),
            path(outline, line=TOWEL.line))


def folded_towel():
    def fold(y, half):
        outline = (f"M{14 - half} {y}Q0 {y - 5} {half - 14} {y}c20 0 20 34 0 34"
                   f"Q0 {y + 38} {14 - half} {y + 34}c-20 0-20-34 0-34Z")
        return (terry(outline, stroke(f"M{half - 30} {y - 6}q8 22 0 46", PINK.light, 11),
                      stroke(f"M{half - 43} {y - 6}q8 22 0 46", GOLD, 3)),
                brush(f"M{-half + 6} {y + 18}C-40 {y + 21}-20 {y + 20} 8 {y + 18}", 3.5, TOWEL.line))
    return shadow(0, 50, 74, 9), fold(16, 68), fold(-12, 63), mirrored(leaf(2, -16, 40, 76)), lotus(0, -30, 34)


def held_towel():
    outline = ("M-62-34C-40-58-10-42 14-50C40-58 60-48 66-30C58-8 72 14 64 38"
               "C40 58 14 42-10 50C-36 58-58 50-66 34C-58 12-72-10-62-34Z")
    hems = (stroke(f"M{x} -60q-8 30 0 60t-2 60", colour, width)
            for x, colour, width in ((-42, PINK.light, 11), (-30, GOLD, 3), (48, PINK.light, 11), (36, GOLD, 3)))
    creases = brush("M-20-46C-12-30-14-20-22-10", 4, TOWEL.dark), brush("M20 46C12 36 14 28 22 18", 4, TOWEL.dark)
    return terry(outline, hems, creases), lotus(2, 0, 24)


def steamer():
    pot = "M-24 4C-66 16-64 66-32 74H32C64 66 66 16 24 4Z"
    hood = "M-44-44C-42-16-26-8-22 6H22C26-8 42-16 44-44Z"
    handle = "M44 24C76 10 76 62 44 60"
    return (stroke(handle, GOLD_LINE, 9), stroke(handle, GOLD, 6), path(pot, AMETHYST.ball, AMETHYST.line),
            clipped(pot, border("M-60 50Q0 72 60 50", 16, AMETHYST, "waves")),
            stroke("M-43 36Q-40 22-26 17", WHITE, 4, .7),
            gem(0, 32, 9, PEACOCK), box(-37, 71, 74, 10, 5, POLISHED, GOLD_LINE, 1.5),
            path(hood, SKY.silk, SKY.line), stroke("M-30-28Q-26-14-18-8", WHITE, 3.5, .8),
            oval(0, -44, 45, 12, GILT, GOLD_LINE), oval(0, -44, 37, 7.5, gradient(SKY.dark, WHITE)),
            box(-28, 0, 56, 10, 5, POLISHED, GOLD_LINE, 1.5))


def wisps():
    curls = (f"M{x} -44C{x - 18} -60 {x + 16} -68 {x} {top}" for x, top in ((-20, -82), (0, -88), (20, -82)))
    return (brush(curl, 12, "#9cc3dd") + brush(curl, 9, WHITE) for curl in curls)


def standing_steamer():
    return shadow(0, 81, 60, 8), steamer(), wisps()


def held_steamer():
    return at(0, 0, steamer(), glow(0, -52, 46, WHITE, .9, ry=30), turn=-8)


def plate():
    return (shadow(0, 30, 108, 24), path(scalloped(arc(0, 6, 100, ry=40), 26, 4), GILT, GOLD_LINE),
            oval(0, 6, 92, 34, SILVER.fill, GOLD_LINE), pearls(arc(0, 6, 96, ry=37), 2.4),
            oval(0, 9, 74, 24, gradient(SILVER.dark, WHITE), opacity=.6))


def cucumber(r):
    seeds = rosette(9, path("M0-11Q6-22 0-28Q-6-22 0-11Z", "#fbffe8", "#9cc862", 1))
    flesh = gradient("#d3eda0", (.6, "#e9f9c8"), (.85, "#dcf3ac"), "#a5d867", radial=True)
    return at(0, 0, dot(0, 2, 47, "#1d5f2a"), path(scalloped(arc(0, -1, 46), 20, 1.6), "#3d9a3a", "#1d5f2a"),
              dot(0, -1, 42, flesh), at(0, -1, rosette(3, oval(0, -17, 17, 15, "#bfe384")), seeds),
              stroke(arc(0, -1, 36, 295, 340), WHITE, 3.5, .85), scale=r / 50)


def powder_puff():
    down = gradient(WHITE, WHITE, BLOSSOM.light, radial=True)
    fluff = (path(scalloped(arc(0, y, r, ry=r * .8), 18, 5), down, PINK.dark) for y, r in ((12, 56), (4, 52)))
    loop = path("M0 0C14-26 40-24 36-4C34 12 12 8 0 0Z", RUBY.ball, RUBY.line, 1.5)
    tail = path("M0 0L22 22L13 22L10 31Z", RUBY.fill, RUBY.line, 1.5)
    return (fluff, oval(0, -4, 42, 31, PEACOCK.ball, PEACOCK.line), pearls(arc(0, -4, 42, ry=31), 3),
            at(0, -8, mirrored(tail, loop), gem(0, 0, 6, BLOSSOM), scale=.9),
            sparkle(48, -44, 12), sparkle(-50, -36, 8))


def shiner():
    ribbon = strung("M0 6V70", stroke("M-3-7L3 7", GOLD, 3), count=6)
    return (glow(0, -48, 47, "#ffe45c", 1), box(-8, -20, 16, 102, 7, AMETHYST.silk, AMETHYST.line, 2), ribbon,
            dot(0, 83, 10, BRASS.ball, GOLD_LINE), box(-13, -16, 26, 11, 5, POLISHED, GOLD_LINE, 1.5),
            gold_star(0, -50, 42), gem(0, -49, 9, PINK), sparkle(35, -80, 12), sparkle(-36, -14, 9))


def assets():
    for number, (cream, (tone, *shape)) in enumerate(zip(CREAMS, BOWLS), 1):
        yield picture(f"SV_SpaBrush{number}_Panel.png", (130, 150), mask_brush, cream, HANDLES[number - 1])
        yield picture(f"SV_MaskBottle{number}.png", (150, 120), bowl, cream, tone, *shape)
    yield picture("SV_PanelShower.png", (110, 170), standing_shower)
    yield picture("SV_UseShower.png", (140, 220), held_shower)
    yield picture("SV_PanelTowel.png", (150, 120), folded_towel)
    yield picture("SV_UseTowel.png", (150, 120), held_towel)
    yield picture("SV_PanelStimmer.png", (150, 180), standing_steamer)
    yield picture("SV_UseStimmer.png", (150, 180), held_steamer)
    yield picture("SV_panel_plate1.png", (220, 110), plate)
    yield picture("SV_cucumberPlate.png", (84, 84), cucumber, 41)
    yield picture("SV_cucumberUSe.png", (130, 130), cucumber, 64)
    yield picture("SV_PowderPanelUsed.png", (130, 130), powder_puff)
    yield picture("SV_Shinerpanel.png", (100, 190), shiner)

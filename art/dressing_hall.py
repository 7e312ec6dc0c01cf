"""The hall in which both of the couple are dressed, with the list's panel and the coin shop's popup."""
from art.kit import (BLOSSOM, BRASS, CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, ICONS, INK, IVORY, LEAF, MAROON, PINK,
                     PLUM, POLISHED, RUBY, SAFFRON, SCENE, SKY, TURMERIC, WHITE, Tone, arc, at, awning, bell, border,
                     box, canvas, carpet, clipped, coin, cusped_arch, dot, faded, gem, glow, gradient, halo,
                     hanging_string, icon, kalash, lace_mandala, lattice, lettering, mirrored, oval, panel, path,
                     pearls, petal, picture, pill_button, pillar, piping, posy, rounded, scalloped, shadow, spread,
                     strewn, stroke, strung, swags, tall_picture, twinkles)

MIDDLE = 372  # Between where the bride stands and where the groom does.
FLOOR = 812
WALL = Tone("#1c9a9c", "#0a5562")
DRAPE = Tone("#f9b4c4", "#dc7896")
DAIS_TOP = (MIDDLE, 932)

PANEL_SIZE = (174, 626)
LIST_MARGIN = 25

POPUP = SCENE.child((384, 512), (620, 480))
POPUP_BUTTON = SCENE.child((384, 366), (300, 88))
COIN_STACKS = ((-128, 44, 3), (128, 44, 4), (-72, 52, 6), (74, 52, 7))  # x, foot, number of coins


def wall():
    dado = "M-20 700H790"
    return (box(0, 0, 768, FLOOR, 0, gradient(WALL.dark, (0.6, WALL.light), WALL.dark)),
            box(0, 0, 768, 700, 0, lattice("#ffffff1c", 48)), box(0, 700, 768, FLOOR - 700, 0, INK, opacity=0.18),
            faded(0.7, border(dado, 26, WALL, "temple")))


def drape():
    """The left curtain of the alcove, gathered at the pillar."""
    outline = "M90 90H280C262 260 206 440 150 540C176 640 190 730 196 820H90Z"
    folds = (f"M{x} 100C{x - 10} 260 {x * 0.5 + 62} 440 {x * 0.12 + 108} 540Q{x * 0.3 + 84} 680 {x * 0.36 + 72} 820"
             for x in spread(130, 256, 5))
    shading = [(stroke(fold, DRAPE.dark, 9, 0.3), at(11, 0, stroke(fold, WHITE, 5, 0.25))) for fold in folds]
    return (at(8, 4, path(outline, DRAPE.dark, opacity=0.15)), path(outline, DRAPE.fill), clipped(outline, shading),
            piping("M280 90C262 260 206 440 150 540C176 640 190 730 196 820", 5), posy(150, 540, 34, turn=70))


def alcove():
    opening = cusped_arch(MIDDLE, 62, 520, FLOOR + 30, 5)
    light = gradient("#f3ae98", (0.4, "#fbd3b0"), "#eda58f")
    inside = (glow(MIDDLE, 380, 300, "#fff3d6", 0.9, ry=380),
              faded(0.5, lace_mandala(MIDDLE, 400, 235, WHITE, 16, 0.5)),
              box(0, FLOOR - 70, 768, 70, 0, gradient(MAROON + "00", MAROON + "30")), mirrored(drape(), about=MIDDLE))
    return (stroke(opening, INK, 52, 0.14), stroke(opening, IVORY.dark, 36), stroke(opening, IVORY.light, 30),
            path(opening, light), clipped(opening, inside), piping(opening, 11))


def floor():
    joints = (stroke(f"M{MIDDLE + x} {FLOOR}L{MIDDLE + x * 2.1} 1024", "#b9805e", 1.5, 0.35)
              for x in spread(-420, 420, 11))
    courses = (stroke(f"M0 {FLOOR + drop}H768", "#b9805e", 1.5, 0.3) for drop in (26, 62, 110, 172))
    return (box(0, FLOOR, 768, 1024 - FLOOR, 0, gradient("#d9a183", (0.3, "#f4d3b0"), "#f0c9a4")), joints, courses,
            box(0, 960, 768, 64, 0, gradient("#f0c9a400", "#f0c9a4")), piping(f"M0 {FLOOR}H768", 6))


def dais():
    side = "M-262 0V20A262 56 0 0 0 262 20V0Z"
    cushion = gradient("#7fd0c8", "#23878f", radial=True)
    return at(*DAIS_TOP, shadow(0, 28, 300, 62, 0.6), path(side, POLISHED, GOLD_LINE),
              strung(arc(0, 11, 260, 100, 260, 56), gem(0, 0, 4.5, RUBY), gap=26),
              oval(0, 0, 262, 56, cushion, GOLD_LINE, 2),
              at(0, 0, faded(0.45, lace_mandala(0, 0, 240, GOLD_LIGHT, 20, 0.9)), scale=(1, 0.21)),
              piping(arc(0, 0, 260, ry=55), 6))


def hall():
    string = hanging_string(14, 20, 230, 8, pendant=bell(0, 0, 30))
    petals = [petal(0, 0, 7, tone) for tone in (RUBY, SAFFRON, PINK)]
    return (wall(), clipped(box(0, 0, 768, FLOOR, 0, INK), alcove()), floor(),
            mirrored(pillar(MIDDLE - 262, 318, FLOOR + 14, 42), about=MIDDLE),
            mirrored(string, about=384), swags(-12, 780, 22, 6, 30, 11),
            mirrored(shadow(52, 972, 48, 10), kalash(52, 972, 96), about=384),
            strewn(10, 890, 748, 100, 30, petals, 3), dais(), awning(WALL, "temple"), carpet(WALL, "temple"))


def list_panel():
    """Its right side runs off the screen. The list is cut off along the two gold rails."""
    width, height = PANEL_SIZE
    rail = (box(16, 5, width, LIST_MARGIN - 5, 0, PLUM.fill), pearls(f"M38 14H{width}", 3.2),
            piping(f"M18 {LIST_MARGIN - 1}H{width}", 3))
    frame = box(4, 2, width + 40, height - 4, 24, "#000")
    return (box(4, 2, width + 40, height - 4, 24, gradient("#b8508c", "#7d2a6c")),
            clipped(frame, box(0, 0, width, height, 0, lattice("#ffffff20", 36)), rail,
                    at(0, height, rail, scale=(1, -1)), border(f"M12-20V{height + 20}", 17, RUBY, "diamonds")),
            (box(4, 3, width + 40, height - 6, 24, "none", *line) for line in ((GOLD_LINE, 6), (GOLD, 4))))


def price_box():
    return rounded(101, 35, 17.5, GILT, GOLD_LINE, 1.6), rounded(94, 28, 14, gradient(WHITE, CREAM), BRASS.dark, 1)


def coin_stack(x, foot, count):
    disc = (path("M-36 0V11A36 12 0 0 0 36 11V0Z", POLISHED, GOLD_LINE, 1.6), oval(0, 0, 36, 12, GILT, GOLD_LINE),
            oval(0, 0, 26, 8, "none", BRASS.dark))
    return [at(x + 3 * (i % 2), foot - 12 * i, disc) for i in range(count)]


def earn_more_popup():
    treasure = (at(0, 0, halo(150, TURMERIC.light), scale=(1.5, 0.72)), shadow(0, 64, 210, 18, 0.4),
                (coin_stack(*stack) for stack in COIN_STACKS), coin(0, 8, 62), coin(-186, 42, 26), coin(188, 40, 28),
                twinkles([(-150, -40), (124, -62), (190, -18), (-52, -62), (-204, -6)], 17))
    card = (at(0, 12, panel(600, 440, r=40)), at(0, 12, treasure),
            stroke(scalloped("M-230-128H230", 20, -7), GOLD, 2.5), at(0, -176, pill_button(520, 96, RUBY)),
            lettering(0, -158, "Earn more coins", 58, WHITE, RUBY.line, 3.5),
            mirrored(posy(-246, 186, 56, PINK, BLOSSOM, 38)))
    sign = at(-44, 0, icon("play", LEAF), scale=1.25), coin(52, 0, 24), coin(28, 2, 26)
    return POPUP.place(card), POPUP_BUTTON.place(pill_button(*POPUP_BUTTON.size, LEAF, sign))


def back_arrow():
    outline = ICONS["back"]
    return at(1, -1, at(0, 1, path(outline, INK, INK, 9, 0.25)), path(outline, GOLD_LINE, GOLD_LINE, 8.5),
              path(outline, GOLD, GOLD, 6.5), path(outline, SKY.fill, SKY.dark, 1.6),
              stroke("M-14-1L-4-10M2-3H14", GOLD_LIGHT, 2, 0.8), dot(-16, 1, 0.9, WHITE), scale=1.38)


def assets():
    yield tall_picture("BoyDP_BG.png", hall)
    yield canvas("SubToolPanel.png", PANEL_SIZE, list_panel)
    yield picture("PriceBox.png", (104, 38), price_box)
    yield POPUP.picture("EarnMorePopup.png", earn_more_popup)
    yield picture("ExtraCoin.png", (64, 64), coin, 0, 0, 31)
    yield picture("BackArrow.png", (72, 64), back_arrow)

"""The hairdresser's tools, each standing on the origin."""
from art.kit import (AMETHYST, BRASS, CORAL, GILT, GOLD, GOLD_LINE, INK, LIME, MAGENTA, MIDNIGHT, PEACOCK, PINK,
                     POLISHED, RUBY, SAFFRON, SAPPHIRE, SILVER, SKY, WHITE, WOOD, at, blossom, box, dot, gem,
                     gradient, mirrored, oval, path, polyline, spread, stroke, strung, tapered)
from art.salon.bottles import collar, gleam, ground

STEEL = gradient(SILVER.dark, (0.35, WHITE), (0.6, SILVER.light), SILVER.dark, across=True)
STEEL_LINE = "#5a6480"


def piped(d, tone, width):
    """A rounded rod bent along a curve."""
    return stroke(d, tone.line, width + 4), stroke(d, tone.light, width), stroke(d, tone.pale, width / 4, 0.8)


def handle(tone, top, half_width=13):
    outline = (f"M{-half_width} {top}C{3 - half_width} {top * 0.7} {-half_width - 5} -36 {-half_width - 1} -16"
               f"Q{-half_width} -5 0-5Q{half_width} -5 {half_width + 1} -16"
               f"C{half_width + 5} -36 {half_width - 3} {top * 0.7} {half_width} {top}Z")
    shine = gleam(f"M{6 - half_width} {top + 12}L{5 - half_width} -16", 4, 0.55)
    return path(outline, tone.silk, tone.line, 2.2), shine


def scissors():
    blade = "M7-62L-9-80C-18-104-26-134-27-164C-12-142 4-108 11-80Z"
    half = (path(blade, STEEL, STEEL_LINE, 2), stroke("M-22-150Q-10-112 0-88", WHITE, 1.8),
            piped("M4-68Q8-56 17-48", RUBY, 9), oval(26, -29, 17, 19, "none", RUBY.line, 13),
            oval(26, -29, 17, 19, "none", RUBY.fill, 9), stroke("M12-38Q17-48 28-48", WHITE, 2.5, 0.7))
    return ground(50), mirrored(half), gem(0, -78, 5.5, PEACOCK)


def trimmer():
    body = "M-29-130C-33-104-21-84-22-56C-23-30-24-5 0-5C24-5 23-30 22-56C21-84 33-104 29-130Z"
    teeth = (box(x - 2.4, -164, 4.8, 22, 2.4, SILVER.light, STEEL_LINE, 1.3) for x in spread(-28, 28, 9))
    grip = (stroke(f"M-10 {y}Q0 {y + 4} 10 {y}", SAPPHIRE.pale, 2.5) for y in (-42, -33, -24))
    return (ground(34), teeth, path("M-33-149H33L29-128H-29Z", STEEL, STEEL_LINE, 2),
            path(body, SAPPHIRE.silk, SAPPHIRE.line, 2.5), collar(-134, 31, 9), gleam("M-21-120Q-16-90-15-58", 5, 0.6),
            box(-10, -112, 20, 46, 10, MIDNIGHT.dark, GOLD, 2.5), dot(0, -100, 7.5, LIME.ball, LIME.line),
            dot(0, -78, 2.5, SKY.light), grip)


def razor():
    neck = "M-7-104C-8-118-20-124-28-134H28C20-124 8-118 7-104Z"
    blades = (box(-37, y, 74, 4.5, 1.5, STEEL, STEEL_LINE, 0.8) for y in (-152, -146, -140))
    grip = (oval(0, y, 6, 2.4, SAFFRON.pale) for y in spread(-62, -22, 5))
    return (ground(30), path(neck, STEEL, STEEL_LINE, 2), handle(SAFFRON, -104, 10), grip, collar(-110, 12),
            gem(0, -84, 4.5, PEACOCK), box(-45, -164, 90, 35, 10, PEACOCK.fill, PEACOCK.line, 2.2),
            box(-39, -154, 78, 20, 4, MIDNIGHT.dark), blades, stroke("M-34-159H34", PEACOCK.pale, 3))


def comb():
    spine = ("M-22-163H8C24-163 28-150 27-128C26-100 24-84 20-66C17-50 24-34 22-18Q20-5 9-5Q-3-5-3-18C-3-36 4-48 1-60"
             "Q-2-66-22-66Q-30-70-22-74H4V-155H-22Q-30-159-22-163Z")
    teeth = (box(-27, y - 2.6, 36, 5.2, 2.6, MAGENTA.pale, MAGENTA.line, 1.4) for y in spread(-148, -81, 9))
    return (ground(30), at(-2, 0, teeth, path(spine, MAGENTA.fill, MAGENTA.line, 2.2),
                           strung("M15-146Q17-112 13-78", dot(0, 0, 2.6, GOLD), 7), gleam("M-18-159H14", 3.5),
                           blossom(10, -26, 9, BRASS, heart=RUBY)))


def sample(d, width):
    """A lock of hair that shows what a tool makes."""
    return path(tapered(d, width), WOOD.fill, WOOD.line, 1.5), gleam(d, width / 5, 0.45)


def heated_handle(tone):
    return handle(tone, -70), collar(-77, 16), dot(0, -54, 5, LIME.ball, tone.line), dot(0, -39, 2.5, tone.pale)


def curler():
    levels = spread(-144, -93, 4)
    behind = (stroke(f"M-17 {y + 6}L17 {y + 12}", WOOD.line, 8) for y in levels[:-1])
    wound = (piped(f"M-17 {y + 5}Q0 {y + 6} 17 {y - 5}", WOOD, 7) for y in levels)
    spring = ("M18-149C44-156 50-132 36-130C24-130 28-142 38-136C54-124 46-106 35-108C25-111 32-120 40-113"
              "C50-102 44-88 36-88")
    return (ground(30), behind, box(-10, -160, 20, 88, 6, POLISHED, GOLD_LINE, 1.8),
            box(-8, -167, 16, 11, 5, AMETHYST.fill, AMETHYST.line, 1.8), piped(spring, WOOD, 3.5), wound,
            piped("M-12-72Q-28-66-30-44", SILVER, 4), heated_handle(AMETHYST))


def straightener():
    arm = (path("M-2-12C-2-60 0-70 2-86V-158Q2-165 10-165Q21-165 21-150C21-110 19-60 14-14Z", PEACOCK.silk,
                PEACOCK.line, 2.2),
           box(-3, -158, 8, 66, 2.5, POLISHED, GOLD_LINE, 1.5), gleam("M13-154L11-84", 4, 0.6),
           strung("M9-68L7-40", dot(0, 0, 2, GOLD), 4))
    hairs = (sample(f"M{x} -168L{x / 2} -72", 7) for x in (-5, 5, 0))
    return (ground(32), hairs, mirrored(at(0, -12, at(0, 12, arm), turn=8.5)),
            dot(0, -20, 15, PEACOCK.ball, PEACOCK.line, 2.2), gem(0, -20, 6, RUBY))


def soft_curler():
    bristles = (stroke(f"M18 {y}H28", INK, 1.8) + dot(29, y, 2.5, PINK.light, PINK.line, 0.8)
                for y in spread(-150, -88, 7))
    vents = (dot(x, y, 2.2, GOLD_LINE) for x in (-10, 0, 10) for y in spread(-150, -88, 7))
    wave = "M-14-160C26-160 34-136 8-124C-18-112-8-92 20-92C44-92 46-70 36-54"
    return (ground(30), mirrored(bristles), box(-20, -162, 40, 86, 12, POLISHED, GOLD_LINE, 1.8), vents,
            heated_handle(CORAL), sample(wave, 18))


def blower():
    """Faces left, the way the wind blows in the salon."""
    barrel = "M-48-134C-20-138 6-152 34-152C60-152 74-134 74-112C74-90 60-74 34-74C6-74-20-88-48-92Z"
    grip = "M14-84C20-60 22-40 22-20Q24-6 38-6Q54-7 54-22C52-44 52-62 54-86Z"
    nozzle = polyline([(-46, -132), (-74, -140), (-74, -86), (-46, -94)]) + "Z"
    return (at(36, 0, ground(34)), path(grip, RUBY.silk, RUBY.line, 2.5), box(31, -64, 12, 26, 6, MIDNIGHT.dark, GOLD),
            dot(37, -57, 4.5, LIME.ball), path(nozzle, MIDNIGHT.fill, MIDNIGHT.line, 3),
            stroke("M-69-132L-52-127", WHITE, 2.5, 0.5),
            path(barrel, gradient(PINK.light, RUBY.light, RUBY.dark), RUBY.line, 2.5),
            box(-52, -137, 11, 48, 4, GILT, GOLD_LINE, 1.6), gleam("M-34-128C-10-132 10-146 44-144", 7),
            dot(38, -111, 25, GILT, GOLD_LINE, 1.8), dot(38, -111, 20, RUBY.dark), blossom(38, -111, 18, BRASS, 8, SKY),
            strung("M-30-111H2", dot(0, 0, 2.6, GOLD), 4))

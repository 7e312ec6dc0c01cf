"""A car of any model, seen from the front."""
from art.car.fittings import bright
from art.car.measures import BUMPER_Y, GRILLE_Y, GROUND, LAMP, MIRROR, NOSE_Y, SCUTTLE_Y
from art.kit import (INK, IVORY, SAFFRON, WHITE, Tone, alpha, arc, at, box, clipped, gem, glow, gradient, heart,
                     mirrored, oval, path, shadow, spread, stroke, tapered)

RUBBER = Tone("#5a4f66", "#241a30")
BONNET = (f"M-206 {SCUTTLE_Y + 6}Q0 {SCUTTLE_Y - 14} 206 {SCUTTLE_Y + 6}C224 500 170 560 142 600L128 730H-128L-142 600"
          f"C-170 560-224 500-206 {SCUTTLE_Y + 6}Z")
FLANKS = f"M-206 {SCUTTLE_Y + 4}C-246 480-252 540-252 600V730H252V600C252 540 246 480 206 {SCUTTLE_Y + 4}Z"


def _tyre():
    tread = (stroke(f"M{x} 720V{GROUND - 8}", RUBBER.dark, 3.5) for x in spread(208, 262, 4))
    return box(190, 660, 90, GROUND - 660, 30, RUBBER.silk, RUBBER.line), tread


def _interior(model):
    seat = (box(18, 372, 140, 110, 38, model.accent.ball, model.accent.line, 2),
            (stroke(f"M{x} 382V450", model.accent.dark, 2, 0.6) for x in spread(52, 124, 4)))
    wheel = arc(-88, 440, 46, ry=40)
    return (box(-220, 280, 440, 180, 0, gradient("#5b7fb8", "#a9dcf2")), box(-112, 330, 224, 52, 24, "#e6f8ff"),
            mirrored(seat), stroke(wheel, IVORY.line, 11), stroke(wheel, IVORY.light, 7),
            bright("M-128 428L-88 438L-48 428", 5, model.metal))


def _cabin(model):
    outline, windscreen = model.cabin
    glints = (path(f"M{x} 290h{width}l-90 160h{-width}Z", WHITE, opacity=0.3) for x, width in ((-90, 46), (-30, 14),
                                                                                              (150, 26)))
    glass = path(windscreen, gradient("#bfeaff55", "#e9faff44"))
    return (path(outline, model.paint.silk, model.paint.line, 2.5),
            path(tapered("M-150 296Q0 274 150 296", 9), WHITE, opacity=0.55),
            clipped(windscreen, _interior(model), glass, glints), bright(windscreen, 7, model.metal))


def _mirror(model):
    x, y = MIRROR
    return (bright(f"M204 {y + 44}Q{x} {y + 44} {x} {y}", 7, model.metal),
            oval(x, y, 27, 21, model.wing_paint.ball), bright(arc(x, y, 27, ry=21), 4.5, model.metal))


def _bonnet(model):
    paint = model.paint
    nose = f"M-150 {NOSE_Y + 26}Q0 {NOSE_Y - 56} 150 {NOSE_Y + 26}"
    shading = (path(nose + "V740H-150Z", gradient(alpha(paint.dark, 0.25), alpha(paint.dark, 0.8))),
               path(tapered(nose, 8), WHITE, opacity=0.6), glow(-50, 486, 120, WHITE, 0.4, 28))
    top = f"M-230 430H230V{NOSE_Y + 26}H150Q0 {NOSE_Y - 56}-150 {NOSE_Y + 26}H-230Z"
    return (path(BONNET, paint.silk), clipped(BONNET, clipped(top, mirrored(_right(model.pattern(model.accent)))),
                                              shading),
            stroke(BONNET, paint.line, 2.5), bright(f"M0 {SCUTTLE_Y}V{NOSE_Y}", 5, model.metal))


def _right(shapes):
    return clipped("M0 0H400V1024H0Z", shapes)


def _wing(model):
    paint = model.wing_paint
    rounding = gradient("#ffffff70", (0.45, "#ffffff00"), (0.7, alpha(paint.dark, 0)), alpha(paint.dark, 0.75),
                        radial=True, focus=(0.5, 0.16))
    return (stroke(model.wing, INK, 12, 0.14), path(model.wing, gradient(paint.light, (0.5, paint.light), paint.dark)),
            clipped(model.wing, model.pattern(model.accent), box(40, 470, 330, 330, 0, rounding),
                    path(tapered("M140 580Q196 520 266 566", 9), WHITE, opacity=0.65)),
            bright(model.wing, 3.5, model.metal), at(*LAMP, model.lamp(model.lamp_outline, model.metal)),
            gem(LAMP[0] + 4, 688, 10, SAFFRON, model.metal))


def _number_plate(model):
    plate = "M-50-21H50Q62-21 62-9V9Q62 21 50 21H-50Q-62 21-62 9V-9Q-62-21-50-21Z"
    return at(0, BUMPER_Y + 16, path(plate, IVORY.fill), bright(plate, 5, model.metal), heart(0, 1, 16),
              mirrored(heart(33, 1, 10, model.accent)))


def car(model):
    return (shadow(0, GROUND - 8, 370, 36, 0.8), box(-200, 700, 400, 66, 24, RUBBER.dark),
            mirrored(_tyre(), _mirror(model)), _cabin(model), path(FLANKS, model.paint.silk, model.paint.line, 2.5),
            _bonnet(model), mirrored(_wing(model)), at(0, GRILLE_Y, model.grille(model.metal, model.accent)),
            at(0, BUMPER_Y, model.bumper(model.metal)), _number_plate(model))

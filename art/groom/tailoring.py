"""The parts from which the groom's coats are made up: bodies, sleeves, collars, sashes and stoles."""
from art.faces.strokes import symmetric
from art.groom import body
from art.groom.cloth import Fabric, cloth, gold_thread, shade_under
from art.kit import (GOLD, INK, WHITE, at, border, brooch, clipped, dot, fringe, glow, mirrored, paisley, polygon,
                     stroke, strung)

# From the pit of the throat, over the shoulder and down to the waist.
_TO_WAIST = "M0 94C10 94 20 88 24 80C44 93 66 98 86 107C84 140 80 170 77 195C73 235 66 270 66 305"
_CHEST_FOLDS = ("M-74 196Q-62 226-44 240", "M74 200Q62 232 46 244", "M-66 284Q-52 296-34 296", "M66 290Q52 302 36 300")

HANGING_SLEEVE = ("M-84 106C-100 110-108 126-110 150C-113 190-119 230-121 268C-123 305-120 350-117 388Q-100 394-83 389"
                  "C-82 350-79 310-80 275C-79 240-75 205-73 178C-71 150-74 122-84 106Z")
BENT_SLEEVE = ("M84 106C100 108 111 122 119 144C133 180 157 222 171 254C176 266 173 277 166 286C151 306 132 328 114 349"
               "Q99 341 89 326C101 306 115 284 127 266C112 242 90 210 74 182C70 150 74 122 84 106Z")
SHORT_SLEEVES = (
    "M-84 106C-100 110-108 126-111 150L-120 234Q-98 244-75 238L-73 178C-71 150-74 122-84 106Z",
    "M84 106C100 108 111 122 119 144L153 214Q134 234 108 240L74 182C70 150 74 122 84 106Z")


def coat_outline(hem, width):
    """A coat that ends at the height `hem`, reaching `width` to either side there."""
    drop = hem - 305
    return symmetric(f"{_TO_WAIST}C66 {305 + drop * 0.2} {width - 5} {305 + drop * 0.5} {width} {hem - 8}"
                     f"C{width * 0.7} {hem + 2} {width * 0.3} {hem + 4} 0 {hem + 4}")


def hem_line(hem, width, rise):
    """A curve that follows a coat's hem, `rise` above it."""
    return f"M{-width - 12} {hem - rise - 11}Q0 {hem - rise + 19} {width + 12} {hem - rise - 11}"


def coat(outline, fabric, *trim, hem=0):
    """The body of a coat; given its `hem`, the skirt hangs in folds."""
    skirt = hem and [f"M{x * 0.7} {y}Q{x * 0.9} {(y + hem) / 2} {x} {hem}"
                     for x, y in ((-62, 340), (-34, 400), (36, 380), (64, 350))]
    light = glow(-26, 160, 52, WHITE, 0.2, ry=80), glow(0, 92, 44, INK, 0.25, ry=22)
    return cloth(outline, fabric, light, trim, folds=[*_CHEST_FOLDS, *(skirt or ())])


def sleeves(fabric, cuff, motif="flowers", depth=24):
    """Both arms, with the hands."""
    def band(width):
        return (border("M-30 0Q0 7 30 0", width, cuff, motif),
                strung(f"M-28 {-width / 2 - 4}Q0 {3 - width / 2} 28 {-width / 2 - 4}", dot(0, 0, 1.4, GOLD), gap=5))

    wristband = at(0, -depth / 2, band(depth))
    hanging = cloth(HANGING_SLEEVE, fabric, at(*body.HANGING_WRIST, wristband), roundness=18, fold_width=4,
                    folds=("M-80 262Q-94 272-112 266", "M-80 278Q-92 290-108 290", "M-78 180Q-92 204-96 240"))
    bent = cloth(BENT_SLEEVE, fabric, at(*body.HIP_WRIST, wristband, turn=body.HIP_WRIST_TURN), roundness=18,
                 fold_width=4, folds=("M126 266Q142 258 158 262", "M126 264Q132 248 144 240",
                                      "M124 270Q138 276 148 288", "M78 180Q100 192 116 220"))
    return body.hands(), hanging, bent


def short_sleeves(fabric, edge):
    hems = "M-124 227Q-98 238-70 231", "M154 205Q132 227 100 234"
    bangle = at(*body.HANGING_WRIST, gold_thread("M-13 1Q0 6 13 1", 5))
    wrists = [clipped(arm, at(*wrist, glow(0, 0, 18, body.SKIN.base, 1) * 3))
              for arm, wrist in zip(body.BARE_ARMS, (body.HANGING_WRIST, body.HIP_WRIST))]
    return (body.hands(), [body.flesh(arm) for arm in body.BARE_ARMS], wrists, bangle,
            at(*body.HIP_WRIST, stroke("M-12 1Q0 5 12 1", edge.dark, 6), gold_thread("M-12 1Q0 5 12 1"),
               turn=body.HIP_WRIST_TURN),
            [cloth(sleeve, fabric, stroke(hem, GOLD, 9), stroke(hem, edge.dark, 3), roundness=18)
             for sleeve, hem in zip(SHORT_SLEEVES, hems)])


def band_collar(tone):
    """The short standing collar."""
    half = "M21 68C17 76 10 79 4 80Q1 81 1 85V98C12 97 23 92 27 84Z"
    return mirrored(cloth(half, Fabric(tone), strung("M6 89Q17 87 23 78", dot(0, 0, 1.6, GOLD), 4), roundness=5),
                    gold_thread(half, 1.3))


def shirt_collar(tone):
    return mirrored(cloth("M21 70Q14 88 0 97L20 113Q31 98 30 83Z", Fabric(tone), roundness=6))


def pocket_square(x, y, tone):
    points = polygon(((-12, 0), (-9, -13), (-3, -6), (2, -18), (7, -7), (11, -12), (13, 0)), tone.fill, tone.line, 1)
    return at(x, y, points, gold_thread("M-15 0H15", 3), turn=-4)


def waist_sash(fabric, stone, tails=True):
    band = "M-68 290Q0 304 68 290L70 324Q0 342-70 324Z"
    ends = (("M-30 320L-4 322C-2 380 2 430 4 474L-34 482C-36 430-34 370-30 320Z", "M-33 482L4 474"),
            ("M-44 318L-18 322C-22 370-26 410-28 446L-66 440C-60 400-52 360-44 318Z", "M-65 440L-28 446"))
    hanging = [(fringe(edge, 11), cloth(end, fabric, at(0, -12, border(edge, 20, fabric.tone, "diamonds")),
                                        folds=("M-18 330Q-16 400-14 456", "M-34 326Q-40 380-48 424"), roundness=8))
               for end, edge in ends]
    wrinkles = "M-66 302Q0 320 66 300", "M-66 314Q0 330 66 312"
    return (tails and hanging, cloth(band, fabric, gold_thread(band, 4), folds=wrinkles, fold_width=3, roundness=10),
            brooch(-26 if tails else 0, 316, 17, stone, fabric.tone))


SHOULDER_STOLE = ("M-44 90C-56 88-80 96-90 108C-90 200-74 300-76 400C-78 470-90 530-96 590L-34 600"
                  "C-34 520-34 450-36 390C-38 290-52 190-44 90Z")


def shoulder_stole(fabric, edge):
    """Hangs in pleats from one shoulder to below the knee."""
    end = "M-104 589L-30 601"
    trim = (at(0, -16, border(end, 30, edge, "flowers")), paisley(-63, 534, 22, edge), gold_thread(SHOULDER_STOLE, 8))
    pleats = "M-60 100C-64 220-46 330-52 500", "M-76 104C-76 220-60 340-70 500"
    return fringe("M-95 590L-35 600", 14), cloth(SHOULDER_STOLE, fabric, trim, folds=pleats, roundness=10)


def neck_stole(fabric, edge, length):
    """Lies round the neck and hangs down both sides."""
    side = f"M26 80L60 97C66 180 62 300 70 {length - 4}L32 {length}C30 300 36 180 26 80Z"
    end = f"M24 {length + 1}L78 {length - 5}"
    trim = at(0, -14, border(end, 26, edge, "paisleys")), stroke(side, edge.dark, 10), gold_thread(side, 4)
    return mirrored(fringe(f"M33 {length}L69 {length - 4}", 12),
                    cloth(side, fabric, trim, folds=[f"M44 96C50 180 46 300 51 {length - 30}"], roundness=8))


def cross_sash(fabric):
    """From one shoulder to the other hip."""
    sash = "M-78 102L-48 91C-24 170 26 250 68 284L66 322C10 286-52 196-78 102Z"
    return (clipped(coat_outline(400, 74), shade_under(sash, 3)),
            cloth(sash, fabric, gold_thread(sash, 7), folds=["M-62 102C-36 190 20 268 66 302"], roundness=8))


def opening(hem):
    """The line down which a coat closes."""
    return stroke(f"M0 98V{hem + 6}", INK, 1.2, 0.5)

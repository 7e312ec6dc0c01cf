"""The ten sets of curtains. Their top and sides are tucked behind the eave and the posts."""
from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, GOLD, HEART, IVORY, MAGENTA, MIDNIGHT, PEACOCK, PINK, RUBY,
                     SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC, WHITE, Tone, at, bell, border, box, brooch, clipped,
                     dot, drop_gem, faded, flipped, fringe, gem, gold_star, heart, join, mirrored, paisley, path,
                     pattern, peacock_feather, pearl, pearls, piping, rose, rosette, spread, sprig, star, stroke,
                     strung, tapered, tassel)
from art.palanquin.measures import EAVE_BOTTOM, POST_X, RAIL_Y
from art.procession.trimmings import bow, bunting, swag

TOP = EAVE_BOTTOM - 6
HEIGHT = RAIL_Y - TOP + 4
OPENING = box(-POST_X, 0, 2 * POST_X, HEIGHT, 0, WHITE)
TIE_X = 150

SPRIGS = pattern(44, 52, sprig(0, 0, 11), stagger=True)
TIE_DYE = pattern(34, 34, dot(0, 0, 2.2, TURMERIC.light), rosette(6, dot(0, -6, 1.7, WHITE)), stagger=True)
STARS = pattern(46, 46, star(0, 0, 7, GOLD), dot(23, 0, 1.6, WHITE), stagger=True)
HEARTS = pattern(40, 40, at(0, 0, path(HEART, WHITE), scale=0.13), stagger=True)


def _fall(share, top_x, tie_y):
    """A line down a tied drape: its free edge at `share` 0, the post at 1."""
    top, tie, foot = (x + (POST_X - x) * share for x in (top_x, TIE_X, TIE_X - 26))
    return (f"M{top} 0C{top} {tie_y * 0.55} {tie - 56 * (1 - share)} {tie_y - 12} {tie} {tie_y}"
            f"Q{foot} {tie_y + 30} {foot} {HEIGHT}")


def _folds(lines, tone):
    return [path(tapered(line, 10), tone.pale if i % 2 else tone.dark, opacity=0.5) for i, line in enumerate(lines)]


def drape(tone, print_=None, top_x=4, tie_y=180, edging=piping):
    """The right-hand curtain, swept from `top_x` to a tie at the post. `edging` draws along its free edge."""
    edge = _fall(0, top_x, tie_y)
    cloth = f"{edge}H{POST_X}V0Z"
    folds = _folds((_fall(share, top_x, tie_y) for share in spread(0.1, 0.92, 9)), tone)
    return join(path(cloth, tone.silk), folds, print_ and path(cloth, print_), edging(edge))


def _tie(y, knot):
    return piping(f"M{TIE_X - 2} {y}Q{TIE_X + 24} {y + 10} {POST_X} {y - 4}", 10), at(TIE_X + 8, y + 2, knot)


def _panel(left, right, length, tone, print_=None):
    """Cloth that hangs straight, down to a pointed hem."""
    middle = (left + right) / 2
    hem = f"M{left} {length - 24}L{middle} {length}L{right} {length - 24}"
    cloth = f"{hem}V0H{left}Z"
    return join(tassel(middle, length - 4, 32, tone), path(cloth, tone.silk, tone.line, 1.2),
                print_ and path(cloth, print_), piping(hem, 5))


def _valance(count, drop, tone, print_=None):
    knots = spread(-POST_X, POST_X, count + 1)
    return [swag(left, right, 0, drop, tone, print_) for left, right in zip(knots, knots[1:])]


def _frill(tone):
    def edging(d):
        return stroke(d, tone.dark, 3), strung(d, dot(0, 3, 9, tone.ball, tone.dark, 1), gap=13), pearls(d, 3)

    return edging


def velvet():
    return (mirrored(drape(RUBY, SPRIGS), _tie(180, tassel(0, -8, 66, TURMERIC))), _valance(3, 62, TURMERIC),
            mirrored(tassel(68, 0, 66, RUBY)))


def crossed_muslin():
    spots = pattern(24, 24, dot(0, 0, 2.2, GOLD), stagger=True)
    veil = faded(0.96, drape(Tone(WHITE, BLOSSOM.light), spots, -90, 200, _frill(PINK)))
    return mirrored(veil, _tie(200, rose(0, 0, 22, PINK)))


def peacock_silk():
    outer = drape(SAPPHIRE, None, 70, 130, lambda d: border(d, 18, EMERALD, "flowers"))
    feathers = [peacock_feather(0, 4, 92, turn) for turn in (-52, -20, 10)]
    return mirrored(drape(PEACOCK, SPRIGS, 0, 215), outer, _tie(215, join(feathers, gem(0, 0, 10, SAPPHIRE))))


def beads():
    def string(x, tone):
        length = 70 + (abs(x) / POST_X) ** 1.5 * 215
        line = f"M{x} 0V{length}"
        return (strung(line, [pearl(0, 0, 7.5, tone), pearl(0, 0, 5, BRASS), pearl(0, 0, 6)], gap=12, follow=False),
                drop_gem(x, length + 18, 15, tone))

    tones = (MAGENTA, SKY, TURMERIC)
    return mirrored(string(x, tones[i % 3]) for i, x in enumerate(spread(0, 180, 10))), _valance(5, 36, MAGENTA)


def tie_dye():
    side = drape(SAFFRON, TIE_DYE, 30, 150, lambda d: border(d, 22, RUBY, "mirrors"))
    return mirrored(side, _tie(150, bell(0, 0, 46))), bunting(f"M{-POST_X} 6H{POST_X}", 50, (EMERALD, RUBY, TURMERIC))


def ruched_blind():
    def column(left, right, tiers):
        loops = [swag(left, right, y, 50, AMETHYST) for y in range(26 * tiers, -30, -26)]
        return fringe(f"M{left} {26 * tiers}Q{(left + right) / 2} {26 * tiers + 100} {right} {26 * tiers}", 14), loops

    cords = (pearls(f"M{x} 0V{length}", 4.5) + bow(x, length, 22, PINK) for x, length in ((44, 82), (124, 182)))
    return mirrored(column(124, POST_X, 7), column(44, 124, 3)), column(-44, 44, 1), mirrored(cords)


def starry_night():
    charms = (pearls(f"M{x} 0V{length}", 2.5, BRASS) + gold_star(x, length + 10, 17)
              for x, length in ((0, 120), (46, 84)))
    side = drape(MIDNIGHT, STARS, 50, 200, lambda d: border(d, 14, SKY, "gems"))
    return mirrored(charms, side, _tie(200, gold_star(0, 0, 24))), _valance(2, 58, SAPPHIRE, STARS), gem(0, 16, 11, SKY)


def rainbow_streamers():
    lengths = (74, 104, 142, 190, 240)
    tones = (SCARLET, SAFFRON, TURMERIC, EMERALD, SAPPHIRE)
    return mirrored(_panel(42 * i - 21, 42 * i + 21, length, tone, TIE_DYE)
                    for i, (length, tone) in enumerate(zip(lengths, tones)))


def frills_and_bows():
    tiers = (drape(tone, print_, top_x, tie_y, _frill(IVORY))
             for tone, print_, top_x, tie_y in ((BLOSSOM, None, 0, 220), (PINK, HEARTS, 44, 160)))
    return mirrored(tiers, _tie(160, bow(0, 0, 40, RUBY))), pearls("M0 0V76", 3.5), heart(0, 92, 22), bow(0, 26, 36)


def swept_brocade():
    brocade = pattern(56, 62, paisley(0, 0, 14, SCARLET, 20), stagger=True)
    sweep = drape(EMERALD, brocade, -150, 190, lambda d: border(d, 26, SCARLET, "temple"))
    return (flipped(drape(TURMERIC, TIE_DYE, 60, 190)), sweep,
            mirrored(_tie(190, tassel(0, 8, 62, SCARLET) + brooch(0, 0, 22))))


CURTAINS = (velvet, crossed_muslin, peacock_silk, beads, tie_dye, ruched_blind, starry_night, rainbow_streamers,
            frills_and_bows, swept_brocade)


def hung(curtain):
    return at(0, TOP, clipped(OPENING, curtain()))

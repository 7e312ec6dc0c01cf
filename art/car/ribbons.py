"""Ribbons and drapes: one set for each of the `MODELS`, in the same order."""
from art.car.measures import BUMPER_Y, MIRROR, NOSE_Y
from art.kit import (AMETHYST, EMERALD, IVORY, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON, SCARLET, SILVER, SKY, TURMERIC,
                     WHITE, arc, at, bell, border, brooch, dot, fringe, gem, gold_star, heart, join, mirrored, path,
                     pattern, peacock_feather, pearls, piping, rosette, sag, scalloped, spread, sprig, stroke, strung,
                     tapered, tassel)
from art.procession.trimmings import bow, bunting, daisy, ribbon, swag

BROW_Y, BROW_REACH = 314, 164  # The top of the windscreen.
BUMPER_KNOTS = (70, 176, 282)
DOWN_THE_BONNET = f"M206 452Q150 {NOSE_Y - 16} 0 {NOSE_Y - 4}"
DOWN_THE_PILLAR = f"M{BROW_REACH} {BROW_Y}Q198 370 204 452"
SPOTS = pattern(18, 18, dot(0, 0, 2, WHITE), stagger=True)
SPRIGS = pattern(30, 30, sprig(0, 0, 7), stagger=True)


def _bonnet_knot(knot):
    """Covers the place above the grille where the ribbons meet."""
    return at(0, NOSE_Y - 4, knot)


def _swags(knots, y, drop, tone, knot, print_=None):
    return [swag(a, b, y, drop, tone, print_) for a, b in zip(knots, knots[1:])], [at(x, y, knot) for x in knots]


def _streamers(*tones):
    """Ribbons that flutter from the wing mirror."""
    curls = ("M0 0C50-40 60 20 116-26", "M0 0C44-6 60 60 120 26", "M0 0C30 30 50 100 108 82")
    return at(*MIRROR, (path(tapered(curl, 19), tone.fill, tone.line, 1.3) for curl, tone in zip(curls, tones)))


def _side_curtain(tone, print_=None):
    """Silk gathered from the top of the windscreen to the mirror, and falling behind the wing."""
    hem = f"M0 {BROW_Y - 14}C30 370 130 372 204 446"
    cloth = f"{hem}C206 350 186 {BROW_Y - 24} 110 {BROW_Y - 20}Z"
    folds = (path(tapered(f"M{x} {BROW_Y - 12}Q{x + 50} {380 - x / 4} 202 440", 7), colour, opacity=0.55)
             for x, colour in zip(spread(24, 136, 5), (tone.dark, tone.pale) * 3))
    return join(path(cloth, tone.fill, tone.line, 1.5), folds, print_ and path(cloth, print_), fringe(hem, 13),
                piping(hem, 4.5))


def _pleated(r, tone, second):
    tails = mirrored(path("M0 0L26 56L14 52L8 64L-8 8Z", second.fill, second.line, 1.5))
    return at(0, 0, tails, path(scalloped(arc(0, 0, 28), 14, 4), tone.ball, tone.line, 1.5),
              rosette(14, stroke("M0-12V-27", tone.dark, 1.4)), gem(0, 0, 10, second), scale=r / 32)


def red_satin():
    return mirrored(ribbon(DOWN_THE_PILLAR, 16, RUBY), ribbon(DOWN_THE_BONNET, 20, RUBY),
                    _swags((0, BROW_REACH), BROW_Y, 44, RUBY, gem(0, 0, 9)), bow(210, 452, 54),
                    _swags(BUMPER_KNOTS, BUMPER_Y, 48, RUBY, bow(0, 0, 28, RUBY))), _bonnet_knot(bow(0, 0, 30))


def lace_and_hearts():
    charms = (pearls(f"M{x} {BUMPER_Y}v30", 3) + heart(x, BUMPER_Y + 42, 15) for x in BUMPER_KNOTS)
    return (mirrored(_side_curtain(IVORY), pearls(DOWN_THE_BONNET, 7), _streamers(RUBY, IVORY, RUBY),
                     bow(208, 448, 44, RUBY), charms, _swags(BUMPER_KNOTS, BUMPER_Y, 44, IVORY, heart(0, 0, 16))),
            pearls(f"M0 {BROW_Y}v44", 3.5), heart(0, BROW_Y + 56, 19))


def peacock_sashes():
    plumes = (peacock_feather(212, 456, 136, turn) for turn in (22, 78, 50))
    knot = tassel(0, -4, 64, EMERALD) + gem(0, 0, 11)
    return mirrored(border(DOWN_THE_BONNET, 24, MAGENTA, "gems"), plumes, brooch(212, 454, 27, MAGENTA),
                    _swags(spread(0, BROW_REACH, 3), BROW_Y + 4, 40, MAGENTA, tassel(0, -6, 54, EMERALD)),
                    _swags(BUMPER_KNOTS[::2], BUMPER_Y, 58, MAGENTA, knot, SPRIGS)), _bonnet_knot(brooch(0, 0, 22))


def fair_flags():
    tones = (RUBY, PEACOCK, AMETHYST, EMERALD)
    return (bunting(sag((-180, BROW_Y - 6), (180, BROW_Y - 6), 22), 40, tones),
            mirrored(ribbon(DOWN_THE_BONNET, 17, PEACOCK), _streamers(RUBY, PEACOCK, AMETHYST),
                     at(*MIRROR, _pleated(34, RUBY, PEACOCK)),
                     bunting(sag((84, BUMPER_Y), (272, BUMPER_Y - 6), 12), 42, tones)),
            _bonnet_knot(_pleated(22, RUBY, PEACOCK)))


def pearl_ropes():
    ropes = (pearls(sag((a, BUMPER_Y), (b, BUMPER_Y), drop), 5.5)
             for a, b in zip(BUMPER_KNOTS, BUMPER_KNOTS[1:]) for drop in (26, 48))
    return (mirrored(_side_curtain(PEACOCK), ribbon(DOWN_THE_BONNET, 17, PEACOCK),
                     tassel(MIRROR[0] + 24, 436, 70, PEACOCK), bow(208, 450, 42, PEACOCK), ropes,
                     (bow(x, BUMPER_Y, 28, PEACOCK) for x in BUMPER_KNOTS)),
            brooch(0, BROW_Y, 22, MAGENTA, IVORY), _bonnet_knot(brooch(0, 0, 20, MAGENTA, IVORY)))


def shooting_stars():
    charms = (pearls(f"M{x} {BROW_Y}v{drop}", 2.5) + gold_star(x, BROW_Y + drop + 8, 15)
              for x, drop in ((0, 56), (82, 40)))
    return mirrored(charms, _swags(spread(0, BROW_REACH, 3), BROW_Y, 30, SILVER, gem(0, 0, 7, SKY)),
                    ribbon(DOWN_THE_BONNET, 18, SILVER), _streamers(TURMERIC, SILVER, TURMERIC), gold_star(*MIRROR, 36),
                    _swags(BUMPER_KNOTS, BUMPER_Y, 46, SILVER, gold_star(0, 0, 22))), _bonnet_knot(gold_star(0, 0, 24))


def spotted_bows():
    sash = ribbon(DOWN_THE_BONNET, 26, SAFFRON), stroke(DOWN_THE_BONNET, WHITE, 7, dash=(0, 16))
    return (mirrored(_swags((0, BROW_REACH), BROW_Y, 50, SAFFRON, daisy(0, 0, 18), SPOTS), sash,
                     bow(222, 446, 66, SAFFRON, -18), daisy(222, 446, 19),
                     _swags(BUMPER_KNOTS[::2], BUMPER_Y, 56, SAFFRON, bow(0, 0, 36, TURMERIC), SPOTS)),
            _bonnet_knot(daisy(0, 0, 24)))


def rainbow_ribbons():
    tones = (PINK, TURMERIC, SKY)

    def loops(left, right, y):
        return [ribbon(sag((left, y), (right, y), 16 + 14 * i), 12, tone) for i, tone in enumerate(tones)]

    return mirrored(loops(0, BROW_REACH, BROW_Y), (at(x, BROW_Y, _pleated(20, PINK, SKY)) for x in (0, BROW_REACH)),
                    (at(0, -11 * i, ribbon(DOWN_THE_BONNET, 12, tone)) for i, tone in enumerate(tones)),
                    _streamers(*tones), at(206, 448, _pleated(36, TURMERIC, PINK)), loops(70, 282, BUMPER_Y),
                    (at(x, BUMPER_Y, _pleated(24, PINK, SKY)) for x in BUMPER_KNOTS[::2]),
                    _bonnet_knot(at(0, -10, _pleated(26, PINK, SKY))))


def brocade_and_bells():
    hem = f"M84 {BUMPER_Y}Q180 {BUMPER_Y + 8} 278 {BUMPER_Y - 4}"
    return (mirrored(_side_curtain(EMERALD, SPRIGS), border(DOWN_THE_BONNET, 26, EMERALD, "mirrors"),
                     bell(MIRROR[0] + 22, 438, 56), brooch(206, 450, 25),
                     strung(hem, [bell(0, 10, 40), tassel(0, 4, 50, SCARLET)], 7, follow=False),
                     border(hem, 28, EMERALD, "flowers")), bell(0, BROW_Y, 44), brooch(0, BROW_Y - 4, 18),
            _bonnet_knot(brooch(0, 0, 22)))


RIBBONS = (red_satin, lace_and_hearts, peacock_sashes, fair_flags, pearl_ropes, shooting_stars, spotted_bows,
           rainbow_ribbons, brocade_and_bells)

"""Patterns for the right half of a car, clipped to its wing and bonnet. Each takes the car's accent tone."""
from art.kit import (GOLD, HEART, IVORY, SKY, TURMERIC, WHITE, at, blossom, border, box, dot, lace_mandala, paisley,
                     path, pattern, scalloped, star, stroke, vine)
from art.procession.trimmings import RAINBOW


def _all_over(*tile, **layout):
    return box(0, 260, 330, 500, 0, pattern(*tile, **layout))


def little_hearts(accent):
    return _all_over(46, 46, at(0, 0, path(HEART, accent.pale), scale=0.15), stagger=True)


def henna(_):
    return lace_mandala(196, 612, 112, GOLD, 16, 0.9), lace_mandala(0, 448, 124, GOLD, 16, 0.9)


def plumage(accent):
    return _all_over(40, 34, stroke("M-20-8Q0 26 20-8", GOLD, 1.8), dot(0, -3, 4, accent.light), stagger=True)


def sunbeams(accent):
    return [at(0, 700, path("M0 0L-20-420H20Z", accent.pale, opacity=0.75), turn=turn) for turn in range(0, 100, 12)]


def water(accent):
    waves = ((640, SKY.pale), (668, accent.light), (696, accent.dark))
    return ([path(scalloped(f"M0 {y}H336", 7, -12) + "V760H0Z", paint, WHITE, 3) for y, paint in waves],
            vine("M20 540Q130 530 176 460", 22, flower=blossom(0, 0, 12)))


def night_sky(_):
    return _all_over(58, 50, star(0, 0, 8, TURMERIC.light), dot(26, 3, 1.8, WHITE), stagger=True)


def daisies(_):
    return _all_over(62, 58, blossom(0, 0, 12, IVORY, 8), stagger=True, turn=15)


def rainbow(_):
    return [dot(150, 760, 236 - 15 * i, "none", tone.light, 15.5) for i, tone in enumerate(RAINBOW)]


def paisleys(accent):
    return _all_over(64, 66, paisley(0, 0, 16, accent, 30), stagger=True), border("M110 690H330", 26, accent, "temple")

"""The sunny courtyard in which the palanquin waits."""
from art.kit import (BLOSSOM, CORAL, CREAM, PEACOCK, TURMERIC, Tone, at, blossom, box, carpet, faded, glow, gradient,
                     lace_mandala, mirrored, oval, sag)
from art.kit.creatures import cloud
from art.procession.scenery import arcade, dome, paving, shrub, sky, tower
from art.procession.trimmings import bunting

SANDSTONE = Tone("#fde3cb", "#e9b398")
DISTANT = Tone("#f6e6ea", "#dcc6dc")
SHADE = gradient("#c98f92", "#e7b7a2")
WALL_TOP, WALL_FOOT = 440, 650


def _buildings():
    skyline = mirrored(tower(226, 330, WALL_TOP, 62, DISTANT, DISTANT.dark), dome(120, WALL_TOP - 20, 70, DISTANT))
    treetops = mirrored(shrub(270, WALL_TOP - 14, 74, blossom(0, 0, 5, BLOSSOM)))
    return (skyline, faded(0.8, treetops), arcade(-384, 384, WALL_TOP, WALL_FOOT, 8, SANDSTONE, SHADE),
            mirrored(tower(348, 300, WALL_FOOT, 104, SANDSTONE, SHADE)))


def _floor():
    rangoli = (oval(0, 0, 376, 376, "#fff3df", "#e9b398", 5), lace_mandala(0, 0, 368, "#e79c8c", 24, 0.7))
    return (box(-384, WALL_FOOT, 768, 1024 - WALL_FOOT, 0, gradient("#ecc4a4", (0.3, "#fae2c0"), (0.9, "#efc39c"))),
            paving(WALL_FOOT, 300, "#e2b28e", 64), box(-384, WALL_FOOT - 8, 768, 16, 0, SANDSTONE.fill),
            at(0, 782, rangoli, scale=(1, 0.2)))


def courtyard():
    flags = mirrored(bunting(sag((14, 84), (400, 112), 34), 30, (CORAL, TURMERIC, PEACOCK, BLOSSOM)))
    return (sky(WALL_FOOT, "#79c8ee", "#c4ebf6", "#fff4dc", "#ffe9c8"), glow(0, 330, 330, CREAM, 0.8),
            cloud(-220, 226, 74), cloud(236, 206, 58), cloud(60, 176, 40, opacity=0.5), faded(0.75, flags),
            cloud(-170, -40, 62, opacity=0.6), cloud(200, -250, 80, opacity=0.6),
            _buildings(), _floor(), at(-384, 0, carpet(CORAL)))

"""The palace drive at sunset."""
from art.kit import (BLOSSOM, CREAM, GOLD_LIGHT, HEADROOM, PINK, Tone, blossom, box, dot, faded, glow, gradient,
                     mirrored, path, petal, sag, scatter, strewn, stroke, strung, twinkles)
from art.kit.creatures import cloud
from art.procession.scenery import arcade, cypress, dome, shrub, sky, tower

MARBLE = Tone("#fbe6e6", "#d5aec8")
LIT_WINDOW = gradient("#f0b486", "#ffe9b0")
NEAR_ROAD = "#c897a6"
HORIZON = 530
ROAD = f"M-150 {HORIZON}Q-250 640-384 700V1024H384V700Q250 640 150 {HORIZON}Z"


def _palace():
    return (mirrored(dome(246, 396, 44, MARBLE)), arcade(-384, 384, 400, HORIZON, 10, MARBLE, LIT_WINDOW),
            mirrored(tower(340, 290, HORIZON, 62, MARBLE, LIT_WINDOW)))


def _garden():
    flower = blossom(0, 0, 5, BLOSSOM)
    hedges = (shrub(x, y, r, flower) for x, y, r in ((236, 532, 34), (290, 566, 42), (362, 612, 54)))
    return (box(-384, HORIZON, 768, 200, 0, gradient("#b5d698", "#74b584")), stroke(ROAD, CREAM, 16),
            box(-384, 1000, 768, 24 + HEADROOM, 0, NEAR_ROAD),
            path(ROAD, gradient("#f7d9c0", (0.4, "#e9bcae"), (0.92, NEAR_ROAD))),
            mirrored(cypress(304, 548, 128), hedges))


def _fairy_lights():
    wire = sag((0, 92), (390, 110), 42)
    bulb = glow(0, 7, 17, GOLD_LIGHT, 0.8) + dot(0, 7, 5, "#fff8d8")
    return mirrored(stroke(wire, "#fff0d0", 1.5, 0.7), strung(wire, bulb, 12, follow=False))


def drive():
    petals = strewn(-370, 730, 740, 590, 80, [petal(0, 0, 8, PINK), petal(0, 0, 8, BLOSSOM)], seed=2)
    return (sky(HORIZON + 2, "#7f78d2", "#e5a6d4", "#ffd2b8", "#ffe9b8"), glow(0, 330, 330, "#fff1cf", 0.7),
            twinkles(scatter(-370, 30, 740, 190, 16, seed=5), 7),
            twinkles(scatter(-370, -HEADROOM, 740, HEADROOM, 26, seed=6), 8),
            cloud(-236, 250, 70, opacity=0.5), cloud(250, 228, 56, opacity=0.5),
            _fairy_lights(), faded(0.8, _palace()), _garden(), faded(0.6, petals))

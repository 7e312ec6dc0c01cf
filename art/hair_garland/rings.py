"""The rings of flowers. They lie behind the bun, about the origin, and reach 138 from it."""
from art.kit import (AMETHYST, BLOSSOM, EMERALD, IVORY, LIME, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE, SCARLET,
                     SKY, TURMERIC, WHITE, arc, at, blossom, drop_gem, gem, gold_star, gradient, heart, jasmine, leaf,
                     lotus, mango_leaf, marigold, mirrored, oval, path, peacock_feather, pearl, pearls, piping, rose,
                     rosette)
from art.kit.creatures import butterfly


def frangipani(x, y, r, tone=IVORY):
    """Five overlapping petals with a golden throat."""
    petal = path("M0 0C-22-10-26-40-6-50C16-54 24-24 0 0Z",
                 gradient(tone.light, (0.45, tone.light), TURMERIC.light, SAFFRON.light),
                 tone.dark, 2)
    return at(x, y, rosette(5, petal), scale=r / 50)


def _round(count, *shapes, between=False):
    return rosette(count, shapes, turn=180 / count * between)


def jasmines():
    bud = oval(0, -116, 6, 14, gradient(WHITE, "#f0e6c0"), "#c9b98f", 1)
    return (_round(48, bud), _round(24, jasmine(0, -106, 15)), _round(24, jasmine(0, -86, 13), between=True),
            _round(8, at(0, -100, mirrored(leaf(0, 0, 28, 90))), rose(0, -100, 17)))


def roses():
    return (_round(11, leaf(0, -100, 38, -22), leaf(0, -100, 38, 22), between=True), _round(11, rose(0, -99, 28)),
            _round(11, jasmine(0, -112, 11), pearl(0, -84, 6), between=True))


def marigolds():
    return (_round(20, mango_leaf(0, -92, 46, 0), between=True), _round(20, marigold(0, -109, 18)),
            _round(20, marigold(0, -87, 15, TURMERIC), between=True))


def lotuses():
    return (_round(16, leaf(-18, -82, 40, 80)), _round(8, drop_gem(0, -116, 14, PEACOCK), between=True),
            _round(8, lotus(0, -103, 46)), pearls(arc(0, 0, 81), 5))


def temple_gold():
    return (piping(arc(0, 0, 90), 28), _round(18, drop_gem(0, -117, 19, RUBY)),
            _round(18, pearl(0, -112, 6), between=True),
            _round(18, gem(0, -90, 7, EMERALD)), _round(18, pearl(0, -90, 4.5), between=True))


def daisies():
    return (_round(14, leaf(0, -92, 44, 35, LIME)), _round(7, blossom(0, -102, 31, AMETHYST, 12)),
            _round(7, blossom(0, -94, 22, SKY, 10), blossom(0, -123, 11, BLOSSOM), between=True))


def feathers():
    return (_round(18, peacock_feather(-46, -56, 100, 36)), piping(arc(0, 0, 82), 12),
            _round(18, gem(0, -83, 5, SAPPHIRE)))


def frangipanis():
    return (_round(12, mango_leaf(0, -84, 56, 24, EMERALD), between=True), _round(6, frangipani(0, -101, 32)),
            _round(6, frangipani(0, -101, 30, PINK), between=True))


def butterflies():
    return (_round(24, leaf(0, -88, 32, 50)), _round(18, blossom(0, -90, 16, BLOSSOM)),
            _round(3, butterfly(0, -108, 29, SKY, TURMERIC)),
            _round(3, butterfly(0, -108, 29, MAGENTA, LIME), between=True))


def hearts_and_pearls():
    loop = pearls("M-29-100C-34-140 34-140 29-100", 4.4)
    return (_round(10, loop, heart(0, -108, 16, SCARLET)), pearls(arc(0, 0, 85), 9.2),
            _round(10, gold_star(0, -106, 11), between=True))


RINGS = (jasmines, roses, marigolds, lotuses, temple_gold, daisies, feathers, frangipanis, butterflies,
         hearts_and_pearls)

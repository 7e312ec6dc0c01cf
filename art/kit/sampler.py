"""Draws the kit's motifs on one sheet: python3 -m art.kit.sampler OUT.png"""
import sys

from art import kit

CELL = 160
COLUMNS = 10
SWAG = kit.sag((-65, -25), (65, -25), 50)


def samples():
    for motif in (kit.marigold, kit.rose, kit.jasmine, kit.blossom, kit.lotus, kit.petal, kit.lily_pad, kit.posy,
                  kit.drop_gem, kit.brooch, kit.heart, kit.sparkle, kit.gold_star, kit.coin, kit.paisley, kit.sprig,
                  kit.mandala, kit.lace_mandala, kit.diya):
        yield motif.__name__, motif(0, 0, 60)
    for motif in (kit.gem, kit.pearl):
        yield motif.__name__, motif(0, 0, 30)
    for standing in (kit.leaf, kit.flame, kit.kalash, kit.peacock_feather):
        yield standing.__name__, standing(0, 62, 130)
    for hanging in (kit.mango_leaf, kit.bell, kit.tassel):
        yield hanging.__name__, hanging(0, -62, 120)
    for trim in (kit.garland, kit.jasmine_string, kit.vine, kit.pearls, kit.piping, kit.fringe):
        yield trim.__name__, trim(SWAG)
    for motif, tone in zip(kit.BORDER_MOTIFS, kit.JEWEL_TONES[1:]):
        yield f"border: {motif}", kit.border(kit.sag((-58, 0), (58, 0), 14), 34, tone, motif)
    yield "hanging_string", kit.hanging_string(0, -60, 75)
    yield "swags", kit.swags(-62, 62, -40, 2, 30, 7, tails=60)
    yield "toran", kit.toran(-64, 64, -25, 11)
    yield "archway", kit.archway(0, -68, 130, 60, kit.SKY.fill)
    yield "pillar", kit.pillar(0, -66, 62, 28)
    yield "lattice", kit.rounded(140, 126, 0, kit.lattice("#ffffff55"))
    yield "round_button", kit.round_button(kit.PINK, kit.icon("play"), r=58)
    yield "pill_button", kit.pill_button(140, 60, kit.LEAF, kit.lettering(0, 10, "Play", 32, kit.WHITE, kit.INK, 2))
    yield "plaque", kit.plaque(140, 60)
    yield "panel", kit.panel(146, 128)
    yield "halo", kit.halo(66)


def main():
    cells = [kit.at((i % COLUMNS + 0.5) * CELL, (i // COLUMNS + 0.5) * CELL, drawing,
                    kit.lettering(0, 78, name, 12, kit.WHITE, font=kit.SLAB_FONT))
             for i, (name, drawing) in enumerate(samples())]
    width, height = COLUMNS * CELL, -(-len(cells) // COLUMNS) * CELL + 10
    sheet = kit.box(0, 0, width, height, 0, "#47607a"), cells
    kit.rasterise(kit.document((width, height), sheet, (width / 2, height / 2)), sys.argv[1])


if __name__ == "__main__":
    main()

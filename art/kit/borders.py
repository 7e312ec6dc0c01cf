"""Trims for cloth, and the makings of a palace: arches, pillars and lattices."""
from art.kit.curves import scalloped, spread, strung
from art.kit.ornaments import DROP, gem, paisley, pearl
from art.kit.palette import CREAM, GILT, GOLD, GOLD_LIGHT, GOLD_LINE, IVORY, PEACOCK, POLISHED, RUBY
from art.kit.svg import at, box, dot, join, mirrored, oval, path, pattern, rosette, star, stroke

# Each is drawn for a band 40 wide, and comes with the gap at which it repeats.
BORDER_MOTIFS = {
    "flowers": (rosette(8, oval(0, -8, 2.8, 5, GILT)) + dot(0, 0, 3.2, CREAM), 31),
    "paisleys": (paisley(0, 0, 15, RUBY, 65), 33),
    "diamonds": (path("M-14 0L0-12L14 0L0 12Z", GILT, GOLD_LINE, 1) + dot(0, 0, 4, RUBY.dark), 28),
    "temple": (path("M-10 13L0-12L10 13Z", GILT) + dot(10, -7, 2.4, CREAM), 20),
    "gems": (gem(0, 0, 8) + pearl(16, 0, 3.6), 32),
    "waves": (stroke("M-16 0Q-8-16 0 0T16 0", GOLD, 3) + dot(-8, 5, 3, CREAM) + dot(8, -5, 3, CREAM), 32),
    "mirrors": (star(0, 0, 13, GOLD, points=12, waist=0.72) + dot(0, 0, 6.5, "#e8f6ff", GOLD_LINE, 1), 29),
}


def piping(d, width=6):
    """A rounded gold cord along a curve."""
    return stroke(d, GOLD_LINE, width) + stroke(d, GOLD, width * 0.72) + stroke(d, GOLD_LIGHT, width * 0.22, 0.9)


def border(d, width=40, tone=PEACOCK, motif="flowers"):
    """A woven band along a curve. Its ends are round: clip it to the cloth."""
    shape, gap = BORDER_MOTIFS[motif]
    size = width / 40
    bands = ((GOLD_LINE, 1), (GOLD, 0.95), (tone.line, 0.78), (tone.dark, 0.72))
    return join((stroke(d, colour, width * share) for colour, share in bands),
                strung(d, at(0, 0, shape, scale=size * 0.95), gap=gap * size))


def fringe(d, size=12, tone=IVORY):
    """Beads and gold drops hanging from a curve."""
    pendant = at(0, 0, stroke("M0 0V8", GOLD_LINE, 0.8), at(0, 8.5, path(DROP, GILT, GOLD_LINE, 8), scale=0.075),
                 pearl(0, 2.4, 2.2, tone), scale=size / 12)
    return strung(d, pendant, gap=size * 0.6, follow=False)


def cusped_arch(x, top, width, bottom, lobes=4):
    """The outline of a pointed, many-lobed opening centred on `x`; its curved head is about half as tall as wide."""
    depth = width * 0.13 / lobes
    half, spring, crown = width / 2 - depth / 2, top + width * 0.52, top + width * 0.11
    neck = width * 0.11
    pull_x, pull_y = half * 0.96, crown + width * 0.1
    left = scalloped(f"M{x - half} {spring}Q{x - pull_x} {pull_y} {x - neck} {crown}", lobes, depth)
    right = scalloped(f"M{x + neck} {crown}Q{x + pull_x} {pull_y} {x + half} {spring}", lobes, depth)
    high, low = top + neck * 0.3, top + neck * 0.5
    peak = f"C{x - neck * 0.8} {high} {x - neck * 0.25} {low} {x} {top}"
    peak += f"C{x + neck * 0.25} {low} {x + neck * 0.8} {high} {x + neck} {crown}"
    return f"M{x - half} {bottom}L{left[1:]}{peak}L{right[1:]}V{bottom}Z"


def archway(x, top, width, bottom, view, lobes=4):
    """A cusped arch edged in gold and filled with the paint `view`."""
    outline = cusped_arch(x, top, width, bottom, lobes)
    return stroke(outline, "#3a0d22", width / 17, 0.14) + path(outline, view) + piping(outline, width / 36)


def pillar(x, top, bottom, width=44, tone=IVORY):
    """A fluted column whose base and capital spread to about 1.6 times `width`."""
    half = width / 2
    end = at(0, 0, path("M-32 10C-34 26-20 24-21 38H21C20 24 34 26 32 10Z", tone.silk, tone.line, 1.5),
             mirrored(at(offset, 22, path(DROP, GOLD, GOLD_LINE, 6), scale=-0.17) for offset in (0, 16)),
             box(-36, 0, 72, 11, 3, POLISHED, GOLD_LINE, 1.5), box(-25, 36, 50, 8, 4, POLISHED, GOLD_LINE, 1.5),
             scale=width / 44)
    flutes = (stroke(f"M{x + dx} {top + width}V{bottom - width}", tone.dark, width / 22, 0.6)
              for dx in spread(-half * 0.6, half * 0.6, 4))
    return join(box(x - half, top + half, width, bottom - top - width, 0, tone.silk, tone.line, 1.5), flutes,
                at(x, top, end), at(x, bottom, end, scale=(1, -1)))


def lattice(colour="#ffffff22", size=56):
    """A paint like a pierced stone screen, to lay over a wall."""
    cell = stroke("M0-28C6-14 14-6 28 0C14 6 6 14 0 28C-6 14-14 6-28 0C-14-6-6-14 0-28Z", colour, 1.8)
    flower = rosette(4, oval(0, -7, 3.2, 5.5, colour))
    corners = (at(x, y, flower) for x in (-28, 28) for y in (-28, 28))
    return pattern(56, 56, cell, dot(0, 0, 3, colour), corners, scale=size / 56)

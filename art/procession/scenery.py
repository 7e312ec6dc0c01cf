"""Palace and garden pieces for the backgrounds, in muted colours so that the vehicles stand out."""
from art.kit import (GOLD, HEADROOM, Tone, arc, at, box, cusped_arch, dot, gradient, join, mirrored, path, reused,
                     scalloped, spread, strewn, stroke)

ONION_DOME = "M-42 0C-66-26-48-56-20-68Q-4-75 0-86Q4-75 20-68C48-56 66-26 42 0Z"
GARDEN_GREEN = Tone("#93cf8c", "#4b9a70")


def sky(bottom, *colours):
    """Reaches up through the headroom in its first colour."""
    return (box(-384, -HEADROOM, 768, HEADROOM + 1, 0, colours[0]),
            box(-384, 0, 768, bottom, 0, gradient((0.06, colours[0]), *zip(spread(0.4, 1, 3), colours[1:]))))


def dome(x, y, r, stone):
    ribs = mirrored(stroke(f"M{reach * 0.7} 0C{reach * 1.3}-36 {reach * 0.3}-62 0-80", stone.dark, 1.2, 0.5)
                    for reach in (16, 40))
    return at(x, y, stroke("M0-84V-104", GOLD, 3), dot(0, -92, 4.5, GOLD), path(ONION_DOME, stone.ball, stone.dark, 1),
              ribs, box(-47, -4, 94, 8, 3, stone.light, stone.dark, 1), scale=r / 50)


def arcade(left, right, top, bottom, bays, stone, shade):
    """A wall of cusped arches under a crested cornice; `shade` paints the openings."""
    bay = (right - left) / bays
    opening = cusped_arch(0, top + bay * 0.26, bay * 0.7, bottom - bay * 0.1, 3)
    arch = reused(stroke(opening, stone.pale, bay / 11), path(opening, shade, stone.dark, 1.2),
                  mirrored(dot(bay * 0.35, top + bay * 0.28, bay / 26, stone.pale, stone.dark, 1)))
    crest = scalloped(f"M{left} {top}H{right}", bays * 5, bay / 8)
    return join(path(crest, stone.light, stone.dark, 1.2), box(left, top, right - left, bottom - top, 0, stone.fill),
                (at(left + bay * (i + 0.5), 0, arch) for i in range(bays)),
                box(left - 4, top + bay / 12, right - left + 8, bay / 16, 0, stone.dark, opacity=0.6),
                box(left - 6, top, right - left + 12, bay / 12, 2, stone.pale, stone.dark, 1.2))


def tower(x, top, bottom, width, stone, shade):
    """Storeys of one arch each, under a dome."""
    floors = spread(top, bottom, max(2, round((bottom - top) / (width * 1.35)) + 1))
    storeys = (arcade(x - width / 2, x + width / 2, upper, lower, 1, stone, shade)
               for upper, lower in zip(floors, floors[1:]))
    return join(storeys, dome(x, top - 2, width * 0.52, stone))


def shrub(x, y, r, flower=None, tone=GARDEN_GREEN):
    crown = scalloped(arc(0, 0, 46, ry=36), 13, 5)
    flowers = flower and strewn(-36, -27, 72, 50, 11, flower, seed=3)
    return at(x, y, reused(path(crown, tone.ball, tone.dark, 1), flowers), scale=r / 50)


def cypress(x, y, height, tone=GARDEN_GREEN):
    """Stands on (x, y)."""
    tufts = (stroke(f"M{dx} {dy}q2 3 4 0", tone.dark, 0.7, 0.7)
             for dx, dy in ((-8, -24), (3, -32), (-5, -44), (2, -54), (-4, -66), (0, -16)))
    return at(x, y, path("M0 0C-24-4-16-56 0-100C16-56 24-4 0 0Z", tone.silk, tone.dark, 0.6), tufts,
              scale=height / 100)


def paving(horizon, vanishing_y, colour, spacing):
    """The joints of a floor that runs from `horizon` to the foot of the scene, fading out on its way."""
    fade = gradient(colour, (0.55, colour), colour + "00", between=((0, horizon), (0, 1000)))
    widening = (1024 - vanishing_y) / (horizon - vanishing_y)
    receding = (f"M{i * spacing} {horizon}L{i * spacing * widening} 1024" for i in range(-7, 8))
    level = (f"M-384 {horizon + (1024 - horizon) * t ** 1.6}H384" for t in spread(0.16, 0.86, 6))
    return stroke(join(receding, level), fade, 2)

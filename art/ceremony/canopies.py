"""The six wedding canopies. x is measured from the middle of the scene, and y from its top."""
from typing import Callable, NamedTuple

from art.ceremony.furnishings import (bamboo, banana_leaf, banana_plant, drape, fairy_lights, flower_bank, flower_urn,
                                      lantern, parasol, pot_tower, powdered, standing_lamp, swag, tent_roof, valance,
                                      wound)
from art.ceremony.scenery import (FLOOR, balustrade, band, dais, ground, hedge, hills, night_sky, palace, palm,
                                  sky, temple_tower, water)
from art.kit import (AMETHYST, BLOSSOM, BRASS, CLAY, CORAL, DROP, EMERALD, GOLD, GOLD_LIGHT, HEADROOM, IVORY, LEAF,
                     MAGENTA, MIDNIGHT, PEACOCK, PINK, PLUM, RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, TURMERIC, WHITE,
                     WOOD, Tone, at, awning, bell, blossom, border, box, brooch, cusped_arch, dot, glow, gradient,
                     hanging_string, holed, jasmine_string, join, lace_mandala, lattice, lily_pad, lotus, marigold,
                     mirrored, path, pattern, pearls, pillar, piping, posy, rose, sag, shadow, spread, stroke, swags,
                     tassel, toran)
from art.kit.creatures import cloud

FOOT = 706  # Of the pillars.
SANDSTONE = Tone("#f8dfb4", "#dcae78")
MARBLE = Tone("#f6f0ff", "#b3a2dc")
SAND = Tone("#fdeec6", "#ecc98e")
LAWN = Tone("#a5d872", "#5fa854")
ROSES = (PINK, IVORY, BLOSSOM, RUBY, BLOSSOM)


def courtyard():
    return (sky("#6fc6f2", "#bfe8fa", "#fff1cf"), glow(0, 420, 360, "#fffbe0"), cloud(-190, 300, 75),
            cloud(200, 250, 61), palace(FLOOR - 30, "#f6c9ac", "#e3a48c", 1.1), hedge(LAWN, marigold(0, 0, 6)),
            ground(SANDSTONE))


def marigold_canopy():
    """Gilded pillars under a striped tent, hung with marigolds."""
    strings = (hanging_string(x, 110, length, 9, pendant=bell(0, 0, 30)) for x, length in ((206, 110), (244, 170)))
    side = (pillar(262, 110, FOOT - 44, 28, BRASS), strings, shadow(334, FOOT, 60, 14),
            at(0, 0, drape(-326, 100, 400, FOOT - 30, 104, SCARLET), scale=(-1, 1)), pillar(334, 96, FOOT, 46, BRASS),
            wound(334, 170, FOOT - 90, 25))
    return (mirrored(side), band(0, 90, SCARLET.dark), tent_roof(84, (SCARLET, SAFFRON)),
            swags(-384, 384, 112, 6, 34, 10), valance(84, (SCARLET, EMERALD)), border("M-400 80H400", 28, RUBY))


def lakeside():
    lilies = ((lily_pad(x, y + 10, 30), lotus(x, y, 20)) for x, y in ((-236, 596), (-10, 612), (190, 574), (250, 612)))
    return (sky("#b79af0", "#ffb9cf", "#ffe2b0", "#ffe2b0"), glow(210, 440, 240, "#fff6c8"),
            dot(210, 440, 44, "#fffbe6"), cloud(-170, 300, 82, "#ffeef4"), cloud(150, 250, 54, "#ffeef4"),
            hills(510, 90, "#c493cf"), water(508, "#ffd9c0", "#8fb8e8"), lilies, ground(LAWN, paved=False))


def rose_canopy():
    """A round bower of roses, veiled in chiffon."""
    bower = f"M-344 {FOOT - 20}V380C-344 160-200 78 0 78"
    pendants = ((pearls(f"M{x} {top}V{end}", 3), rose(x, end + 8, 11, PINK))
                for x, top, end in ((-150, 100, 196), (-186, 120, 240), (-222, 140, 290)))
    roof = path("M-384 0H384V380H344C344 160 200 78 0 78S-344 160-344 380H-384Z", gradient("#ffe9f0", BLOSSOM.dark))
    trellis = path("M-384 0H384V380H344C344 160 200 78 0 78S-344 160-344 380H-384Z", lattice("#ffffffb0", 44))
    return (mirrored(pendants, drape(-340, 130, 440, FOOT - 24, 130, BLOSSOM, 0.8)), roof, trellis,
            mirrored(flower_bank(bower, 21, ROSES), flower_urn(-296, FOOT - 4, ROSES[:3])), posy(0, 84, 84, RUBY))


def rose_drape():
    return drape(-384, 196, 400, 520, 96, PINK, 0.92), flower_bank("M-400 204Q-350 176-300 196", 19, ROSES[:4])


def palm_grove():
    palms = mirrored(palm(190, 600, 210, -24, LAWN), palm(262, 610, 270, 14, LAWN))
    return (sky("#8fdde0", "#dff6dc", "#fff6cf"), cloud(170, 260, 68), hills(540, 110, "#9bd0b0"), temple_tower(508),
            band(506, FLOOR + 2, gradient("#cfe89a", "#8cc86c")), palms,
            balustrade(CLAY), ground(Tone("#e8a070", "#b8623c")))


def temple_canopy():
    """Carved teak and clay tiles, between banana plants."""
    tiles = pattern(30, 22, path("M-15-11V0Q0 20 15 0V-11Z", CLAY.fill, CLAY.line, 1.2))
    bracket = "M300 110H196Q200 138 232 140Q244 172 274 172Q280 204 300 214Z"
    rings = (box(296, y, 56, 12, 5, BRASS.silk, BRASS.line, 1.2) for y in (250, 270, 420, 570, 590))
    bells = ((stroke(f"M{x} 110V{y}", BRASS.dark, 3, dash=(4, 4)), bell(x, y, size))
             for x, y, size in ((176, 176, 36), (240, 250, 48)))
    side = (bells, jasmine_string(sag((150, 120), (300, 200), 60)), path(bracket, WOOD.fill, WOOD.line),
            lotus(264, 138, 22, BRASS), shadow(324, FOOT, 60, 14), pillar(324, 100, FOOT, 50, WOOD), rings,
            banana_plant(372, FOOT + 10, 440), standing_lamp(262, FOOT - 14, 190))
    return (mirrored(side), band(0, 84, CLAY.dark), band(0, 84, tiles), toran(-384, 384, 110, 10),
            border("M-400 88H400", 30, WOOD, "temple"))


def banana_fronds():
    return [banana_leaf(-392, y, length, turn) for y, length, turn in ((430, 230, -16), (440, 172, 8), (480, 140, 22))]


def moonlit_palace():
    return (night_sky(), palace(560, "#5a44a4", "#ffd98a", 0.9), water(558, "#6a4cb0", "#2c2478", GOLD_LIGHT),
            balustrade(MARBLE), ground(Tone("#9c8cd8", "#54469c")))


def marble_canopy():
    """A many-lobed arch of inlaid marble, lit by lanterns."""
    opening = cusped_arch(0, 62, 630, FOOT + 40, 6)
    wall = (band(0, 400, gradient(MARBLE.dark, MARBLE.light)), band(0, 400, lattice("#8a70c855", 40)),
            mirrored(dot(312, 150, 46, MARBLE.light, GOLD, 3), brooch(312, 150, 38, SAPPHIRE, PEACOCK)))
    lights = [fairy_lights(sag((0, 90), end, drop)) for end, drop in (((220, 170), 26), ((290, 240), 44))]
    side = lights, lantern(190, 120, 236, 0.7), lantern(276, 180, 400, 0.9)
    arch = holed(opening, wall, holed(band(400, 800, "#000"), stroke(opening, SAPPHIRE.dark, 40),
                                      stroke(opening, GOLD_LIGHT, 5, dash=(0, 14)), piping(opening, 18)))
    return mirrored(side), arch, mirrored(shadow(350, FOOT, 70, 14), pillar(350, 384, FOOT, 54, MARBLE),
                                          flower_urn(276, FOOT - 14, (IVORY, AMETHYST, SKY)))


def seashore():
    surf = stroke("M-384 616Q-300 636-220 618T-60 620T110 618T260 622T400 614", WHITE, 9, 0.9)
    boat = at(206, 478, path("M-22 0H22L14 9H-15Z", CORAL.dark), path("M0-3V-46Q22-24 22-3ZM-4-3V-34L-20-3Z", WHITE))
    beach = path("M-384 616Q-300 636-220 618T-60 620T110 618T260 622T400 614V650H-384Z", SAND.dark)
    return (sky("#46b4f0", "#a8e4fa", "#f0fbff"), cloud(-190, 330, 82), cloud(40, 240, 54), cloud(220, 360, 61),
            water(470, "#2aa6d8", "#8cf0e0"), boat, beach, surf, ground(SAND, paved=False),
            mirrored(palm(384, 660, 330, -50)))


def seaside_canopy():
    """Bamboo and billowing cotton, hung with parasols."""
    blooms = [blossom(x, y, r, tone) for x, y, r, tone in ((-338, 92, 24, CORAL), (-300, 84, 20, TURMERIC),
                                                           (-318, 116, 22, MAGENTA))]
    side = (bamboo((-262, 90), (-262, FOOT - 44), 15), shadow(-322, FOOT, 44, 10), bamboo((-322, 60), (-322, FOOT)),
            drape(-318, 90, 420, FOOT - 10, 96, Tone(WHITE, "#a8d8e8"), 0.9), stroke("M-208 100V200", GOLD, 2),
            parasol(-208, 236, 50, (MAGENTA, TURMERIC), 6), swag(-384, -128, 84, 64, PEACOCK),
            tassel(-128, 90, 70, CORAL))
    return (swag(-150, 150, 84, 50, CORAL), mirrored(side), band(0, 84, PEACOCK.light),
            tent_roof(84, (Tone(WHITE, "#cfeaf0"), PEACOCK), 12), bamboo((-400, 84), (400, 84), 18),
            mirrored(blooms, blossom(-128, 86, 19, TURMERIC)))


def plume(reach, tone):
    """A peacock's feather as a painter would simplify it, rising from the origin."""
    vane = f"M0 0C-20-80-52 {130 - reach}-48 {66 - reach}Q-42 {18 - reach} 0 {-reach}"
    eye = [at(0, level - reach, path(DROP, paint), scale=size)
           for level, size, paint in ((58, 0.74, GOLD), (61, 0.58, SKY.light), (66, 0.34, SAPPHIRE.dark))]
    return mirrored(path(vane, gradient(tone.light, (0.5, tone.dark)), GOLD, 1.5)), eye


def peacock_hall():
    feathers = (at(0, 560, at(0, 0, plume(reach, tone), turn=angle))
                for reach, count, tone in ((390, 15, PEACOCK), (300, 12, EMERALD), (210, 9, PEACOCK))
                for angle in spread(-98, 98, count))
    return (sky(PLUM.dark, PLUM.light, "#b8508c"), band(0, FLOOR, powdered("#ffd98a30")),
            glow(0, 480, 440, "#ffd98a", 0.7), feathers, band(0, FLOOR, PLUM.light, 0.25),
            dot(0, 560, 104, PEACOCK.dark, GOLD, 4), lace_mandala(0, 560, 98),
            ground(Tone("#d8a0c8", "#84407c")), border(f"M-400 {FLOOR - 8}H400", 24, PLUM))


def peacock_canopy():
    """Towers of painted pots, under festoons of silk."""
    festoons = (swag(x, x + 192, 76, 62, AMETHYST) for x in range(-384, 384, 192))
    side = (at(0, 0, drape(-384, 70, 330, 620, 120, AMETHYST), scale=(-1, 1)), lantern(216, 100, 206, 0.75, PINK),
            pot_tower(316, FOOT, (PEACOCK, RUBY, SAFFRON)))
    return (mirrored(side), festoons, band(0, 76, gradient(PEACOCK.dark, MIDNIGHT.light)),
            band(0, 76, lattice("#f6c44588", 38)), border("M-400 74H400", 28, PEACOCK, "paisleys"),
            [(tassel(x, 88, 62, PEACOCK), brooch(x, 78, 21, SAPPHIRE, EMERALD)) for x in (-192, 0, 192)])


class Venue(NamedTuple):
    view: Callable
    canopy: Callable
    dais: tuple  # Carpet, trim, the trim's motif and the rangoli's tones.
    front: Callable = None  # What stands before the couple, at the left edge.


VENUES = (
    Venue(courtyard, marigold_canopy, (Tone("#fbe3a8", "#e0a458"), SCARLET, "flowers", (RUBY, SAFFRON, EMERALD))),
    Venue(lakeside, rose_canopy, (Tone("#fff0f0", "#eeb0c4"), PINK, "gems", (PINK, AMETHYST, TURMERIC)), rose_drape),
    Venue(palm_grove, temple_canopy, (Tone("#f6ecc0", "#c9b070"), LEAF, "temple", (SAFFRON, LEAF, SCARLET)),
          banana_fronds),
    Venue(moonlit_palace, marble_canopy, (Tone("#6a7ce0", "#33389a"), MIDNIGHT, "diamonds", (SKY, MAGENTA, TURMERIC))),
    Venue(seashore, seaside_canopy, (Tone("#d4f6f0", "#74ccd0"), CORAL, "waves", (CORAL, PEACOCK, TURMERIC))),
    Venue(peacock_hall, peacock_canopy, (Tone("#3aa8a8", "#16566c"), PLUM, "mirrors", (AMETHYST, SAFFRON, RUBY))),
)


def venue(number):
    """The whole background `number` (from 1): 768 wide about x = 0, and 1024 down from y = 0."""
    place = VENUES[number - 1]
    return join(place.view(), dais(*place.dais), place.canopy())


def tall_venue(number):
    """The venue as far as a tall phone sees: under an awning of its trim's colour, and with cloth behind the shelf."""
    _, trim, motif, _ = VENUES[number - 1].dais
    return band(1020, 1024 + HEADROOM, PLUM.dark), venue(number), at(-384, 0, awning(trim, motif))

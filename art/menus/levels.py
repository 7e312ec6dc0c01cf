"""The level screen: its backdrop, and a framed glimpse of each step of the wedding."""
from art.bride import dressed_bride
from art.car import finished_car
from art.card import finished_card
from art.ceremony.canopies import venue
from art.ceremony.fire import burning_altar
from art.common import CAMERA_LENS
from art.groom import dressed_groom
from art.hair_garland import finished_garland
from art.kit import (AMETHYST, BLOSSOM, CORAL, EMERALD, GILT, GOLD_LIGHT, GOLD_LINE, INK, IVORY, PEACOCK, PINK, RUBY,
                     SAFFRON, SKY, SLAB_FONT, WHITE, Tone, at, awning, bell, box, carpet, clipped, coin, diya, dot,
                     faded, glow, gradient, hanging_string, icon, lace_mandala, lattice, lettering, mirrored, path,
                     petal, picture, round_button, rounded, strewn, swags, tall_picture)
from art.kit.creatures import peacock
from art.menus.couple import newlyweds
from art.palanquin import finished_palanquin
from art.photo_shoot.outdoors import garden

WALL = Tone("#27a8a6", "#0b5d6b")
THUMB_SIZE = (210, 220)


def backdrop():
    petals = [petal(0, 0, 7, tone) for tone in (PINK, SAFFRON, BLOSSOM)]
    lamp = glow(256, 986, 70, opacity=0.35), diya(256, 1008, 24)
    return (box(0, 0, 768, 1024, 0, gradient(WALL.dark, (0.5, WALL.light), WALL.dark)),
            box(0, 0, 768, 1024, 0, lattice("#ffffff14")), glow(384, 500, 420, "#bff5e6", 0.3),
            faded(0.2, lace_mandala(384, 500, 400, GOLD_LIGHT, 24, 0.35)), strewn(20, 880, 728, 110, 22, petals, 5),
            mirrored(hanging_string(22, 20, 250, 9, pendant=bell(0, 0, 30)), lamp, at(112, 1022, peacock(), scale=0.92),
                     about=384),
            glow(384, 972, 90, opacity=0.4), diya(384, 1002, 32), swags(-12, 780, 22, 5, 34, 11),
            awning(WALL), carpet(WALL))


def ceremony():
    return (at(0, -150, venue(1), scale=0.27), at(0, -52, newlyweds(210), scale=0.17),
            at(0, 68, burning_altar(), scale=0.26))


def photo():
    print_ = rounded(134, 134, 2, WHITE)
    view = at(0, -92, garden(), scale=0.2), at(0, -16, newlyweds(96), scale=0.33)
    return (at(-4, -6, rounded(150, 160, 6, INK, opacity=0.2), rounded(146, 156, 5, WHITE, IVORY.dark),
               at(0, -5, clipped(print_, view)), turn=-7),
            at(56, 60, round_button(AMETHYST, icon("camera", AMETHYST), CAMERA_LENS, r=31)))


# In the order of the wedding: each file, the tone behind its picture, and the picture.
STEPS = (
    ("SubLevel_Thumb_1.png", SAFFRON, lambda: at(2, 0, finished_card(), scale=0.235, turn=5)),
    ("SubLevel_Thumb_8.png", PINK, lambda: at(0, -18, finished_garland(), scale=0.44)),
    ("SubLevel_Thumb_9.png", SKY, lambda: finished_palanquin(192)),
    ("SubLevel_Thumb_10.png", EMERALD, lambda: finished_car(178, 2)),
    ("SubLevel_Thumb_11.png", CORAL, lambda: at(0, -10, dressed_bride(), scale=0.66)),
    ("SubLevel_Thumb_12.png", PEACOCK, lambda: at(0, -12, dressed_groom(), scale=0.66)),
    ("SubLevel_Thumb_13.png", SAFFRON, ceremony),
    ("LS_PhotoShootBtn.png", AMETHYST, photo),
)


def thumb(step, tone, draw):
    """The frame is nearly white, so that the yellow tint of the current step shows."""
    window = rounded(178, 188, 20, gradient(WHITE, tone.pale, radial=True))
    badge = (dot(0, 0, 21, GILT, GOLD_LINE), dot(0, 0, 17, RUBY.fill),
             lettering(0, 9, str(step), 25, WHITE, font=SLAB_FONT))
    return (at(0, 3, rounded(204, 212, 30, INK, opacity=0.3)),
            rounded(202, 212, 30, gradient(WHITE, "#f3ecff"), GILT, 3.5),
            window, clipped(window, draw()), rounded(178, 188, 20, "none", GOLD_LINE, 2), at(-81, -86, badge))


def mini_games_button():
    pad = "M-14-14H14C24-14 29 12 24 16C19 20 14 8 9 8H-9C-14 8-19 20-24 16C-29 12-24-14-14-14Z"
    keys = (path("M-18-3H-8M-13-8V2", line=AMETHYST.dark, width=3.6), dot(10, -1, 2.8, RUBY.light),
            dot(16, -6, 2.8, EMERALD.light))
    return round_button(AMETHYST, at(0, -2, icon(pad, AMETHYST), keys), r=47), coin(29, 29, 20)


def assets():
    yield tall_picture("LS_BG.png", backdrop)
    yield picture("Lvl_MGBtn.png", (104, 104), mini_games_button)
    for step, (name, tone, draw) in enumerate(STEPS, 1):
        yield picture(name, THUMB_SIZE, thumb, step, tone, draw)

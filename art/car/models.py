"""The nine cars, and the shapes from which they differ. Outlines are of the right half unless they say otherwise."""
from typing import Callable, NamedTuple

from art.car import fittings, paintwork
from art.car.fittings import CIRCLE, FLOWER, OCTAGON, STAR
from art.kit import (AMETHYST, BRASS, DROP, EMERALD, HEART, MAGENTA, PEACOCK, PINK, RUBY, SAFFRON, SAPPHIRE, SCARLET,
                     SILVER, SKY, TURMERIC, Tone, scalloped)

PEARL_WHITE = Tone("#fffdf8", "#d9c3c0")


class Cabin(NamedTuple):
    outline: str  # Both are whole.
    windscreen: str


BUBBLE = Cabin("M-212 470C-212 330-176 274-70 274H70C176 274 212 330 212 470Z",
               "M-186 440C-182 340-152 304-66 304H66C152 304 182 340 186 440Q0 426-186 440Z")
SALOON = Cabin("M-208 470L-190 310Q-186 278-150 276Q0 270 150 276Q186 278 190 310L208 470Z",
               "M-182 438L-168 324Q-166 308-148 308H-8V432ZM182 438L168 324Q166 308 148 308H8V432Z")
CARRIAGE = Cabin("M-204 470C-224 400-196 350-194 312Q-216 306-214 290Q-110 272 0 272Q110 272 214 290Q216 306 194 312"
                 "C196 350 224 400 204 470Z",
                 scalloped("M-176 396C-170 300 170 300 176 396", 7, 13) + "V438Q0 426-176 438Z")
SWEETHEART = Cabin("M-206 470C-236 340-190 274-90 274H90C190 274 236 340 206 470Z",
                   "M-178 440C-216 300-70 282 0 330C70 282 216 300 178 440Q0 426-178 440Z")

ROUND_WING = "M96 730C90 600 130 528 204 528C284 528 312 620 306 730Z"
SWEPT_WING = "M70 730C120 690 110 540 206 530C270 524 296 580 302 650Q306 700 326 730Z"
PETAL_WING = "M96 730C84 610 150 548 262 506C310 570 320 650 300 730Z"
SQUARE_WING = "M100 730V600Q104 540 160 538H250Q304 542 306 600V730Z"
SHELL_WING = scalloped("M104 730C70 470 330 470 298 730", 9, 11) + "Z"


class Model(NamedTuple):
    paint: Tone
    wing_paint: Tone
    accent: Tone
    metal: Tone
    cabin: Cabin
    wing: str
    pattern: Callable
    grille: Callable
    lamp: Callable
    lamp_outline: str
    bumper: Callable


MODELS = (
    Model(PEARL_WHITE, PEARL_WHITE, RUBY, BRASS, BUBBLE, ROUND_WING, paintwork.henna, fittings.arch_grille,
          fittings.lamp, CIRCLE, fittings.plain_bumper),
    Model(PINK, PINK, RUBY, SILVER, SWEETHEART, ROUND_WING, paintwork.little_hearts, fittings.heart_grille,
          fittings.lamp, HEART, fittings.scrolled_bumper),
    Model(PEACOCK, SAPPHIRE, PEACOCK, BRASS, CARRIAGE, SHELL_WING, paintwork.plumage, fittings.feather_grille,
          fittings.lamp, DROP, fittings.scrolled_bumper),
    Model(TURMERIC, SAFFRON, SCARLET, BRASS, SALOON, SQUARE_WING, paintwork.sunbeams, fittings.sunrise_grille,
          fittings.twin_lamp, CIRCLE, fittings.double_bumper),
    Model(SKY, MAGENTA, PEACOCK, BRASS, CARRIAGE, PETAL_WING, paintwork.water, fittings.lotus_grille,
          fittings.beaded_lamp, CIRCLE, fittings.plain_bumper),
    Model(SAPPHIRE, SAPPHIRE, AMETHYST, SILVER, BUBBLE, SWEPT_WING, paintwork.night_sky, fittings.moon_grille,
          fittings.lamp, STAR, fittings.double_bumper),
    Model(EMERALD, EMERALD, SAFFRON, SILVER, BUBBLE, SHELL_WING, paintwork.daisies, fittings.smiling_grille,
          fittings.lamp, FLOWER, fittings.plain_bumper),
    Model(AMETHYST, AMETHYST, MAGENTA, BRASS, SWEETHEART, SWEPT_WING, paintwork.rainbow, fittings.wheel_grille,
          fittings.twin_lamp, FLOWER, fittings.scrolled_bumper),
    Model(SCARLET, RUBY, EMERALD, BRASS, SALOON, PETAL_WING, paintwork.paisleys, fittings.shield_grille,
          fittings.beaded_lamp, OCTAGON, fittings.double_bumper),
)

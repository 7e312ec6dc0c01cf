"""The ten palanquins, and the shapes from which they differ."""
from typing import Callable, NamedTuple

from art.kit import (AMETHYST, BLOSSOM, BRASS, EMERALD, IVORY, MAGENTA, MIDNIGHT, PEACOCK, PINK, RUBY, SAFFRON,
                     SAPPHIRE, SCARLET, SKY, TURMERIC, Tone, at, brooch, diya, gold_star, heart, kalash, lotus, mandala,
                     paisley, peacock_feather, pearl)
from art.kit.creatures import butterfly, crescent, elephant, parrot, peacock, swan
from art.palanquin import roofs

# The right half of the base, from the end of the rail round to x = 0. The rail is at y = 0.
CHEST = "H222V92Q222 104 210 104H0"
BOAT = "H240C236 70 190 104 120 104H0"
BELLIED = "H216C258 30 246 104 186 104H0"
LOBED = "H226V76Q196 122 140 92Q104 122 56 98Q24 104 0 118"
STEPPED = "H220V14H210V78H224V90H236V104H0"

# The corner between the left post and the eave, which meet at the origin.
CUSPED = "M0 0H92Q88 26 58 22Q58 52 28 48Q30 78 0 82Z"
SWEPT = "M0 0H100Q16 8 0 92Z"
ROUNDED = "M0 0H62Q62 62 0 62Z"
CORBELLED = "M0 0H78V18H52V38H28V62H0Z"


class Style(NamedTuple):
    tone: Tone
    accent: Tone
    roof: Callable
    base: str
    bracket: str
    post: str  # One of the kinds in `body.POSTS`.
    band: str  # A border motif of the kit.
    emblem: str  # For the middle of the base; this and the next two have a radius of about 40 and face right.
    panel: str
    pole_end: str


def _mandala(*tones):
    return mandala(0, 0, 46, tones)


STYLES = (
    Style(RUBY, PEACOCK, roofs.onion_domes, LOBED, CUSPED, "turned", "flowers", _mandala(PEACOCK, SAFFRON, RUBY),
          paisley(0, 0, 34, PEACOCK, 65), paisley(0, 0, 38, RUBY)),
    Style(PEACOCK, SAPPHIRE, roofs.peacock_train, BOAT, SWEPT, "twisted", "waves", brooch(0, 0, 42, SAPPHIRE),
          peacock_feather(46, 8, 104, -80), at(0, 34, peacock(), scale=0.48)),
    Style(SAFFRON, RUBY, roofs.temple_tiers, STEPPED, CORBELLED, "fluted", "temple", kalash(0, 40, 80),
          diya(0, 8, 32, RUBY), diya(0, 14, 36, BRASS)),
    Style(AMETHYST, TURMERIC, roofs.striped_tent, BELLIED, ROUNDED, "twisted", "diamonds",
          _mandala(TURMERIC, PINK, PEACOCK), butterfly(0, 0, 34, SKY, TURMERIC, 20),
          butterfly(0, 4, 40, PINK, TURMERIC, 15)),
    Style(EMERALD, SCARLET, roofs.tiled_vault, CHEST, CUSPED, "turned", "paisleys",
          _mandala(SCARLET, TURMERIC, EMERALD), at(-4, 30, elephant(SCARLET), scale=0.5),
          at(4, 24, parrot(), scale=0.9)),
    Style(PINK, EMERALD, roofs.lotus_bloom, BOAT, SWEPT, "beaded", "flowers", lotus(0, 8, 52),
          lotus(0, 6, 40, BLOSSOM), lotus(0, 18, 44)),
    Style(SAPPHIRE, MIDNIGHT, roofs.starry_dome, BELLIED, ROUNDED, "fluted", "mirrors",
          crescent(0, 0, 36) + gold_star(12, -8, 15), gold_star(0, 2, 28), gold_star(0, 6, 38)),
    Style(SCARLET, EMERALD, roofs.royal_crown, STEPPED, CUSPED, "beaded", "gems", brooch(0, 0, 44),
          brooch(0, 0, 30, EMERALD, IVORY), brooch(0, 6, 36, SCARLET)),
    Style(SKY, PINK, roofs.swan_shell, BOAT, ROUNDED, "beaded", "waves", brooch(0, 0, 42, PINK, IVORY),
          at(36, 31, swan(), scale=(-0.5, 0.46)), pearl(0, 18, 24, BLOSSOM)),
    Style(MAGENTA, SAFFRON, roofs.three_parasols, LOBED, SWEPT, "twisted", "mirrors", heart(0, 2, 36, RUBY),
          at(6, 12, parrot(), scale=0.66), heart(0, 8, 34, MAGENTA)),
)

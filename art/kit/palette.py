"""The house colours, and the paints made from them."""
from typing import NamedTuple

from art.kit.svg import gradient


def _channels(colour):
    digits = colour[1:] if len(colour) > 4 else "".join(2 * digit for digit in colour[1:])
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount=0.5):
    channels = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighten(colour, amount=0.3):
    return mix(colour, "#ffffff", amount)


def darken(colour, amount=0.3):
    """Shades lean towards plum, since black would make them muddy."""
    return mix(colour, "#240612", amount)


def alpha(colour, opacity):
    return f"{mix(colour, colour)}{round(255 * opacity):02x}"


class Tone(NamedTuple):
    """A colour and its shade."""

    light: str
    dark: str

    @property
    def pale(self):
        return lighten(self.light, 0.55)

    @property
    def line(self):
        return darken(self.dark, 0.22)

    @property
    def fill(self):
        """Lit from above."""
        return gradient(self.light, self.dark)

    @property
    def silk(self):
        """Rounded like a column, or hanging cloth."""
        return gradient(self.dark, self.light, lighten(self.light, 0.14), self.light, self.dark, across=True)

    @property
    def ball(self):
        """Rounded like a bead."""
        return gradient(lighten(self.light, 0.45), self.light, self.dark, radial=True, focus=(0.35, 0.28))


RUBY = Tone("#e0245e", "#8e1538")
SCARLET = Tone("#f5412e", "#ab1a1c")
CORAL = Tone("#ff8a70", "#d44a3f")
SAFFRON = Tone("#ffa41b", "#d96a00")
TURMERIC = Tone("#ffd93b", "#e09b00")
LIME = Tone("#b4e04a", "#659a1c")
LEAF = Tone("#6cc84c", "#267a34")
EMERALD = Tone("#22c07a", "#0a6e48")
PEACOCK = Tone("#2cc1b8", "#0b6670")
SKY = Tone("#7fd4ff", "#2c8bd6")
SAPPHIRE = Tone("#3f7af0", "#1c3596")
MIDNIGHT = Tone("#43389a", "#1c1650")
AMETHYST = Tone("#a566ea", "#56279b")
PLUM = Tone("#8e2f72", "#481040")
MAGENTA = Tone("#f03fae", "#9e1470")
PINK = Tone("#ff7aa5", "#d02a6a")
BLOSSOM = Tone("#ffd3e0", "#ee8fb0")
IVORY = Tone("#fffaf0", "#e6cfa6")
BRASS = Tone("#f9cf52", "#c9851a")
SILVER = Tone("#f1f4fa", "#98a3b8")
CLAY = Tone("#e2793c", "#9c3f1a")
WOOD = Tone("#a9542c", "#6d2f18")

# Neighbours contrast, so that variants can simply take them in turn.
JEWEL_TONES = (RUBY, PEACOCK, SAFFRON, AMETHYST, EMERALD, PINK, SAPPHIRE, SCARLET, TURMERIC, MAGENTA)

WHITE, CREAM, INK = "#ffffff", "#fff6e0", "#3a0d22"
GOLD, GOLD_LIGHT, GOLD_LINE = "#f6c445", "#fff0a8", "#a86a12"
MAROON, TEAL, HENNA = "#8e1538", "#0f8b8d", "#8a3414"
SKIN, SKIN_SHADE, SKIN_LINE, HAIR = "#f2bd93", "#dc9a6c", "#a9643c", "#2a1512"

GILT = gradient(GOLD_LIGHT, GOLD, "#d9931f")
POLISHED = gradient("#cf8a1c", (0.3, GOLD_LIGHT), (0.55, GOLD), "#c47c14", across=True)

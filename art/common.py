"""Buttons and other furniture that every scene uses."""
from art.kit.asset import canvas, picture
from art.kit.ornaments import gold_star, sparkle
from art.kit.palette import AMETHYST, GOLD_LIGHT, LEAF, LIME, MIDNIGHT, PINK, RUBY, SKY, WHITE, Tone
from art.kit.svg import at, blurred, box, dot, glow, gradient, path, pattern, star
from art.kit.ui import icon, pill_button, plaque, round_button, rounded

BUTTON_SIZE = (96, 96)
GO_GREEN = Tone("#5fd65f", "#1d8f3c")
CAMERA_LENS = (dot(0, 2, 10.5, AMETHYST.dark) + dot(0, 2, 7, SKY.ball, WHITE, 1.5) + dot(-2.4, -0.4, 2, WHITE)
               + dot(15.5, -5.5, 2.2, RUBY.light))
BUTTONS = (
    ("setting_Menu.png", PINK, "home", ""),
    ("setting_Back.png", GO_GREEN, "next", ""),  # Despite its name, this is the button that goes on.
    ("BackBtn.png", SKY, "back", ""),
    ("PhotoShootBtn.png", AMETHYST, "camera", CAMERA_LENS),
)

BAR_FILL_SIZE = (270, 34)
BAR_TROUGH_CENTRE = (211, 46)
DIMMER_SIZE = (1800, 1800)


def button(tone, sign, detail):
    return round_button(tone, icon(sign, tone), detail)


def bar_frame():
    width, height = BAR_FILL_SIZE
    trough = rounded(width + 2, height + 2, height / 2 + 1, gradient(MIDNIGHT.dark, AMETHYST.dark), MIDNIGHT.dark)
    return (at(*BAR_TROUGH_CENTRE, pill_button(width + 20, height + 20, RUBY), trough),
            glow(42, 47, 42, GOLD_LIGHT), gold_star(42, 47, 39, turn=10), sparkle(72, 17, 9))


def bar_fill():
    width, height = BAR_FILL_SIZE
    stripes = pattern(24, 24, path("M-6-13H5V13H-6Z", "#ffffff30"), turn=30)
    return (rounded(width, height, height / 2, gradient(LIME.light, LEAF.light, GO_GREEN.dark)),
            rounded(width, height, height / 2, stripes),
            at(0, -8, rounded(width - 24, 9, 4.5, gradient("#ffffffc0", "#ffffff30"))))


def dimmer():
    return box(0, 0, *DIMMER_SIZE, 0, "#000", opacity=0.6)


def soft_star():
    return glow(0, 0, 24, WHITE, 0.6), blurred(0.8, star(0, 1, 18, WHITE, WHITE, waist=0.45))


def assets():
    for name, *look in BUTTONS:
        yield picture(name, BUTTON_SIZE, button, *look)
    yield canvas("XP_ProgressBar_1.png", (384, 92), bar_frame)
    yield picture("XP_ProgressBar_2.png", BAR_FILL_SIZE, bar_fill)
    yield picture("CoinBox1.png", (220, 80), plaque, 212, 72)
    yield canvas("Transparent.png", DIMMER_SIZE, dimmer)
    yield picture("star1.png", (48, 48), soft_star)

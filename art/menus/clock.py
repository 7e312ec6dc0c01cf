"""The clock that shows a face mask taking its time."""
from art.kit import (BLOSSOM, CREAM, GILT, GOLD_LINE, INK, MAROON, PEACOCK, PINK, RUBY, SLAB_FONT, WHITE, at, blossom,
                     dot, faded, gem, gradient, lace_mandala, lettering, path, pearl, picture, polar, rosette)

SIZE = (320, 320)


def hour_mark(hour):
    x, y = polar(100, 30 * hour)
    if hour % 3:
        return blossom(x, y, 10, PINK)
    return lettering(x, y + 12, str(hour), 34, MAROON, font=SLAB_FONT)


def face():
    return (rosette(24, dot(0, -140, 18, GILT, GOLD_LINE, 2)), dot(0, 0, 146, PEACOCK.fill, GOLD_LINE, 2),
            rosette(36, pearl(0, -137, 4.5)), dot(0, 0, 128, GILT, GOLD_LINE, 2),
            dot(0, 0, 121, gradient(WHITE, (0.7, CREAM), BLOSSOM.light, radial=True), GOLD_LINE, 2),
            faded(0.45, lace_mandala(0, 0, 76, BLOSSOM.dark)), [hour_mark(hour) for hour in range(1, 13)])


def hand():
    outline = "M-4 22L-5-46C-20-52-12-72 0-92C12-72 20-52 5-46L4 22Q0 30-4 22Z"
    return at(2, 3, path(outline, INK, opacity=0.2)), path(outline, RUBY.fill, RUBY.line), gem(0, 0, 10, PEACOCK)


def assets():
    yield picture("Clock_1.png", SIZE, face)
    yield picture("Clock_2.png", SIZE, hand)

"""Beards and mustaches, drawn in the face's frame. Every outline is given as its right half."""
import math

from art.faces.groom import HEAD_OUTLINE, SKIN
from art.faces.hair import HAIR, HAIR_DARK, HAIR_LIGHT, HAIR_SHINE, Lock
from art.faces.strokes import brush, haze, symmetric
from art.kit import at, clipped, glow, join, mirrored, path, pattern, scalloped, scatter, spread, stroke

# A full beard's upper edge, from below the lip to the sideburn.
_HIGH_CHEEK = "M0 186C40 186 70 168 82 128C112 122 146 90 154 14C158 12 164 12 168 14"
_LOW_CHEEK = "M0 204C30 206 60 196 84 172C124 140 150 96 155 14C158 12 164 12 167 14"


def _combed(outline, reach=150, bottom=260, fan=0.6):
    """Hair that is combed down to `bottom`, where it spreads `fan` times as wide as at the top."""
    strands = []
    for index, side in enumerate(spread(0.04, 1.08, 13)):
        top, stagger = 200 - 150 * side ** 2 * reach / 150, math.sin(index * 2.4)
        x, end = side * reach, bottom - 70 * side ** 2
        curve = f"M{x} {top}C{x * 1.05} {top + 40} {x * (1 + fan) / 2} {end - 40} {x * fan} {end}"
        strands += [brush(curve, 6, HAIR_LIGHT, (0.12 + 0.1 * stagger, 0.9 + 0.1 * stagger)),
                    brush(curve, 3.5, HAIR_SHINE, (0.3 + 0.1 * stagger, 0.6 + 0.1 * stagger), opacity=0.55)]
    return _growth(outline, mirrored(strands))


def _growth(outline, texture):
    return join(clipped(HEAD_OUTLINE, haze(outline, 16, SKIN.line, 0.5)), path(outline, HAIR),
                clipped(outline, glow(-20, 235, 130, HAIR_LIGHT, 0.45, ry=70), texture), stroke(outline, HAIR_DARK, 3))


def _beard(half, **combing):
    return lambda: _combed(symmetric(half), **combing)


def stubble():
    jaw = symmetric(_HIGH_CHEEK + "C190 140 120 260 0 260")
    bristles = pattern(13, 15, stroke("M0-2V2", HAIR, 3), stagger=True, turn=12)
    return clipped(HEAD_OUTLINE, haze(jaw, 20, HAIR, 0.14), path(jaw, HAIR, opacity=0.3),
                   path(jaw, bristles, opacity=0.5))


def curly_beard():
    outline = ("M-168 14L-154 14C-146 90-112 122-82 128C-70 168-40 186 0 186C40 186 70 168 82 128C112 122 146 90 154 14"
               "L" + scalloped("M168 14C214 190 130 322 0 322C-130 322-214 190-168 14", 17, 13)[1:] + "Z")
    curl = stroke("M-11 4C-14-12 10-16 12-2C13 8 0 11-1 2", HAIR_SHINE, 3.4, 0.6)
    return _growth(outline, [at(x, y, curl, turn=x * 3) for x, y in scatter(-190, 50, 380, 280, 90, 2)])


def mutton_chops():
    chop = "M154 14C148 70 126 104 94 122C88 144 92 170 104 194C140 174 176 130 174 76C173 56 171 34 168 14Z"
    return mirrored(_combed(chop, reach=170, bottom=270, fan=0.8))


BEARDS = {
    "trim": _beard(_HIGH_CHEEK + "C172 90 164 150 134 190C104 232 60 262 0 262"),
    "pointed": _beard(_HIGH_CHEEK + "C178 100 170 170 136 224C102 278 44 304 0 360", bottom=370, fan=0.3),
    "goatee": _beard("M0 182C8 182 14 181 18 180C18 194 14 200 14 204C34 206 50 196 62 190C66 230 36 272 0 292",
                     reach=64, bottom=300, fan=0.5),
    "forked": _beard(_HIGH_CHEEK + "C178 90 170 160 138 212C112 254 110 300 78 346C50 330 14 310 0 272",
                     bottom=360, fan=0.75),
    "stubble": stubble,
    "curly": curly_beard,
    "chin strap": _beard(_LOW_CHEEK + "C170 90 158 140 134 174C104 216 60 248 0 248"),
    "square": _beard(_HIGH_CHEEK + "C178 100 166 190 128 278C122 292 110 300 94 302C66 306 36 308 0 308",
                     bottom=340, fan=0.7),
    "mutton chops": mutton_chops,
    "anchor": _beard("M0 180C8 180 14 180 20 179C16 190 10 198 10 208C46 208 84 190 112 142C124 190 70 238 30 256"
                     "C20 262 10 280 0 300", reach=110, bottom=290, fan=0.4),
}

# The upper and the lower edge of one wing, from under the nose to the tip.
MUSTACHES = {
    "neat": Lock("M0 106C20 92 60 100 88 134", "M0 128C24 134 56 126 88 134"),
    "handlebar": Lock("M0 108C24 84 56 112 86 112C106 112 122 98 120 72",
                      "M0 124C20 138 56 138 86 134C120 128 136 100 120 72"),
    "pencil": Lock("M5 115C30 108 56 110 80 124", "M5 126C30 122 56 120 80 124"),
    "royal curl": Lock("M0 106C30 80 60 116 100 110C134 106 140 80 120 79C110 79 106 88 114 94",
                       "M0 126C24 142 70 140 104 132C160 118 160 64 118 67C96 70 96 96 114 94"),
    "horseshoe": Lock("M0 102C30 94 70 98 84 126C94 150 94 190 88 216",
                      "M0 128C24 128 52 122 64 136C72 150 68 190 68 212"),
    "walrus": Lock("M0 100C44 86 94 104 106 168", "M0 144C30 152 70 144 106 168"),
    "needle": Lock("M0 108C24 94 50 108 80 112C110 114 140 110 166 104",
                   "M0 126C24 134 50 130 80 126C110 122 140 116 166 104"),
    "bushy": Lock("M0 104C30 86 60 104 90 96C116 88 140 80 158 68",
                  "M0 126C24 140 60 140 96 140C140 138 164 104 158 68"),
    "chevron": Lock("M0 98C24 96 52 106 70 122", "M0 132C24 132 50 128 74 134"),
    "upswept": Lock("M3 112C24 100 50 118 76 116C100 112 112 96 116 68",
                    "M3 124C24 126 50 130 78 126C108 120 120 96 116 68"),
    "trailing": Lock("M8 108C36 98 76 104 88 140C94 170 90 204 102 236",
                     "M8 124C36 122 62 118 73 144C80 170 78 206 102 236"),
    "wavy": Lock("M0 106C20 88 44 98 64 110C84 120 96 96 116 98C132 100 140 114 154 104",
                 "M0 126C18 136 40 130 60 132C88 138 100 118 116 118C132 120 146 128 154 104"),
    "butterfly": Lock("M3 110C14 92 40 102 52 108C60 110 68 104 70 94",
                      "M3 122C12 134 36 134 52 128C66 122 74 110 70 94"),
    "scrolled": Lock("M0 104C36 84 84 104 110 130C124 144 146 138 146 118C146 108 136 104 130 112",
                     "M0 128C30 134 62 122 94 148C124 172 166 152 160 114C156 94 130 94 130 112"),
}


def beard(number):
    return list(BEARDS.values())[number - 1]()


def mustache(number):
    wing = list(MUSTACHES.values())[number - 1]
    hairs = [brush(wing.flow(across), 3.4, colour, span, opacity=0.8)
             for across, colour, span in ((0.25, HAIR_SHINE, (0.08, 0.5)), (0.5, HAIR_LIGHT, (0.03, 0.85)),
                                          (0.75, HAIR_LIGHT, (0.1, 0.7)))]
    return (mirrored(at(0, 4, path(wing.outline, SKIN.line, opacity=0.35))),
            mirrored(path(wing.outline, HAIR, HAIR_DARK, 3), hairs))

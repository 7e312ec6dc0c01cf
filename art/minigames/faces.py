"""The flying faces. The happy ones are round, sunny and crowned; the cross ones are spiky or stormy."""
from art.kit import (BLOSSOM, INK, PINK, RUBY, SAFFRON, SCARLET, TURMERIC, WHITE, Tone, arc, at, clipped, dot, glow,
                     heart, jasmine, marigold, mirrored, oval, path, picture, posy, rose, scalloped, star, stroke,
                     strung)
from art.minigames.finery import turban

SUNNY = Tone("#ffe04a", "#f7a315")
STORM = Tone("#8f86b8", "#433a70")
LINE = "#5a2410"


def _sunny_head():
    return (dot(0, 7, 53, WHITE), dot(0, 7, 50, SUNNY.ball, SAFFRON.line, 2.4),
            mirrored(glow(32, 20, 15, PINK.light, 0.95, 11)))


def _bright_eyes():
    return [(oval(x, 7, 8, 11, INK), dot(x - 2.5, 2.5, 3.6, WHITE), dot(x + 3, 12, 1.7, WHITE)) for x in (-18, 18)]


def _laugh():
    mouth = "M-22 21Q0 26 22 21C20 52-20 52-22 21Z"
    return (path(mouth, RUBY.line), clipped(mouth, oval(0, 45, 14, 10, PINK.light), oval(0, 21, 21, 8, WHITE)),
            stroke(mouth, LINE, 2.4))


def smiling():
    return (_sunny_head(), _bright_eyes(), stroke("M-20 28Q0 49 20 28", LINE, 4.5),
            at(0, -32, clipped("M-60-60H60V30Q30 42 0 26Q-30 42-60 30Z", turban()), scale=(1, 0.62)))


def laughing():
    crown = strung("M-42-22Q0-66 42-22", [marigold(0, 0, 13), jasmine(0, 0, 11), rose(0, 0, 14), jasmine(0, 0, 11)], 9)
    return _sunny_head(), mirrored(stroke("M9 6Q19-11 29 6", LINE, 5)), _laugh(), crown


def adoring():
    return _sunny_head(), mirrored(heart(20, 1, 16, RUBY, 8)), _laugh(), posy(0, -38, 48, PINK, BLOSSOM)


def _glare():
    eye = (path("M7 2L32-8C38 16 10 20 7 2Z", WHITE, INK, 2), dot(18, 5, 5, INK), dot(16.5, 3.5, 1.6, WHITE),
           stroke("M5-2L34-15", INK, 7))
    return mirrored(eye)


def fuming():
    return (star(0, 0, 60, WHITE, WHITE, 7, points=12, waist=0.74),
            star(0, 0, 59, SCARLET.ball, SCARLET.line, 2.5, points=12, waist=0.74), at(0, -6, _glare()),
            path("M-19 31C-18 12 18 12 19 31Q0 26-19 31Z", WHITE, INK, 2.6), stroke("M-7 18V28M7 18V28", INK, 1.5))


def stormy():
    cloud = scalloped(arc(0, -12, 50, ry=37), 8, 10)
    bolt = "M-4 28H12L5 42H15L-8 62L-3 48H-12Z"
    bolts = [at(x, y, path(bolt, WHITE, WHITE, 6), path(bolt, TURMERIC.fill, SAFFRON.line, 1.6))
             for x, y in ((-26, -3), (24, -1))]
    return (stroke(cloud, WHITE, 7), bolts, path(cloud, STORM.ball, STORM.line, 2.5), at(0, -18, _glare()),
            stroke("M-16 19Q0 1 16 19", INK, 5))


FACES = (smiling, laughing, adoring, fuming, stormy)


def assets():
    for number, face in enumerate(FACES, 1):
        yield picture(f"MG1_Imoji_{number}.png", (130, 130), face)

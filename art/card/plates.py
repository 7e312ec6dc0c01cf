"""The name plates, centred on the origin. All are pale inside, since they share one title."""
from art.kit import (AMETHYST, BLOSSOM, CORAL, EMERALD, GILT, GOLD, GOLD_LINE, IVORY, LEAF, LIME, MAROON, PEACOCK, PINK,
                     POINTED_PETAL, POLISHED, RUBY, SAFFRON, SAPPHIRE, SKY, TURMERIC, WHITE, WOOD, Tone, arc, at,
                     border, box, brooch, dot, drop_gem, gem, gold_star, gradient, heart, jasmine, lettering, lighten,
                     marigold, mirrored, path, pearls, piping, posy, rounded, scalloped, stroke, strung, tapered,
                     tassel)
from art.kit.creatures import butterfly, painted

PILL = "M0-50H122C186-50 186 50 122 50H-122C-186 50-186-50-122-50Z"


def title():
    rule = mirrored(path(tapered("M12 28Q40 22 78 28", 3), "#d9931f"), dot(84, 28, 2, "#d9931f"))
    return lettering(0, 8, "Wedding Invitation", 34, gradient(RUBY.light, MAROON), WHITE, 1.5), rule, heart(0, 28, 7.5)


def _face(tone):
    return gradient(WHITE, lighten(tone.light, 0.78))


def _framed(outline, tone, inner=(0.93, 0.8)):
    return (path(outline, tone.fill), piping(outline, 5),
            at(0, 0, path(outline, _face(tone), GOLD, 2.5), scale=inner))


def cartouche():
    outline = ("M0-62C20-50 60-56 120-54Q146-54 148-34C172-32 170-8 186 0C170 8 172 32 148 34Q146 54 120 54"
               "C60 56 20 50 0 62C-20 50-60 56-120 54Q-146 54-148 34C-172 32-170 8-186 0C-170-8-172-32-148-34"
               "Q-146-54-120-54C-60-56-20-50 0-62Z")
    return _framed(outline, PEACOCK), mirrored(gem(160, 0, 6))


def banner():
    cloth = "M-152-42Q0-66 152-42V52Q0 34-152 52Z"
    end = painted("M124-24H188L170 18L188 62H124Z", PINK), stroke("M140-16H176M140 54H176", GOLD, 2)
    return (mirrored(end, path("M124 62L152 52L124 44Z", PINK.line)), path(cloth, _face(PINK)), piping(cloth, 5),
            stroke("M-142-34Q0-57 142-34", PINK.light, 3, dash=(0, 8)))


def scroll():
    sheet = "M-160-50Q-80-40 0-50T160-50V50Q80 40 0 50T-160 50Z"
    roller = (box(156, -62, 8, 124, 4, WOOD.silk), box(149, -53, 22, 106, 6, RUBY.silk, RUBY.line, 1.5),
              [(box(147, y - 4, 26, 8, 4, POLISHED, GOLD_LINE, 1), dot(160, y * 1.26, 7, GILT, GOLD_LINE))
               for y in (-50, 50)], tassel(174, -50, 52, EMERALD, -8))
    return (path(sheet, _face(SAFFRON), GOLD_LINE, 2), at(0, 0, stroke(sheet, SAFFRON.light, 2), scale=(1, 0.85)),
            mirrored(roller))


def doily():
    return (painted(scalloped(PILL, 30, 11), AMETHYST), strung(PILL, dot(0, -4, 2.4, WHITE), 60),
            at(0, 0, path(PILL, _face(AMETHYST)), pearls(PILL, 4.4), scale=(0.96, 0.88)))


def betel_leaf():
    blade = "M-166 0C-190-70-60-72 40-54C110-42 150-24 186-8C150 20 110 46 40 56C-60 72-190 70-166 0Z"
    return (stroke("M-164 0Q-180 0-188 12", LEAF.dark, 6), painted(blade, LEAF, 2.5),
            at(-3, 0, path(blade, _face(LIME), GOLD, 3), scale=(0.92, 0.8)), jasmine(-152, -36, 17),
            jasmine(-128, -50, 12), jasmine(136, 32, 15), jasmine(112, 44, 10))


def starry_cloud():
    puff = scalloped(arc(0, 0, 168, ry=46), 13, 15) + "Z"
    return (path(puff, _face(SKY), SKY.dark, 7), stroke(puff, SKY.pale, 3.5), gold_star(-158, -32, 20, turn=-14),
            gold_star(158, 32, 18, turn=12), gold_star(128, 50, 10), gold_star(-128, -52, 10))


def jewel():
    outline = "M0-50H140L176 0L140 50H-140L-176 0L-140-50Z"
    return (path(outline, _face(SAPPHIRE)), border(outline, 20, SAPPHIRE, "mirrors"),
            mirrored(brooch(168, 0, 21, RUBY, SKY)), drop_gem(0, 58, 12, RUBY, 180))


def sunflower():
    def petals(tone, count, size):
        return strung(PILL, at(0, 12, painted(POINTED_PETAL, tone, 4), scale=(0.42, size)), count)

    return (petals(SAFFRON, 34, 0.3), petals(TURMERIC, 51, 0.22),
            at(0, 0, path(PILL, _face(TURMERIC)), piping(PILL, 6), scale=(0.97, 0.92)), mirrored(marigold(166, 0, 17)))


def rose_bower():
    return (rounded(346, 106, 20, CORAL.fill, CORAL.line), rounded(332, 92, 14, _face(CORAL), GOLD, 2.5),
            posy(-140, 42, 54, RUBY, BLOSSOM, 26), posy(138, -40, 52, PINK, Tone(WHITE, IVORY.dark), 26),
            butterfly(152, 44, 20, SKY, PINK, 20))


PLATES = (cartouche, banner, scroll, doily, betel_leaf, starry_cloud, jewel, sunflower, rose_bower)

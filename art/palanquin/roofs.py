"""The ten roofs. Each stands on the origin, takes the palanquin's two tones, and is at most 178 high."""
from art.kit import (BRASS, DROP, GILT, GOLD, GOLD_LINE, HEART, IVORY, POINTED_PETAL, WHITE, arc, at, border, brooch,
                     clipped, cusped_arch, dot, drop_gem, gem, glow, gold_star, gradient, heart, join, kalash,
                     lace_mandala, mirrored, path, pattern, pearl, pearls, piping, sag, scalloped, spread, sprig, star,
                     stroke, strung)
from art.kit.creatures import crescent, elephant, feather_fan, peacock_body, swan
from art.procession.trimmings import finial, parasol


def _shell(outline, tone, *ornament):
    """A rounded, painted surface edged in gold."""
    return join(path(outline, tone.silk), clipped(outline, ornament, glow(-50, -92, 90, WHITE, 0.3, 44)),
                piping(outline, 5))


def _onion(tone, accent):
    outline = "M-124 0C-172-46-126-96-54-114Q-12-124 0-140Q12-124 54-114C126-96 172-46 124 0Z"
    ribs = mirrored(piping(f"M{reach} 0C{reach * 1.6}-60 {reach * 0.5}-104 0-132", 3.5) for reach in (26, 76))
    sprigs = mirrored(sprig(x, y, 15, turn=turn) for x, y, turn in ((0, -66, 0), (60, -62, -10), (112, -54, -14)))
    return _shell(outline, tone, ribs, sprigs, border("M-150-14H150", 28, accent, "gems")) + finial(0, -134, 42)


def onion_domes(tone, accent):
    return mirrored(at(176, 0, _onion(accent, tone), scale=(0.4, 0.56))), _onion(tone, accent)


def peacock_train(tone, accent):
    hump = "M-226 0C-190-40-90-34 0-38C90-34 190-40 226 0Z"
    plumage = pattern(26, 22, stroke("M-13-5Q0 16 13-5", GOLD, 1.8), dot(0, -2, 3, accent.light), stagger=True)
    return (at(0, 0, feather_fan(0, -8, 168, 76), scale=(1.2, 1)), _shell(hump, tone, path(hump, plumage)),
            at(0, -4, peacock_body(), scale=1.15))


def temple_tiers(tone, accent):
    def tier(y, half):
        slope = f"M{-half} {y}Q{34 - half} {y - 6} {54 - half} {y - 40}H{half - 54}Q{half - 34} {y - 6} {half} {y}Z"
        niche = path(cusped_arch(0, -13, 19, 12, 2), accent.dark, GOLD, 2)
        niches = strung(f"M{66 - half} {y - 21}H{half - 66}", niche, gap=32)
        return (mirrored(finial(half - 12, y - 2, 32)), _shell(slope, tone, niches),
                border(f"M{-half + 6} {y}H{half - 6}", 11, accent, "gems"))

    return kalash(0, -118, 58, accent), tier(0, 232), tier(-40, 172), tier(-80, 112)


def striped_tent(tone, accent):
    outline = "M-232 0C-150-26-50-62 0-132C50-62 150-26 232 0Z"
    stripes = (path(f"M0-132Q{x * 0.25}-50 {x - 23} 0h46Q{x * 0.3}-50 0-132Z", IVORY.fill, GOLD, 2)
               for x in spread(-184, 184, 5))
    flag = (path("M0-42C18-50 28-30 56-36C36-16 18-26 0-18Z", accent.fill, accent.line, 1.5), piping("M0 0V-42", 5),
            pearl(0, -44, 4.5, BRASS))
    loops = (pearls(sag((x, -40), (x + 66, -40), 17), 4, accent) for x in (-99, -33, 33))
    return (mirrored(at(186, -12, flag, scale=1.15)), at(0, -126, flag), _shell(outline, tone, stripes), loops,
            strung("M-99-40H99", gem(0, 0, 6, accent), 4), gem(0, -124, 9, accent))


def tiled_vault(tone, accent):
    ridge = "M-170 0C-160-150 160-150 170 0"
    tiles = pattern(30, 24, stroke("M-15-6Q0 20 15-6", GOLD, 2), stagger=True)
    gable = path(cusped_arch(0, -88, 116, 0, 3), accent.ball, GOLD, 5), lace_mandala(0, -33, 36, width=1.8)
    return (finial(0, -112, 60), mirrored(finial(62, -102, 40)), _shell(ridge + "Z", tone, path(ridge, tiles)), gable,
            pearls(ridge, 5), mirrored(at(-194, 0, elephant(accent), scale=0.66)))


def lotus_bloom(tone, accent):
    def whorl(paint, seats):
        blade = (path(POINTED_PETAL, paint, tone.dark, 1.3), stroke("M0-10V-74", GOLD, 1.2),
                 at(0, -78, path(DROP, GOLD), scale=0.09))
        return [mirrored(at(x, 4, blade, turn=turn, scale=size)) for x, turn, size in seats]

    outer = whorl(tone.fill, ((110, 70, (1.3, 1.38)), (76, 44, (1.7, 1.62)), (36, 21, (1.9, 1.74)), (0, 0, (2, 1.8))))
    inner = whorl(gradient(tone.light, (0.55, tone.pale), WHITE),
                  ((96, 58, (1.3, 1.08)), (50, 30, (1.7, 1.22)), (0, 0, (2, 1.3))))
    return outer, inner, brooch(0, -34, 28, tone, accent)


def starry_dome(tone, accent):
    outline = "M-196 0C-190-76-90-104 0-104C90-104 190-76 196 0Z"
    night = pattern(52, 44, star(0, 0, 8, GOLD), dot(24, 0, 1.8, WHITE), stagger=True)
    wands = (piping(f"M{x} 0V{y}", 4) + gold_star(x, y, r, turn=x / 8)
             for x, y, r in ((84, -134, 18), (152, -108, 21), (214, -62, 18)))
    return (mirrored(wands), _shell(outline, tone, path(outline, night), border("M-200-13H200", 26, accent, "waves")),
            crescent(0, -138, 36, -40), gold_star(2, -152, 15))


def royal_crown(tone, accent):
    cap = "M-170 0C-226-110-80-146 0-112C80-146 226-110 170 0Z"
    hoop = "M112-20C160-120 50-146 0-112"
    half = "M0 0H200L228-84Q178-22 144-44L122-92Q92-30 60-46Q20-44 0-100Z"
    points = (path(half, GILT, GOLD_LINE), pearl(228, -86, 10), pearl(122, -94, 10), drop_gem(120, -42, 19, accent),
              gem(186, -26, 9, tone), gem(62, -22, 10, tone))
    return (_shell(cap, tone), mirrored(piping(hoop, 14), pearls(hoop, 4.5)), finial(0, -112, 30),
            heart(0, -154, 21, tone), mirrored(points), brooch(0, -40, 32, tone, accent), pearl(0, -100, 10))


def swan_shell(tone, accent):
    flute = (path("M0 0L-23-140C-22-176 22-176 23-140Z", gradient(tone.light, (0.5, tone.pale), WHITE), GOLD_LINE),
             stroke("M0-50V-132", GOLD, 3), pearl(0, -144, 7, accent))
    flutes = (mirrored(at(0, 0, flute, turn=turn, scale=1.04 - turn / 500)) for turn in (76, 57, 38, 19, 0))
    boss = path(scalloped(arc(0, 0, 52, -90, 90), 7, 8), GILT, GOLD_LINE) + pearl(0, -24, 24)
    return flutes, boss, mirrored(at(118, 0, swan(), scale=0.88))


def three_parasols(tone, accent):
    hump = "M-220 0Q-170-36-100-28Q0-78 100-28Q170-36 220 0Z"
    hearts = pattern(34, 26, at(0, 0, path(HEART, GOLD), scale=0.13), stagger=True)
    return (mirrored(parasol(164, -70, 68, accent, tone, 16)), parasol(0, -88, 82, tone, accent),
            _shell(hump, tone, path(hump, hearts)), heart(0, -30, 24, accent))

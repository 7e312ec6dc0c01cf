"""Animals for crests and panels. Each is placed by its centre and radius; those in profile face right."""
from art.kit import (BRASS, EMERALD, GILT, GOLD, GOLD_LINE, INK, LEAF, LIME, PEACOCK, PINK, POINTED_PETAL, RUBY,
                     SAFFRON, SAPPHIRE, SCARLET, SKY, WHITE, Tone, at, dot, drop_gem, gem, gradient, mirrored, oval,
                     path, pearls, reused, scalloped, spread, sprig, stroke)

SNOW = Tone("#ffffff", "#c3c6e6")
DOVE_GREY = Tone("#d5dcf5", "#8f97c8")
LONG_NECKED_BIRD = ("M-52 0C-36 12-22 4-4 10C10 14 20 12 17 0C14-12 2-20 4-36C6-55 33-56 37-39L34-30C28-28 24-33 21-31"
                    "C17-25 42-8 42 18C42 40 20 48-4 48C-32 48-48 28-52 0Z")
PARROT = "M14-46C32-46 38-30 34-14C38 14 20 38-12 36C-26 20-12 0-6-16C-8-34 0-46 14-46Z"
ELEPHANT = ("M-46 6C-48-22-24-30 0-26C8-42 36-40 40-18C42-8 52-6 53-18C54-26 50-32 54-37L62-34C60-26 66-20 63-8"
            "C59 8 40 10 28 4C24 10 22 16 22 22L24 48H4L2 26Q-10 30-22 26L-24 48H-44Z")


def _figure(x, y, r, *shapes, turn=0):
    return at(x, y, reused(*shapes), scale=r / 50, turn=turn)


def _eye(x, y):
    return dot(x, y, 2.8, INK) + dot(x + 0.9, y - 1, 1, WHITE)


def _wing(tone):
    plume = path(POINTED_PETAL, gradient(tone.light, (0.55, tone.light), tone.dark), tone.line, 2.4)
    return [at(18, 30, plume, turn=turn, scale=(0.5, length))
            for turn, length in ((-42, 0.66), (-57, 0.74), (-72, 0.68), (-87, 0.55))]


def _long_necked(tone, wing_tone):
    return (path("M35-42L51-30L32-30Z", SAFFRON.fill, SAFFRON.line, 1.2),
            path(LONG_NECKED_BIRD, gradient(tone.light, (0.55, tone.light), tone.dark), tone.line, 1.5),
            _wing(wing_tone), _eye(26, -41), pearls("M17-2Q25 0 32-9", 2.6, BRASS))


def swan(x, y, r):
    crown = path("M12-49L8-62L16-57L20-66L24-57L32-61L28-49Q20-52 12-49Z", GILT, GOLD_LINE, 1.1)
    return _figure(x, y, r, _long_necked(SNOW, SNOW), crown)


def peacock(x, y, r):
    """Without its train, which `feather_fan` spreads."""
    crest = (at(19, -50, stroke("M0 0V-12", GOLD_LINE, 1.2), drop_gem(0, -16, 6, PEACOCK, 180), turn=turn)
             for turn in (-42, -10, 22))
    return _figure(x, y, r, crest, _long_necked(SAPPHIRE, EMERALD),
                   oval(26, -41, 6, 4.4, WHITE), _eye(26, -41))


def feather_fan(x, y, length, reach=78, count=11):
    """A peacock's train, spreading `reach` degrees to either side of (x, y)."""
    vane = path("M0 0C-20-56-17-98 0-102C17-98 20-56 0 0Z", gradient(LIME.light, (0.3, EMERALD.light), PEACOCK.dark),
                EMERALD.line, 0.9)
    eye = oval(0, -84, 8, 10.5, GILT), oval(0, -83, 6, 7.5, SKY.fill), oval(0, -82, 3.6, 4.4, SAPPHIRE.dark)
    feather = reused(vane, stroke("M0 0V-72", GOLD, 0.9), eye)
    step = reach / (count - 1)
    rows = ((1, spread(-reach, reach, count)), (0.72, spread(step - reach, reach - step, count - 1)))
    return [at(x, y, feather, scale=size * length / 102, turn=turn)
            for size, turns in rows for turn in sorted(turns, key=abs, reverse=True)]


def parrot(x, y, r, tone=LEAF):
    tail = (at(-2, 22, path(POINTED_PETAL, PEACOCK.fill, PEACOCK.line, 3), turn=turn, scale=(0.34, length))
            for turn, length in ((-122, 0.62), (-106, 0.78), (-92, 0.6)))
    return _figure(x, y, r, tail, stroke("M4 34V47h7M14 30V47h7", SAFFRON.dark, 3),
                   path(PARROT, tone.ball, tone.line, 1.5), stroke("M-5-17Q14-4 33-15", PINK.light, 3.5),
                   path("M8-6C24 6 8 30-28 32C-18 16-12-10 8-6Z", EMERALD.fill, tone.line, 1.4),
                   stroke("M4 8Q-2 20-14 25M-3 5Q-8 15-15 20", LIME.light, 1.4),
                   path("M31-37C46-38 49-22 41-14C39-21 35-21 30-22Z", SCARLET.ball, SCARLET.line, 1.2),
                   dot(20, -31, 5.5, WHITE), _eye(21, -31))


def elephant(x, y, r, cloth=RUBY, tone=DOVE_GREY):
    blanket = "M-38-20Q-22-31-2-27V8" + scalloped("M-2 8H-38", 4, 5).replace("M", "L") + "Z"
    far_legs = path("M-30 20H-12L-13 45H-30ZM12 14H27L33 44H16Z", tone.dark, tone.line, 1.3)
    toes = (oval(foot + dx, 45.5, 2.4, 2, WHITE) for foot in (-34, 14) for dx in (-6, 0, 6))
    return _figure(x, y, r, stroke("M-45-2Q-54 6-53 22", tone.line, 2.5), far_legs,
                   path(ELEPHANT, tone.fill, tone.line, 1.5), toes, stroke("M-43 38H-25M5 38H22", GOLD, 3.5),
                   path(blanket, cloth.fill, GOLD, 2.6), sprig(-21, -8, 13),
                   path("M16-34Q32-38 39-22Q26-20 16-34Z", cloth.fill, GOLD, 1.8),
                   path("M17-26C-8-40-12 0 6 10C16 10 22-8 17-26Z", tone.ball, tone.line, 1.4),
                   path("M13-21C-2-28-4-4 7 3C12 2 16-10 13-21Z", PINK.pale), _eye(29, -15),
                   path("M31 0Q38 12 50 11Q40 17 27 5Z", WHITE, tone.line, 1))


def butterfly(x, y, r, tone=PINK, second=SAFFRON, turn=0):
    wings = (path("M2 0C30-4 46 18 34 34C20 48 4 26 2 0Z", second.ball, second.line, 2),
             path("M2 2C6-30 34-50 48-36C58-18 34 6 2 2Z", tone.ball, tone.line, 2),
             gem(33, -23, 6, second), dot(19, -10, 3.5, WHITE), dot(23, 22, 5, WHITE),
             stroke("M1-16Q4-32 12-38", INK, 1.6), dot(12, -38, 2.4, INK))
    return _figure(x, y, r, mirrored(wings), oval(0, 6, 4.5, 20, GILT, GOLD_LINE), dot(0, -15, 6, GILT, GOLD_LINE),
                   turn=turn)

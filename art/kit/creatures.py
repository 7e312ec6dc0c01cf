"""Animals and things of the sky. Import them from this module by name."""
from art.kit import (BLOSSOM, BRASS, CORAL, CREAM, EMERALD, GILT, GOLD, GOLD_LINE, INK, IVORY, LIME, PEACOCK, PINK,
                     RUBY, SAFFRON, SAPPHIRE, SCARLET, SKY, WHITE, Tone, alpha, at, border, brooch, clipped, dot,
                     drop_gem, fringe, gem, glow, gradient, mirrored, oval, path, pearl, pearls, reused, spread, stroke)

ELEPHANT_GREY = Tone("#cfd0ee", "#8c8cc4")
SWAN_WHITE = Tone(WHITE, "#b9c8e8")


def painted(d, tone, width=1.6):
    return path(d, tone.fill, tone.line, width)


def eye(x, y, r):
    return oval(x, y, r * 0.85, r, INK) + dot(x - r * 0.25, y - r * 0.35, r * 0.36, WHITE)


def cloud(x, y, r, colour=WHITE, opacity=0.85, solid=False):
    """Unless it is `solid`, it thins towards its base, as a far cloud does."""
    puffs = "M-60 12C-74 8-66-10-50-6C-50-26-22-30-14-16C-6-44 34-38 34-12C52-22 68-4 58 4C74 4 72 12 60 12Z"
    if solid:
        return at(x, y, path(puffs, gradient(colour, colour, "#e3efff")), scale=(r / 64, r / 46))
    return at(x, y, path(puffs, gradient(colour, alpha(colour, 0.35)), opacity=opacity), scale=r / 68)


def crescent(x, y, r, turn=0):
    shape = "M8-49C-60-56-72 44-4 50C20 51 42 36 48 14C4 44-36-10 8-49Z"
    return at(x, y, path(shape, GILT, GOLD_LINE, 2.5), stroke("M-24-32Q-48-6-34 22", WHITE, 4, 0.7), scale=r / 50,
              turn=turn)


def bubble(x, y, r):
    """A small one, for a button's sign."""
    return dot(x, y, r, "#e6f8ffcc", SKY.dark, 0.7) + dot(x - r / 3, y - r / 3, r / 4, WHITE)


def butterfly(x, y, r, tone=PINK, second=SAFFRON, turn=0):
    upper, lower = "M2-2C8-30 30-46 46-42C56-30 46-2 2 4Z", "M2 2C26-2 44 10 38 28C30 46 8 36 2 2Z"
    wing = (path(lower, second.ball, GOLD_LINE, 3), stroke(lower, GOLD, 1.5), drop_gem(22, 20, 11, tone, -45),
            path(upper, tone.ball, GOLD_LINE, 3), stroke(upper, GOLD, 1.5), drop_gem(26, -19, 14, second, -130),
            pearls("M33-37Q50-40 44-20", 1.8), stroke("M1-16Q4-30 11-35", GOLD_LINE, 1.4), pearl(11, -35, 2.6))
    return at(x, y, mirrored(wing), oval(0, 8, 4, 18, GILT, GOLD_LINE, 1), pearl(0, -13, 5.5, BRASS), scale=r / 50,
              turn=turn)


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


def peacock_body():
    """From the front and without its train, standing on the origin; 110 tall."""
    body = "M0-4C-26-6-26-38-12-52C-4-62-12-72-10-84C-8-98 12-98 13-85C13-74 6-68 12-54C26-36 24-6 0-4Z"
    crest = (at(1, -93, stroke("M0 0V-11", SAPPHIRE.dark, 1.2), pearl(0, -13, 2.8, SAPPHIRE), turn=turn)
             for turn in (-28, 0, 28))
    return (mirrored(stroke("M7-8V0M2 1L7-1L13 1", SAFFRON.dark, 2.5),
                     painted("M14-44C34-38 36-16 26-6C14-10 8-26 14-44Z", PEACOCK)),
            crest, painted("M11-88L24-82L11-79Z", SAFFRON, 1), path(body, SAPPHIRE.ball, SAPPHIRE.line, 1.5),
            oval(4, -85, 5.5, 4.5, WHITE), eye(4.5, -85, 3), pearls("M-12-51Q0-40 12-52", 2.2, BRASS),
            drop_gem(0, -36, 7))


def peacock():
    """With its train spread, standing on the origin; 180 wide."""
    return feather_fan(0, -42, 91, 104), peacock_body()


def elephant(cloth=RUBY):
    """Faces right with its trunk raised, standing on the origin; 170 wide."""
    skin = ELEPHANT_GREY

    def leg(x, tone):
        return at(x, 0, painted("M-13-44H13L12-4Q12 0 8 0H-9Q-13 0-13-4Z", tone), pearls("M-10-12H10", 2.5, BRASS),
                  [oval(toe, -2.5, 3, 2.5, CREAM) for toe in (-6, 1, 8)])

    far = Tone(skin.dark, skin.dark)
    body = "M-68-56C-70-94-36-104-8-102C24-102 40-80 36-52C32-22-64-14-68-56Z"
    head = ("M10-92C14-120 52-122 61-96C64-84 72-82 73-94C74-102 68-108 70-116Q77-122 83-116C82-108 89-100 87-88"
            "C84-64 62-60 50-62C30-50 6-64 10-92Z")
    blanket = "M-52-94Q-24-108 6-101V-52Q-24-36-54-52Z"
    return (stroke("M-66-66Q-80-56-77-38", skin.line, 3), oval(-77, -34, 3.5, 6, skin.line), leg(-32, far),
            leg(24, far),
            leg(-50, skin), leg(8, skin), path(body, skin.ball, skin.line, 1.6), fringe("M-52-51Q-24-37 4-51", 11),
            painted(blanket, cloth), clipped(blanket, border("M-60-58Q-24-40 12-58", 13, PEACOCK, "temple")),
            brooch(-27, -77, 15), path(head, skin.ball, skin.line, 1.6),
            painted("M24-104C0-122-14-92-4-72C4-54 26-62 28-80Z", skin),
            path("M20-99C4-110-4-90 2-76C8-66 20-70 22-82Z", BLOSSOM.fill),
            painted("M26-111Q44-120 57-103Q44-96 26-111Z", cloth, 1), pearls("M26-110Q44-96 57-103", 2, BRASS),
            glow(44, -75, 9, PINK.light), eye(46, -88, 4.4), painted("M52-68Q60-58 72-62Q62-50 48-62Z", IVORY, 1))


def parrot(tone=EMERALD, wing=LIME):
    """Faces right, perched on the origin; 100 tall with its tail."""
    return (painted("M-14-12C-26 4-32 20-36 36C-22 26-10 12-2-4Z", PEACOCK),
            painted("M-12-10C-20 8-22 22-22 34C-12 22-4 8 0-6Z", wing), stroke("M0-6V2M7-6V2", SAFFRON.dark, 3),
            path("M-16-8C-22-26-12-40-10-52C-8-72 22-72 22-50C22-42 18-40 20-30C22-10 0 2-16-8Z", tone.ball, tone.line,
                 1.5), painted("M-6-38C10-38 10-14-22-2C-22-16-20-34-6-38Z", wing),
            stroke("M-4-26Q-8-16-16-10M-10-28Q-14-22-16-16", wing.dark, 1.2),
            stroke("M-9-46Q4-36 19-41", PINK.light, 3),
            painted("M19-59C31-60 33-48 28-42Q25-48 19-47Z", SCARLET, 1), dot(10, -55, 5, WHITE), eye(10.6, -55, 3.3))


def swan():
    """Faces left, towards a mate in the mirror, and floats on y = 0."""
    body = ("M20-98C16-126 62-138 68-102C72-78 36-56 32-38C50-50 96-40 128-66C132-22 104 0 62 0C24 0 6-14 10-36"
            "C16-62 56-82 54-102C52-118 36-116 36-102C36-90 22-86 20-98Z")
    wing = "M46-26C50-56 84-56 106-84Q116-68 106-56L120-58Q118-42 104-36L112-32C98-10 56-4 46-26Z"
    return (painted("M21-101L6-82L29-92Z", CORAL, 1), painted(body, SWAN_WHITE), painted(wing, SWAN_WHITE),
            stroke("M64-28Q88-34 104-56M68-20Q90-24 104-36", SWAN_WHITE.dark, 1.6), eye(29, -105, 2.8),
            at(38, -123, path("M-8 2L-11-12L-4-6L0-15L4-6L11-12L8 2Z", GILT, GOLD_LINE, 1), turn=-16),
            pearls("M21-55Q28-46 37-47", 2.5, BRASS), gem(25, -44, 3))

"""Particle files and their textures.

A file is an XML property list of the settings below. Angles are in degrees counter-clockwise from +x with y up, and
a variance v means anything within v either way. Most backgrounds are light, where added light cannot be seen, so the
textures carry their own colour and outline and are blended normally.
"""
import math
import plistlib

from art.kit.asset import picture, text_file
from art.kit.svg import at, dot, glow, gradient, oval, path, polar, rosette, star, stroke

TEXTURE_SIZE = (64, 64)
ENDLESS = -1.0
FADED = (1.0, 1.0, 1.0, 0.0)
WHOLE_NUMBERS = {"totalParticles"}


def gold_star():
    return (glow(0, 0, 32, "#ffe9a0"), star(0, 1, 25, gradient("#fff6b8", "#ffc21f", "#f59300"), "#b9650a", 2.5),
            star(-1, -1, 11, "#fffbe0", opacity=0.8))


def twinkle(fill, line, halo):
    rays = "M0 -27Q4 -4 27 0Q4 4 0 27Q-4 4 -27 0Q-4 -4 0 -27Z"
    return glow(0, 0, 32, halo, 0.85), path(rays, gradient("#ffffff", fill, radial=True), line, 2)


def heart():
    outline = "M0 25C-38 0 -26 -27 -10 -23Q-3 -21 0 -13Q3 -21 10 -23C26 -27 38 0 0 25Z"
    return path(outline, gradient("#ff9ec4", "#ec2a72"), "#a3124c", 2.5), stroke("M-19 -8Q-18 -16 -11 -16", "#fff", 3.5)


def blossom():
    petal = oval(0, -16, 10, 13, gradient("#28c4c9", "#c8fbf5"), "#0b7580", 2)
    return rosette(5, petal), dot(0, 0, 7, "#ffd23f", "#b9650a", 2)


def droplet():
    """Round, since a particle does not turn to face the way it flies."""
    water = gradient("#e9faff", "#6cc8f7", "#2f97e0", radial=True, focus=(0.35, 0.3))
    return dot(0, 0, 27, water, "#2380c8", 4), oval(-9, -10, 8, 6, "#fff")


def puff():
    """A wisp of cloud, shaded blue underneath so that it shows against a pale wall."""
    lobes = [polar(11, angle) for angle in range(10, 360, 72)]
    return [glow(x, y + 2, 19, "#9cc3dd", 0.6) for x, y in lobes], [glow(x, y - 1, 16, "#ffffff") for x, y in lobes]


def petal():
    """Orange, so that taking away green turns a marigold's petal into a rose's."""
    outline = "M0 28C-24 14 -27 -16 -12 -25Q-4 -28 0 -21Q5 -28 13 -24C27 -14 22 14 0 28Z"
    return (path(outline, gradient("#ffd977", "#ffa95a", "#f0803c"), "#c25a28", 2),
            stroke("M0 22Q-3 6 0 -10", "#e8863c", 1.5), at(-11, -9, oval(0, 0, 3, 9, "#fff0c0", opacity=0.7), turn=8))


TEXTURES = {
    "particle_star.png": (gold_star,),
    "particle_heart.png": (heart,),
    "particle_blossom.png": (blossom,),
    "particle_droplet.png": (droplet,),
    "particle_puff.png": (puff,),
    "particle_petal.png": (petal,),
    "particle_pink.png": (twinkle, "#ffc2de", "#e8408f", "#ff7ab8"),
    "particle_yellow.png": (twinkle, "#fff07a", "#e09a00", "#ffd92e"),
    "particle_white.png": (twinkle, "#ffffff", "#9a8aa8", "#ffffff"),
}


def burst(texture, count, speed, size, life=0.7, **more):
    """All at once and in every direction, tumbling and shrinking away."""
    return dict(
        texture=texture, totalParticles=count, duration=0.1, emissionRate=count / 0.08,
        life=life, lifeVariance=life / 4, angle=90, angleVariance=180, speed=speed, speedVariance=speed * 0.45,
        gravity=(0, -220), positionVariance=(10, 10), startSize=size, startSizeVariance=size / 3, endSize=size / 4,
        startSpinVariance=40, endSpinVariance=220, endColour=(1, 1, 1, 0.45)) | more


def glitter(texture, **more):
    """A cloud of twinkles drifting off a tool."""
    return dict(
        texture=texture, totalParticles=26, duration=ENDLESS, life=0.65, lifeVariance=0.2,
        angle=90, angleVariance=180, speed=125, speedVariance=60, positionVariance=(40, 40),
        startSize=42, startSizeVariance=16, endSize=8, endSpinVariance=120, endColour=(1, 1, 1, 0.3)) | more


def water(**more):
    return dict(texture="particle_droplet.png", totalParticles=110, duration=ENDLESS, life=0.6, lifeVariance=0.12,
                endSize=13, endSizeVariance=4, endColour=(1, 1, 1, 0.35)) | more


def vapour(**more):
    return dict(texture="particle_puff.png", totalParticles=30, duration=ENDLESS, life=0.9, lifeVariance=0.2,
                startSize=44, startSizeVariance=12, endSize=125, endSizeVariance=25, startSpinVariance=30,
                endSpinVariance=90, startColour=(1, 1, 1, 0.85), endColour=FADED) | more


def along(angle, length):
    return length * math.cos(math.radians(angle)), length * math.sin(math.radians(angle))


SALON_SHOWER_TURN = 45  # The salon turns this emitter counter-clockwise, and its gravity with it.

SYSTEMS = {
    "ToolStarParticle_1.plist": burst("particle_star.png", 18, speed=210, size=42),
    "TitleParticle.plist": burst("particle_star.png", 44, speed=190, size=48, life=1.1, positionVariance=(190, 70)),
    "MG_MatchParticle_1.plist": burst("particle_star.png", 22, speed=260, size=46),
    "MG_MatchParticle_2.plist": burst("particle_heart.png", 16, speed=190, size=42, life=0.85, gravity=(0, 200),
                                      endSpinVariance=50),
    "MG_MatchParticle_3.plist": burst("particle_blossom.png", 18, speed=230, size=42, life=0.8, endSpin=300),
    "water1.plist": water(totalParticles=140, angle=245, angleVariance=25, speed=220, speedVariance=60,
                          gravity=(0, -600), startSize=10, startSizeVariance=3),
    "shower_view1_particle.plist": water(angle=258 - SALON_SHOWER_TURN, angleVariance=20, speed=330, speedVariance=90,
                                         gravity=along(270 - SALON_SHOWER_TURN, 800), positionVariance=(14, 14),
                                         startSize=11, startSizeVariance=4),
    "steam.plist": vapour(life=1.1, angle=90, angleVariance=28, speed=130, speedVariance=40, gravity=(0, 70),
                          positionVariance=(16, 8)),
    # Turned a quarter it is steam, and +x is up. For the blower it is slow enough to be swept away by a new gravity.
    "DryerParticle.plist": vapour(angle=0, angleVariance=60, speed=70, speedVariance=30, gravity=(340, 0),
                                  positionVariance=(10, 22)),
    "pinklight1.plist": glitter("particle_pink.png", gravity=(0, -70)),
    "yellowlight1.plist": glitter("particle_yellow.png", speed=150, positionVariance=(24, 24)),
    # The salon shows this one at half size and gives each twinkle a colour of its own.
    "ToolCompletion.plist": glitter("particle_white.png", totalParticles=60, emissionRate=70, speed=290,
                                    speedVariance=130, gravity=(0, -260), positionVariance=(60, 60), startSize=76,
                                    startSizeVariance=26, endSize=16),
    # From the top edge of a portrait scene. The quickest petals cross it in a second and a half.
    "FlowerParticle.plist": dict(
        texture="particle_petal.png", totalParticles=170, duration=ENDLESS, life=3.0, angle=270, angleVariance=14,
        speed=470, speedVariance=230, gravity=(0, -90), positionVariance=(420, 10), startSize=38, startSizeVariance=12,
        startSpinVariance=180, endSpinVariance=600, startColour=(1, 0.7, 0.9, 1), startColourVariance=(0, 0.45, 0.1, 0),
        endColour=(1, 0.6, 0.9, 0.8), endColourVariance=(0, 0.35, 0.1, 0)),
}


def _typed(key, value):
    if isinstance(value, (str, bool)) or key in WHOLE_NUMBERS:
        return value
    if isinstance(value, tuple):
        return [_typed(key, part) for part in value]
    return round(float(value), 3)


def property_list(settings):
    return plistlib.dumps({key: _typed(key, value) for key, value in settings.items()}).decode()


def assets():
    for name, drawing in TEXTURES.items():
        yield picture(name, TEXTURE_SIZE, *drawing)
    for name, settings in SYSTEMS.items():
        yield text_file(name, property_list, settings)

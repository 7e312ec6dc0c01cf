"""The effects that are not tunes: taps, water, air and rubbing, made of shaped noise and struck sines."""

import math
import random

from art.sound.samples import RATE, burst, filtered, frames, mix, noise, ping, shaped
from art.sound.score import hertz

LOOP = 3.0  # seconds; whatever wavers in a loop does so a whole number of times in this long


def _swell(sound, crest=0.5):
    """One stroke of the hand: up to full strength at the share `crest` of its length, and down again."""
    seconds = len(sound) / RATE
    skew = math.log(0.5) / math.log(crest)
    return shaped(sound, lambda t: math.sin(math.pi * (t / seconds) ** skew))


def _wavering(sound, per_second, depth):
    return shaped(sound, lambda t: 1 + depth * math.sin(math.tau * per_second * t))


def _bubbles(count, seconds, low, high, decay, seed):
    """Layers of bubbles, scattered over `seconds`. A bubble's note rises as it bursts."""
    dice = random.Random(seed)
    return [(dice.uniform(0, seconds), dice.uniform(0.3, 1),
             ping(low * (high / low) ** dice.random(), decay * dice.uniform(0.6, 1.4), glide=1.7))
            for _ in range(count)]


def _hum(pitch, harmonics):
    """A motor. Its pitch is rounded so that a whole number of cycles fits the loop."""
    turn = math.tau * round(pitch * LOOP) / LOOP / RATE
    return [sum(gain * math.sin(turn * number * index + number ** 2) for number, gain in enumerate(harmonics, 1))
            for index in range(frames(LOOP))]


def button_tap():
    return mix(0.2, [(0, 1, ping(hertz("S'"), 0.03)), (0, 0.3, ping(hertz("S'", 2), 0.008))])


def item_tap():
    return mix(0.2, [(0, 1, ping(hertz("P"), 0.028, glide=2.0)), (0.045, 0.4, ping(hertz("G'", 1), 0.022))])


def level_tap():
    return mix(0.3, [(0, 0.8, ping(hertz("P"), 0.025)), (0, 0.15, burst(900, 2500, 0.004, "knock")),
                     (0.07, 1, ping(hertz("G'"), 0.035)), (0.07, 0.25, ping(hertz("G'", 2), 0.01))])


def pop():
    return mix(0.16, [(0, 1, ping(230, 0.024, glide=3.2)), (0, 0.2, burst(500, 1800, 0.003, "pop"))])


def whoosh():
    bands = ((0, 250, 700, 0.8), (0.06, 600, 1400, 1), (0.13, 1200, 2600, 0.7), (0.2, 2200, 4200, 0.35))
    return mix(0.5, [(start, gain, _swell(noise(0.3, low, high, low), 0.35)) for start, low, high, gain in bands])


def shutter():
    return mix(0.26, [(0, 1, burst(1500, 5000, 0.008, "open")), (0, 0.9, ping(900, 0.008)),
                      (0.02, 0.25, _wavering(_swell(noise(0.09, 900, 2400, "spring")), 110, 0.8)),
                      (0.11, 1, burst(700, 3200, 0.014, "shut")), (0.11, 1.2, ping(420, 0.014))])


def applause():
    """Eighteen guests, each with a clap and a pace of their own, who tire one after another."""
    dice, seconds, claps = random.Random("guests"), 4.0, []
    for guest in range(18):
        pitch, pace, nearness = dice.uniform(600, 1500), dice.uniform(0.17, 0.29), dice.uniform(0.35, 1)
        clap = burst(pitch, pitch * 2, 0.009, guest)
        time, tires = guest * 0.02, dice.uniform(2.3, seconds - 0.4)
        while time < tires:
            claps.append((time, nearness * dice.uniform(0.6, 1) * min(1, 0.3 + tires - time), clap))
            time += pace * dice.uniform(0.9, 1.1)
    return filtered(mix(seconds, claps), "reverb 45 60 70")


def gentle_shower():
    spray = _wavering(noise(LOOP, 700, 5000, "spa"), 2 / LOOP, 0.1)
    return mix(LOOP, [(0, 0.22, spray), *_bubbles(190, LOOP, 600, 2200, 0.008, "trickle")], loop=True)


def strong_shower():
    return mix(LOOP, [(0, 0.4, noise(LOOP, 1400, 7000, "jet")), (0, 0.2, noise(LOOP, 250, 900, "basin")),
                      *_bubbles(380, LOOP, 1300, 4200, 0.003, "patter")], loop=True)


def blower():
    air = _wavering(noise(LOOP, 220, 1700, "air"), 3 / LOOP, 0.07)
    return mix(LOOP, [(0, 1, air), (0, 0.35, _hum(hertz("P,"), (1, 0.6, 0.2, 0.3)))])


def steam():
    hiss = _wavering(noise(LOOP, 2600, 6000, "hiss"), 4 / LOOP, 0.4)
    return mix(LOOP, [(0, 0.4, hiss), *_bubbles(45, LOOP, 170, 420, 0.022, "boil")], loop=True)


def trimmer():
    buzz = _hum(hertz("S,"), (0.7, 0.8, 0.9, 0.5, 0.6, 0.3, 0.35, 0.2, 0.2, 0.1, 0.12))
    blades = _wavering(noise(LOOP, 2000, 4500, "blades"), round(hertz("S,")), 0.9)
    return mix(LOOP, [(0, 1, _wavering(buzz, 7, 0.08)), (0, 0.22, blades)])


def wet_brush():
    return mix(1.08, [(0, 0.4, _swell(noise(0.55, 400, 1500, "out"), 0.25)),
                      (0.52, 0.35, _swell(noise(0.55, 550, 2000, "back"), 0.35)),
                      *_bubbles(20, 0.9, 450, 1200, 0.009, "wet")])


def clay_brush():
    smear = _wavering(_swell(noise(0.85, 250, 1000, "clay"), 0.25), 13, 0.45)
    return mix(0.85, [(0, 0.5, smear), *_bubbles(7, 0.65, 200, 480, 0.02, "thick")])


def towel():
    return mix(0.76, [(0, 1, _wavering(_swell(noise(0.38, 500, 2200, "down"), 0.3), 47, 0.25)),
                      (0.37, 0.8, _wavering(_swell(noise(0.38, 800, 3000, "up"), 0.4), 59, 0.25))])


def squelch():
    squirt = _wavering(_swell(noise(0.36, 600, 2200, "squirt"), 0.2), 31, 0.9)
    return mix(0.48, [(0, 0.3, squirt), (0, 0.8, ping(420, 0.04, glide=0.5)), (0.27, 0.9, ping(260, 0.03, glide=2.4)),
                      *_bubbles(12, 0.3, 700, 1900, 0.006, "foam")])


def sizzle():
    heat = _swell(noise(1.42, 3000, 7500, "heat"), 0.2)
    return mix(1.42, [(0, 0.3, heat), *_bubbles(110, 1.25, 2000, 5500, 0.001, "crackle")])


def scrape():
    stubble = _wavering(_swell(noise(0.42, 1600, 4200, "stubble"), 0.2), 83, 0.7)
    return mix(0.46, [(0, 1, stubble), (0, 0.35, _swell(noise(0.3, 400, 900, "skin"), 0.3))])


def snips():
    def snip(start, pitch):
        return [(start, 0.4, _swell(noise(0.1, pitch, pitch * 2, pitch), 0.6)),
                (start + 0.09, 0.8, burst(1200, 5000, 0.005, pitch)),
                (start + 0.09, 0.6, ping(pitch, 0.018)), (start + 0.09, 0.3, ping(pitch * 1.57, 0.012))]

    return mix(0.52, snip(0, 2700) + snip(0.27, 2350))

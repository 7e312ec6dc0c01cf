"""Sound as sequences of floats at RATE, and the few operations that shape it. Mono unless said otherwise."""

import collections
import itertools
import math
import operator
import random
from array import array

from art.kit.asset import run_tool

RATE = 44100
LIMITER_ATTACK = 0.002  # seconds
LIMITER_RELEASE = 0.015  # seconds, to come back by all but 1/e
SOX_HEADROOM = 16  # sox works in integers, so whatever passes full scale inside it is clipped


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return max(max(sound), -min(sound))


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / len(sound))


def loudness(sound):
    """The RMS of the loudest 50 ms: what a short tap and a long fanfare are compared by."""
    window = frames(0.05)
    energy = list(itertools.accumulate((sample * sample for sample in sound), initial=0.0))
    energy += [energy[-1]] * max(0, window + 1 - len(energy))
    return math.sqrt(max(map(operator.sub, energy[window:], energy)) / window)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def limited(sound, ceiling, loop=False):
    """Turns the sound down wherever it would pass `ceiling`, and back up slowly after. The whole sound is known, so
    the gain begins to fall LIMITER_ATTACK ahead of a peak without delaying anything. A loop's ends hear each other."""
    if loop:
        return limited(list(sound) * 3, ceiling)[len(sound):2 * len(sound)]
    attack, rise = frames(LIMITER_ATTACK), 1 - math.exp(-1 / (LIMITER_RELEASE * RATE))
    wanted = [1.0] * attack + [min(1.0, ceiling / abs(sample)) if sample else 1.0 for sample in sound]
    # The least gain wanted in the coming `attack` samples, averaged over the past `attack`: never more than wanted.
    least, lows = [], collections.deque()
    for index in range(len(wanted) - 1, -1, -1):
        while lows and wanted[lows[-1]] >= wanted[index]:
            lows.pop()
        lows.append(index)
        if lows[0] > index + attack:
            lows.popleft()
        least.append(wanted[lows[0]])
    least.reverse()
    sums = list(itertools.accumulate(least, initial=0.0))
    result, gain = [], 1.0
    for index, sample in enumerate(sound):
        gain = min(gain + (1 - gain) * rise, (sums[index + attack + 1] - sums[index]) / (attack + 1))
        result.append(sample * gain)
    return result


def shaped(sound, envelope):
    """Multiplies by `envelope(seconds)`."""
    return [sample * envelope(index / RATE) for index, sample in enumerate(sound)]


def faded(sound, rise, fall):
    end = (len(sound) - 1) / RATE
    return shaped(sound, lambda t: min(1, t / rise, (end - t) / fall))


def mix(seconds, layers, loop=False):
    """Sums (start, gain, sound) layers. What runs past the end is cut, or in a loop comes round to the start."""
    length = frames(seconds)
    total = [0.0] * length
    for start, gain, sound in layers:
        at = frames(start) % length
        while sound:
            part = sound[:length - at]
            total[at:at + len(part)] = [a + b * gain for a, b in zip(total[at:at + len(part)], part)]
            sound, at = sound[len(part):] if loop else None, 0
    return total


def sox(sound, effects, channels=1):
    """Runs a chain of sox effects, written as on its command line."""
    raw = ["-t", "f32", "-r", RATE, "-c", channels, "-"]
    return array("f", run_tool("sox", "-R", "-D", *raw, *raw, *effects.split(), stdin=array("f", sound).tobytes()))


def filtered(sound, effects):
    """Filters a sound as if it had always been repeating, so that its end still leads into its start."""
    twice = scaled(sound, 1 / SOX_HEADROOM) * 2
    return scaled(sox(twice, effects)[len(sound):], SOX_HEADROOM)


def noise(seconds, low, high, seed):
    """A band of noise between two frequencies, with an RMS of 1. It loops."""
    dice = random.Random(seed)
    white = [dice.uniform(-1, 1) for _ in range(frames(seconds))]
    band = filtered(white, f"highpass {low} lowpass {high} lowpass {high}")
    return scaled(band, 1 / rms(band))


def ping(pitch, decay, glide=1.0):
    """A struck sine that falls to 1/e in `decay` seconds while its pitch (Hz) heads for `glide` times itself."""
    sound, phase = [], 0.0
    for index in range(frames(6 * decay)):
        left = math.exp(-index / RATE / decay)
        sound.append(math.sin(phase) * left)
        phase += math.tau * pitch * (glide + (1 - glide) * left) / RATE
    return faded(sound, 0.001, decay)


def burst(low, high, decay, seed):
    """Struck noise: a click when short, a splash when long."""
    return faded(shaped(noise(6 * decay, low, high, seed), lambda t: math.exp(-t / decay)), 0.0005, decay)

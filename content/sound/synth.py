"""A small synthesiser: soft instruments, and a track to lay their notes on."""

import math
import random
from array import array
from functools import cache
from itertools import accumulate
from operator import add, mul, sub

RATE = 24_000  # The mixer's rate, kAudioSampleRate.
TAU = 2 * math.pi
# The loudest a sample may be: the mixer sums music and effects, and clamps what passes full scale.
CEILING = 10 ** (-3 / 20)
# Loudness is judged over this many seconds, as a meter's momentary loudness is.
HEARING = 0.4
# The root mean square of a rustle before it decays, whatever its brightness.
RUSTLE_LEVEL = 0.47
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name: str) -> int:
    """The MIDI number of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note: int) -> float:
    return 440 * 2 ** ((note - 69) / 12)


def _eased(samples: list[float], attack: float, release: float) -> list[float]:
    """Ramps both ends, so that neither clicks."""
    rise, fall = (min(int(seconds * RATE), len(samples)) for seconds in (attack, release))
    for i in range(rise):
        samples[i] *= i / rise
    for i in range(fall):
        samples[-1 - i] *= i / fall
    return samples


def instrument(partials, seconds: float, attack: float = 0.003, release: float = 0.08):
    """Makes an instrument of partials, each (multiple of the pitch, level, rate of decay per second)."""

    @cache
    def play(note: int) -> list[float]:
        samples = [0.0] * int(seconds * RATE)
        for multiple, level, decay in partials:
            step = TAU * hertz(note) * multiple / RATE
            if step > 0.9 * math.pi:
                continue
            audible = min(len(samples), int(7 / decay * RATE))
            fade = -decay / RATE
            wave = [level * math.exp(fade * i) * math.sin(step * i) for i in range(audible)]
            samples[:audible] = map(add, samples, wave)
        return _eased(samples, attack, release)

    return play


music_box = instrument([(1, 1, 3.2), (2, 0.16, 6), (4.01, 0.1, 14)], 1.3)
bell = instrument([(1, 1, 2.6), (2, 0.3, 4), (3.01, 0.14, 8), (5.4, 0.05, 20)], 1.6, release=0.2)
marimba = instrument([(1, 1, 8), (3.93, 0.22, 34)], 0.55)
harp = instrument([(1, 1, 4), (2, 0.36, 7), (3, 0.14, 12)], 0.9, attack=0.006)
flute = instrument([(1, 0.8, 1.6), (2, 0.2, 2.2), (3, 0.06, 4)], 0.55, attack=0.04, release=0.22)
bass = instrument([(1, 1, 3.5), (2, 0.45, 5), (3, 0.15, 9)], 0.7, attack=0.008)


@cache
def glide(start_hertz: float, end_hertz: float, seconds: float, decay: float = 4) -> list[float]:
    """A sine that slides in pitch: a drop, a pop or a drum. `decay` is over its whole length."""
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        phase += TAU * start_hertz * (end_hertz / start_hertz) ** (i / count) / RATE
        samples.append(math.sin(phase) * math.exp(-decay * i / count))
    return _eased(samples, 0.004, seconds / 5)


@cache
def rustle(seconds: float, brightness: float, attack: float = 0.002, decay: float = 5) -> list[float]:
    """Noise through two soft low passes: dull at a brightness near 0, airy near 1, and never a hiss."""
    dice = random.Random(0)
    noise, low, lower = [], 0.0, 0.0
    for _ in range(int(seconds * RATE)):
        low += brightness * (2 * dice.random() - 1 - low)
        lower += brightness * (low - lower)
        noise.append(lower)
    centre = sum(noise) / len(noise)
    scale = RUSTLE_LEVEL / math.sqrt(sum((sample - centre) ** 2 for sample in noise) / len(noise))
    fade = -decay / len(noise)
    samples = [(sample - centre) * scale * math.exp(fade * i) for i, sample in enumerate(noise)]
    return _eased(samples, attack, seconds / 5)


class Track:
    """Sounds laid out in time. In a loop, what rings past the end is heard at the start."""

    def __init__(self, loop_seconds: float = 0):
        self.loop = int(loop_seconds * RATE)
        self.samples: list[float] = []

    def lay(self, sound: list[float], at: float = 0, level: float = 1) -> "Track":
        start = int(at * RATE)
        end = start + len(sound)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = [old + level * new for old, new in zip(self.samples[start:end], sound)]
        return self

    def run(self, voice, notes: str, step: float, at: float = 0, level: float = 1) -> "Track":
        """Plays a note every `step` seconds. "." lets a step pass, "+" joins a chord and "|" is only a bar line."""
        for i, word in enumerate(notes.replace("|", " ").split()):
            for name in word.split("+") if word != "." else ():
                self.lay(voice(pitch(name)), at + i * step, level)
        return self

    def echo(self, seconds: float = 0.16, level: float = 0.2) -> "Track":
        return self.lay(list(self.samples), seconds, level)

    def pcm(self, decibels: float) -> array:
        """16-bit samples as loud as `decibels` of full scale, or quieter where their peak would pass the ceiling."""
        samples = self.samples
        if self.loop:
            tail = samples[self.loop :]
            samples = samples[: self.loop] + [0.0] * (self.loop - len(samples))
            samples[: len(tail)] = map(add, samples, tail)
        peak = max(max(samples), -min(samples))
        gain = 32767 * min(10 ** ((decibels - loudness(samples)) / 20), CEILING / peak)
        return array("h", [round(sample * gain) for sample in samples])


def loudness(samples: list[float]) -> float:
    """The level of the loudest stretch, in decibels of full scale. Silence counts, so that a short tap is measured by
    its energy, as ears hear it, and one level fits a tap and a fanfare alike."""
    hop = RATE // 100  # Steps of 10 ms are fine enough, and keep the build quick.
    parts = (samples[start : start + hop] for start in range(0, len(samples), hop))
    energy = list(accumulate((sum(map(mul, part, part)) for part in parts), initial=0))
    window = round(HEARING * RATE / hop)
    loudest = max(map(sub, energy[window:], energy), default=energy[-1])
    return 10 * math.log10(loudest / (window * hop))

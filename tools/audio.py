"""Sound as arrays of samples, and what sox does with them."""

import math
import re
import subprocess
from array import array
from operator import add

RATE = 44100
# Roughly the ear's weighting, as broadcast loudness meters have it.
EAR = "highpass 60 treble 4 1500"


class BadSound(Exception):
    """Something is wrong with the sound in hand. The build adds which one it is."""


def run(command, stdin=b""):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise BadSound(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done


def raw(channels=1):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(*words, stdin=b""):
    # -R fixes the random numbers and the Ogg serial number, so that the same recipe gives the same bytes.
    return run(["sox", "-R", "-D", *words], stdin)


def silence(length):
    return array("f", bytes(4 * length))


def count(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def scaled(samples, factor):
    return array("f", map(float(factor).__mul__, samples))


def normalised(samples):
    """Brings the peak to a quarter of full scale, which leaves sox's filters room."""
    peak = max(max(samples, default=0), -min(samples, default=0))
    if peak < 1e-4:
        raise BadSound("it is silent")
    return scaled(samples, 0.25 / peak)


def mix_into(mix, samples, start):
    end = start + len(samples)
    mix.extend(silence(max(0, end - len(mix))))
    mix[start:end] = array("f", map(add, mix[start:end], samples))


def shaped(samples, effects, channels=1):
    """The samples after a chain of sox effects."""
    return array("f", sox(*raw(channels), *raw(channels), *effects.split(), stdin=samples.tobytes()).stdout)


def folded(samples, length):
    """A loop of `length` samples: whatever rings on past its end sounds over its start."""
    loop = silence(length)
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start:start + length], 0)
    return loop


def levels(source, effects="", stdin=b""):
    """The peak, and the level of the loudest moment, in decibels below full scale."""
    report = sox(*source, "-n", "pad", 1, 1, *effects.split(), "stats", "-w", 0.1, stdin=stdin).stderr.decode()
    found = [re.search(rf"^{name} +(\S+)", report, re.MULTILINE) for name in ["Pk lev dB", "RMS Pk dB"]]
    return [float(match[1]) if match else -math.inf for match in found]


def peak(source, stdin=b""):
    return levels(source, stdin=stdin)[0]


def loudness(source, stdin=b""):
    return levels(source, "gain -6 " + EAR, stdin)[1] + 6

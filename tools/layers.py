"""The kinds of layer that a sound is mixed from. Each function's parameters are the settings of its kind.

A setting that is a list of numbers is a curve: its points are spread evenly over the layer's length.
"""

import math
import random
import re
import tempfile
from array import array
from pathlib import Path

import audio
from audio import RATE, BadSound

INSTRUMENTS = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RECORDINGS = "/usr/share/sounds/sf2/FluidR3_GS.sf2"
SWELL = [0, 1, 1, 1, 0.7, 0]
# A grown-up's first three resonances in hertz, and how much voice and breath pass, for each shape of the mouth.
MOUTHS = {
    "a": (780, 1250, 2700, 1.0, 0.05),
    "e": (520, 1850, 2600, 0.9, 0.05),
    "i": (330, 2250, 3000, 0.7, 0.04),
    "o": (500, 880, 2600, 0.9, 0.04),
    "u": (340, 780, 2400, 0.7, 0.03),
    "b": (200, 900, 2200, 0.08, 0.0),
    "m": (250, 1000, 2300, 0.3, 0.0),
    "n": (250, 1600, 2600, 0.3, 0.0),
    "h": (650, 1500, 2600, 0.05, 0.45),
}


def curve(points, length):
    """`length` values that ease from each point to the next."""
    points = points if isinstance(points, list) and len(points) > 1 else 2 * listed(points)
    values = []
    for index, (start, end) in enumerate(zip(points, points[1:]), 1):
        steps = index * length // (len(points) - 1) - len(values)
        values += [start + (end - start) * (0.5 - 0.5 * math.cos(math.pi * step / steps)) for step in range(steps)]
    return values


def listed(value):
    return value if isinstance(value, list) else [value]


def enveloped(samples, shape):
    """Gives the samples their curve of loudness, with both ends rounded off so that neither clicks."""
    length, edge = len(samples), audio.count(0.002)
    return array("f", [sample * height * min(1, index / edge, (length - index) / edge)
                       for index, (sample, height) in enumerate(zip(samples, curve(shape, length)))])


def resonated(samples, pitches, sharpness):
    """A band-pass filter whose centre follows `pitches`."""
    low = band = 0
    passed = []
    for sample, pitch in zip(samples, pitches):
        warp = math.tan(math.pi * pitch / RATE)
        out = (band + warp * (sample - low)) / (1 + warp * (warp + 1 / sharpness))
        band, low = 2 * out - band, low + 2 * warp * out
        passed.append(out / sharpness)
    return passed


def tone(tone, seconds, shape=SWELL, harmonics=(1,), wobble=(0, 0)):
    """A gliding tone. `wobble` is a vibrato: times a second, and depth as a part of the pitch."""
    phase, samples = 0, []
    overtones = [(number, strength) for number, strength in enumerate(harmonics, 1) if strength]
    for index, pitch in enumerate(curve(tone, audio.count(seconds))):
        phase += math.tau * pitch / RATE * (1 + wobble[1] * math.sin(math.tau * wobble[0] * index / RATE))
        samples.append(sum([strength * math.sin(number * phase) for number, strength in overtones]))
    return enveloped(samples, shape)


def noise(noise, seconds, shape=SWELL, sharpness=1.5, crackle=0):
    """A rush of air around a gliding pitch or, with `crackle`, that many tiny snaps a second."""
    dice, length = random.Random(repr((noise, seconds))), audio.count(seconds)
    samples = [dice.uniform(-1, 1) * (1 if not crackle or dice.random() < crackle / RATE else 0.02)
               for _ in range(length)]
    pitches = curve(noise, length)
    return enveloped(resonated(resonated(samples, pitches, sharpness), pitches, 0.7), shape)


def strike(strike, seconds):
    """A struck thing that rings at these pitches. The later ones are weaker and die sooner."""
    length = audio.count(seconds)
    samples = [0] * length
    for rank, pitch in enumerate(strike):
        turn, decay = math.tau * pitch / RATE, (6 + 2 * rank) / length
        samples = [sample + 0.7 ** rank * math.exp(-decay * index) * math.sin(turn * index)
                   for index, sample in enumerate(samples)]
    return enveloped(samples, 1)


def bubbles(bubbles, pitch, seconds, shape=1):
    """That many bubbles, scattered around a curve of pitch. Each rises as it rings, as real ones do."""
    dice, length = random.Random(bubbles), audio.count(seconds)
    pitches, heights, mix = curve(pitch, length), curve(shape, length), array("f")
    for number in range(bubbles):
        start = int((number + dice.random()) / bubbles * length)
        hertz = pitches[start] * 2 ** dice.uniform(-0.6, 0.6)
        bubble = tone([hertz, 1.7 * hertz], 0.02 + 28 / hertz, [0.6, 1, 0.5, 0.2, 0.07, 0])
        audio.mix_into(mix, audio.scaled(bubble, heights[start] * dice.uniform(0.3, 1)), start)
    return mix


def babble(babble, seconds, tune, pitch, throat, shape=SWELL, breath=1, quiver=0.01):
    """A voice whose mouth glides through the letters. `tune` is in semitones; a small `throat` is a baby's."""
    dice, length = random.Random(repr((babble, pitch, tune))), audio.count(seconds)
    *resonances, voiced, breathed = [curve(list(points), length) for points in zip(*[MOUTHS[c] for c in babble])]
    unsteady = curve([dice.uniform(-0.015, 0.015) for _ in range(2 + int(seconds * 45))], length)
    phase, air = 0, []
    for index, semitones in enumerate(curve(tune, length)):
        waver = 1 + unsteady[index] + quiver * math.sin(math.tau * 7 * index / RATE)
        phase = (phase + pitch * 2 ** (semitones / 12) * waver / RATE) % 1
        opening = phase / 0.7  # The vocal folds are open for this much of each cycle, and close quickly.
        pulse = 6.75 * opening * opening * (1 - opening) if opening < 1 else 0
        air.append((pulse, dice.uniform(-1, 1) * breath * breathed[index] * (0.5 + pulse)))
    slope = RATE / pitch / 6
    source = [(pulse - before) * slope * voice + hiss
              for (before, _), (pulse, hiss), voice in zip(air, air[1:], voiced)]
    bands = [resonated(source, [hertz / throat for hertz in pitches], sharpness)
             for pitches, sharpness in zip(resonances, [4, 7, 9])]
    return enveloped([first - 1.1 * second + 0.6 * third for first, second, third in zip(*bands)], shape)


def say(say, voice, pace, pitch):
    """Speech, at `pace` words a minute."""
    speech = audio.run(["espeak-ng", "--stdout", "-a", 60, "-v", voice, "-s", pace, "-p", pitch, "--", say]).stdout
    trim = "silence 1 0.002 -60d reverse"
    return array("f", audio.sox("-t", "wav", "-", *audio.raw(), *f"{trim} {trim}".split(), stdin=speech).stdout)


def notes(notes, program, bank=0, beat=0.1):
    """A few notes in ABC notation on one instrument. A plain note lasts `beat` seconds."""
    channel = "%%MIDI channel 10\n" if bank == 128 else f"%%MIDI control 0 {bank}\n"
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / beat)}\nK:C\n%%MIDI nobeataccents\n"
    samples, _ = perform(f"{header}{channel}%%MIDI program {program}\n{notes}\n", channels=1)
    return audio.shaped(audio.normalised(samples), "reverse silence 1 0.002 -66d reverse")


def score(score):
    """A whole tune in stereo, and how many seconds its bars last."""
    tempo, metre = re.search(r"^Q: *1/4=(\d+)", score, re.MULTILINE), re.search(r"^M: *(\d+)/(\d+)", score, re.MULTILINE)
    if not (tempo and metre):
        raise BadSound("a score needs a metre, such as M:4/4, and a tempo, such as Q:1/4=100")
    samples, beats = perform(score, channels=2)
    bar = 4 * int(metre[1]) / int(metre[2])
    return samples, math.ceil(beats / bar - 0.05) * bar * 60 / int(tempo[1])


def perform(abc, channels):
    """Plays ABC notation on the sound banks. Returns the samples, and the beat on which the last note ends."""
    with tempfile.TemporaryDirectory() as scratch:
        text, midi, commands, played = [Path(scratch) / name for name in ["abc", "mid", "commands", "raw"]]
        text.write_text(abc, encoding="utf-8")
        report = audio.run(["abc2midi", text, "-o", midi]).stdout.decode()
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
            raise BadSound("; ".join(complaints))
        # Loaded this way, only the instruments that play are unpacked, and not the large default piano.
        commands.write_text(f"load {INSTRUMENTS} 0\nload {RECORDINGS} 0\n")
        audio.run(["fluidsynth", "-niq", "-f", commands, "-o", "synth.default-soundfont=/dev/null",
                   "-o", "synth.dynamic-sample-loading=1", "-o", "player.reset-synth=0", "-R0", "-C0",
                   "-r", RATE, "-O", "float", "-T", "raw", "-F", played, midi])
        events = audio.run(["midi2abc", midi, "-midigram"]).stdout.decode().split()
        samples = array("f", audio.sox(*audio.raw(2), *audio.raw(channels), stdin=played.read_bytes()).stdout)
    return samples, int(events[-1]) / int(events[3])


KINDS = {kind.__name__: kind for kind in [tone, noise, strike, bubbles, babble, say, notes]}

#!/usr/bin/python3
"""Turns the recipes and scores into the Ogg files that the game plays."""

import itertools
import math
from array import array
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import asset_build
import audio
import layers
import recipes
from asset_build import BrokenSource
from audio import BadSound

# The level of a sound's loudest moment, and its highest peak, in decibels below full scale.
EFFECT_LOUDNESS = -19
MUSIC_LOUDNESS = -27
HEADROOM = -2.5
SILENT, CLIPPED = -45, -0.5
MAKERS = [Path(file).read_bytes() for file in [__file__, audio.__file__, layers.__file__]]


def add_layer(mix, at=0, every=0, times=1, level=0, speed=1, sox="", **settings):
    """Sounds a layer at each time of `at`, `times` over. Lists of levels and speeds are taken in turn."""
    kinds = settings.keys() & layers.KINDS.keys()
    if len(kinds) != 1:
        raise BadSound(f"a layer needs exactly one of {', '.join(layers.KINDS)}")
    samples = audio.normalised(layers.KINDS[kinds.pop()](**settings))
    if sox:
        samples = audio.normalised(audio.shaped(samples, sox))
    takes = [samples if rate == 1 else audio.shaped(samples, f"speed {rate}") for rate in layers.listed(speed)]
    starts = [start + turn * every for turn in range(times) for start in layers.listed(at)]
    for start, take, decibels in zip(starts, itertools.cycle(takes), itertools.cycle(layers.listed(level))):
        audio.mix_into(mix, audio.scaled(take, audio.gain(decibels)), audio.count(start))


def effect(stack, seconds=None, loop=False, within=None, room=0):
    mix = array("f")
    for layer in stack:
        add_layer(mix, **layer)
    mix = audio.shaped(audio.normalised(mix), "pad 0 1 highpass 70" + (f" reverb {room} 60 50" if room else ""))
    if loop:
        return audio.folded(mix, audio.count(seconds))
    mix = audio.shaped(mix, "reverse silence 1 0.002 -62d reverse")
    length = len(mix) / audio.RATE
    if within and length > within:
        raise BadSound(f"it lasts {length:.2f} s, and has to end within {within} s")
    ending = f"{seconds} {seconds / 4}" if seconds and length > seconds else f"{length} 0.02"
    # The encoder smears a sharp attack a little, so it gets some silence to smear into.
    return audio.shaped(mix, f"fade h 0.001 {ending} pad 0.008 0.008")


def music(stack, room=0):
    if len(stack) > 1:
        raise BadSound("a score has to be the only layer")
    samples, seconds = layers.score(**stack[0])
    samples = audio.shaped(samples, f"pad 0 2 highpass 45 reverb {room} 55 80 100 15 -3", channels=2)
    return audio.folded(samples, 2 * audio.count(seconds))


def write(path, settings):
    settings = dict(settings)
    stack, level = settings.pop("layers"), settings.pop("level", 0)
    mixer, channels, target = (music, 2, MUSIC_LOUDNESS) if "score" in stack[0] else (effect, 1, EFFECT_LOUDNESS)
    source, samples = audio.raw(channels), mixer(stack, **settings).tobytes()
    peak = audio.peak(source, samples)
    if peak == -math.inf:
        raise BadSound("it is silent")
    change = min(target - audio.loudness(source, samples), HEADROOM - peak) + level
    audio.sox(*source, "-C", 4, "--comment", "", path, "gain", change, stdin=samples)
    if audio.loudness([path]) < SILENT:
        raise BadSound("it is silent")
    if audio.peak([path]) > CLIPPED:
        raise BadSound("it is clipped")


def file_of(recipe, out):
    return out / "sfx" / f"{recipe.name}.ogg"


def make(cache, out, recipe):
    """Returns what is wrong with the recipe, if anything."""
    try:
        made = cache.get((MAKERS, recipe.settings), ".ogg", lambda path: write(path, recipe.settings))
    except (BadSound, TypeError, ValueError, LookupError, ArithmeticError) as problem:
        return str(problem)
    asset_build.install(made, file_of(recipe, out))
    return None


def build():
    args = asset_build.options(__doc__, asset_build.SOURCES / "sounds").parse_args()
    sounds = recipes.load(args.sources)
    # Processes, not threads: most of the work is Python's own arithmetic.
    with ProcessPoolExecutor() as pool:
        problems = list(pool.map(partial(make, asset_build.Cache(args.cache), args.out), sounds))
    for recipe, problem in zip(sounds, problems):
        if problem:
            raise BrokenSource(recipe, problem)
    asset_build.remove_others([file_of(recipe, args.out) for recipe in sounds], [args.out / "sfx"])


if __name__ == "__main__":
    asset_build.main(build)

"""What the picture build and the sound build share: their options, their cache and their way to fail."""

import argparse
import filecmp
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "assets"


class BrokenSource(Exception):
    """A source that cannot be built. The message starts with the source's name."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


def options(description, sources):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--sources", type=Path, default=sources, help="the folder of sources")
    parser.add_argument("--out", type=Path, default=Path("build/assets"), help="the folder that the game loads")
    parser.add_argument("--cache", type=Path, default=Path("build/asset-cache"), help="where finished work is kept")
    return parser


class Cache:
    """Finished files, each named after everything that went into it, so nothing is made twice."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def get(self, ingredients, suffix, make):
        """The file made from `ingredients`. Calls `make(path)` when it is not there yet."""
        path = self.folder / (hashlib.sha256(repr(ingredients).encode()).hexdigest()[:32] + suffix)
        if not path.exists():
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                draft = Path(scratch) / path.name
                make(draft)
                draft.replace(path)
        return path


def install(made, target):
    """Copies a file to where the game loads it, unless it is there already."""
    if not (target.exists() and filecmp.cmp(made, target, shallow=False)):
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(made, target)


def remove_others(wanted, folders):
    """Takes out of the folders what no source makes any more, so that the game cannot go on relying on it."""
    for file in {file for folder in folders for file in folder.rglob("*") if file.is_file()} - set(wanted):
        file.unlink()


def run(source, command, stdin=b""):
    """Runs a program on behalf of `source` and returns what it printed."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise BrokenSource(source, f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))


def main(build):
    try:
        build()
    except BrokenSource as broken:
        sys.exit(f"error: {broken}")

"""Runs the picture build and the sound build on small sources, as the build system does."""

import plistlib
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools"


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        (self.root / "sources").mkdir()

    def run_tool(self, files):
        for name, text in files.items():
            (self.root / "sources" / name).write_text(text)
        folders = [f"--{name}={self.root / name}" for name in ["sources", "out", "cache"]]
        return subprocess.run([sys.executable, "-B", TOOLS / self.tool, *folders], capture_output=True, text=True)

    def build(self, files):
        done = self.run_tool(files)
        self.assertEqual(done.returncode, 0, done.stderr)

    def assert_refused(self, files, *words):
        done = self.run_tool(files)
        self.assertNotEqual(done.returncode, 0)
        self.assertNotIn("Traceback", done.stderr)
        for word in words:
            self.assertIn(word, done.stderr)

    def written(self, folder):
        """When each file in the folder was last written."""
        return {file.name: file.stat().st_mtime_ns for file in (self.root / folder).rglob("*") if file.is_file()}

    def assert_remakes_only(self, change, expected):
        cached, installed = self.written("cache"), self.written("out")
        self.build({})
        self.assertEqual(self.written("cache"), cached)
        self.build(change)
        self.assertEqual({name for name, _ in self.written("out").items() - installed.items()}, expected)

    def assert_leaves_nothing_behind(self, source, text):
        self.build({})
        without = self.written("out").keys()
        self.build({source: text})
        self.assertGreater(self.written("out").keys(), without)
        (self.root / "sources" / source).unlink()
        self.build({})
        self.assertEqual(self.written("out").keys(), without)


def sheet(*pictures):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(pictures)}</svg>'


def square(name, colour):
    return f'<svg data-name="{name}" width="8" height="8"><rect width="8" height="8" fill="{colour}"/></svg>'


class PictureTest(ToolTest):
    tool = "make_pictures.py"

    def test_a_broken_sheet_is_named(self):
        for text in ["<svg", sheet(square("Empty.png", "none")), sheet('<svg data-name="a" data-variants="baby"/>')]:
            with self.subTest(text):
                self.assert_refused({"room.svg": text}, "room.svg")

    def test_only_a_changed_picture_is_made_again(self):
        self.build({"room.svg": sheet(square("app/a.png", "red"), square("app/b.png", "red"))})
        self.assert_remakes_only({"room.svg": sheet(square("app/a.png", "red"), square("app/b.png", "blue"))}, {"b.png"})

    def test_a_picture_goes_with_its_sheet(self):
        self.assert_leaves_nothing_behind("room.svg", sheet(square("app/a.png", "red")))

    def test_each_variant_gets_its_own_style(self):
        self.build({"room.svg": sheet(
            "<style>.baby-1 { fill: red } .baby-2 { fill: blue }</style>",
            '<svg data-name="app/{baby}.png" data-variants="baby=1,2" width="8" height="8">'
            '<rect class="baby-1" width="8" height="8"/></svg>')})
        for baby, colour in [(1, (255, 0, 0)), (2, (0, 0, 255))]:
            with Image.open(self.out / "app" / f"{baby}.png") as picture:
                self.assertEqual(picture.convert("RGB").getpixel((4, 4)), colour)

    def test_a_packed_frame_has_its_own_edge_pixels_around_it(self):
        colours = {"Red.png": (255, 0, 0, 255), "Blue.png": (0, 0, 255, 255)}
        self.build({"room.svg": sheet(square("Red.png", "red"), square("Blue.png", "blue"))})
        frames = plistlib.loads((self.out / "tpack/Zelvorin-0.plist").read_bytes())["frames"]
        with Image.open(self.out / "tpack/Zelvorin-0.png") as atlas:
            for name, colour in colours.items():
                x, y = frames[name]["x"], frames[name]["y"]
                self.assertEqual(atlas.crop((x - 1, y - 1, x + 9, y + 9)).getcolors(), [(100, colour)])


TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 11\n"
TUNE_RECIPE = '[tune]\nroom = 50\nlayers = [{ score = "tune.abc" }]\n'
BEEP = "[beep]\nlayers = [{ tone = 440, seconds = 0.3 }]\n"


class SoundTest(ToolTest):
    tool = "make_sounds.py"

    def samples(self, name):
        command = ["sox", self.out / "sfx" / f"{name}.ogg", "-t", "f32", "-", "remix", "1"]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_a_broken_source_is_named(self):
        for recipe, *words in [
            ("[beep", "room.toml"),
            ("[beep]\nlayers = [440]", "room.toml", "beep"),
            (BEEP.replace("seconds", "secnods"), "room.toml (beep)", "secnods"),
            (BEEP.replace("tone = 440", 'use = "kazoo"'), "room.toml (beep)", "kazoo"),
            (BEEP.replace("440", "440, shape = 0"), "room.toml (beep)", "silent"),
            (BEEP + "level = -40", "room.toml (beep)", "silent"),
            (BEEP + "level = 20", "room.toml (beep)", "clipped"),
            (BEEP + "within = 0.2", "room.toml (beep)", "within 0.2 s"),
            (TUNE_RECIPE, "tune.abc (tune)", "Bar"),
        ]:
            with self.subTest(recipe):
                self.assert_refused({"room.toml": recipe, "tune.abc": TUNE + "CEGc|CEGce|CEGc|\n"}, *words)

    def test_only_a_changed_sound_is_made_again(self):
        self.build({"room.toml": BEEP + TUNE_RECIPE, "tune.abc": TUNE + "CEGc|\n"})
        self.assert_remakes_only({"tune.abc": TUNE + "cGEC|\n"}, {"tune.ogg"})

    def test_a_sound_goes_with_its_recipe(self):
        self.assert_leaves_nothing_behind("room.toml", BEEP)

    def test_each_variant_gets_its_own_parts_and_values(self):
        self.build({"parts.toml": "voice1 = { tone = 300 }\nvoice2 = { tone = 600 }",
                    "room.toml": '["hum{}"]\nvariants = [1, 2]\n'
                                 'layers = [{ use = "voice{}", shape = 1, seconds = { 1 = 1, 2 = 2 } }]'})
        for name, cycles in [("hum1", 300), ("hum2", 1200)]:
            samples = self.samples(name)
            rises = sum(before < 0.02 <= after for before, after in zip(samples, samples[1:]))
            self.assertAlmostEqual(rises, cycles, delta=5)

    def test_a_tune_lasts_whole_bars_and_its_tail_rings_over_its_start(self):
        self.build({"room.toml": TUNE_RECIPE, "tune.abc": TUNE + "zzCE|GEGc|\n"})
        samples = self.samples("tune")
        self.assertEqual(len(samples), 2 * 44100)
        self.assertGreater(max(samples[:500]), max(samples[-500:]) / 2)


if __name__ == "__main__":
    unittest.main()

"""Runs the include check of the build on a small tree, as the build does before it compiles anything."""

import subprocess
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
VIEWS = """engine/base: engine/base
engine/scene: engine/scene engine/base
game/core: game/core engine
"""


class Includes(unittest.TestCase):
    def check(self, files):
        """What the check says of a tree that holds `files` beside a few headers that break no rule."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        sound = {"engine/base/Log.h": "#pragma once\n", "engine/scene/Node.h": '#include "engine/base/Log.h"\n',
                 "game/core/CustomVar.h": '#include "engine/scene/Node.h"\n'}
        for name, text in {**sound, **files}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        (root / "views.txt").write_text(VIEWS)
        done = subprocess.run(["cmake", f"-DROOT={root}", f"-DVIEWS={root / 'views.txt'}", f"-DSTAMP={root / 'stamp'}",
                               "-P", TOOLS / "check_includes.cmake"], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stderr, (root / "stamp").exists()

    def test_a_sound_tree_passes(self):
        status, said, stamped = self.check({"engine/scene/Node.cpp": '#include "engine/scene/Node.h"\n#include <vector>\n'})
        self.assertEqual((status, said, stamped), (0, "", True))

    def test_every_kind_of_upward_include_is_refused_by_name(self):
        for name, text, said_of_it in [
            ("engine/base/Up.h", '#include "engine/scene/Node.h"\n', "run upward"),
            ("engine/base/Game.h", '#include "game/core/CustomVar.h"\n', "run upward"),
            ("engine/base/Angled.h", "#include <engine/scene/Node.h>\n", "run upward"),
            ("engine/base/Parent.h", '#include "../scene/Node.h"\n', "relative path"),
            ("engine/base/Through.h", '#include "engine/base/../scene/Node.h"\n', "relative path"),
            ("engine/base/Beside.h", '#include "./Log.h"\n', "relative path"),
            # Only another header includes it, so no source of the layer is compiled against it.
            ("engine/base/Inner.h", '#include "engine/scene/Node.h"\n', "run upward"),
        ]:
            with self.subTest(name):
                status, said, stamped = self.check({name: text, "engine/base/Outer.h": '#include "engine/base/Inner.h"\n'})
                self.assertNotEqual(status, 0)
                self.assertFalse(stamped)
                self.assertIn(said_of_it, said)
                self.assertIn(f"{name}:1: {text.strip()}", said)

    def test_a_source_that_includes_another_header_before_its_own_is_refused(self):
        status, said, stamped = self.check({"engine/base/Late.h": "#pragma once\n",
                                            "engine/base/Late.cpp": '#include "engine/base/Log.h"\n'
                                                                    '#include "engine/base/Late.h"\n'})
        self.assertEqual((status, stamped), (1, False))
        self.assertIn('engine/base/Late.cpp: #include "engine/base/Log.h"', said)

if __name__ == "__main__":
    unittest.main()

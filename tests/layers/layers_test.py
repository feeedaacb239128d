#!/usr/bin/env python3
"""The layers' rules on a small tree: a header of a lower layer that includes a higher one fails the lower layer's own
build, even when no source includes that header, and a file that includes against the order of its layer's folders
stops that layer's build.

    layers_test.py CXX    builds with the C++ compiler CXX
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CMAKE_FOLDER = HERE.parents[1] / "cmake"
COMPILER = "c++"


def build(tree, target):
    """Configures and builds `target` of `tree` in a folder of its own; returns the build's result."""
    build_folder = tree / "build"
    configured = subprocess.run(["cmake", "-S", tree, "-B", build_folder, "-G", "Ninja", "--log-level", "WARNING",
                                 f"-DCMAKE_CXX_COMPILER={COMPILER}", f"-DVELMORA_CMAKE={CMAKE_FOLDER}"],
                                capture_output=True, text=True, check=False)
    if configured.returncode != 0:
        return configured
    return subprocess.run(["ninja", "-C", build_folder, target], capture_output=True, text=True, check=False,
                          env={**os.environ, "CCACHE_DISABLE": "1"})


class Layers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = pathlib.Path(self.folder.name) / "tree"
        shutil.copytree(HERE / "kept", self.tree)

    def tearDown(self):
        self.folder.cleanup()

    def test_layers_that_include_only_downward_build(self):
        result = build(self.tree, "all")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_header_that_includes_upward_fails_its_own_layer_though_nothing_includes_it(self):
        (self.tree / "src/low/unused.h").write_text('#pragma once\n\n#include "high/twice.h"\n')
        result = build(self.tree, "velmora_low")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("low/unused.h:3:10: fatal error: 'high/twice.h' file not found", result.stdout)

    def test_a_source_that_includes_upward_fails_with_the_same_words(self):
        with open(self.tree / "src/low/count.cpp", "a") as source:
            source.write('#include "high/twice.h"\n')
        result = build(self.tree, "velmora_low")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("low/count.cpp:6:10: fatal error: 'high/twice.h' file not found", result.stdout)

    def test_an_include_upward_between_the_folders_of_a_layer_stops_its_build_naming_the_file(self):
        with open(self.tree / "src/parts/stem/stem.cpp", "a") as source:
            source.write("#include <parts/leaf/leaf.h>\n")
        result = build(self.tree, "velmora_parts")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("src/parts/stem/stem.cpp:6: includes parts/leaf/leaf.h, but leaf stands above stem in "
                      "src/parts/order.txt; move what they share below both, or call leaf through a hook", result.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        COMPILER = sys.argv.pop(1)
    unittest.main()

#!/usr/bin/env python3
"""scripts/folder_order on the features of two small trees: one that keeps its order, whatever the spelling of its
includes, and one that breaks it in each way, by quotes, by angle brackets and by a path from the including file."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parents[2] / "scripts" / "folder_order"


def check(root, *arguments):
    return subprocess.run([sys.executable, "-B", CHECK, "--root", root, *arguments], capture_output=True, text=True,
                          check=False)


class FeatureOrder(unittest.TestCase):
    def test_a_tree_that_keeps_its_order_passes_and_is_stamped(self):
        with tempfile.TemporaryDirectory() as folder:
            stamp = pathlib.Path(folder) / "stamp"
            result = check(HERE / "kept", "--stamp", stamp)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertTrue(stamp.exists())

    def test_an_order_that_names_no_feature_folder_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder) / "tree"
            shutil.copytree(HERE / "kept", root)
            with open(root / "src/features/order.txt", "a") as order:
                order.write("[doors]\nmatching/offer_flows.h\n")
            result = check(root)
            self.assertEqual((result.returncode, result.stderr),
                             (1, "src/features/order.txt:4: [doors] is no folder of src/features\n"))

    def test_each_include_against_the_order_is_named_and_the_check_fails(self):
        result = check(HERE / "broken")
        self.assertEqual(result.returncode, 1)
        order = "src/features/order.txt"
        self.assertEqual(result.stderr.splitlines(), [
            "src/features/feature_hooks.h:3: includes features/shop/shop_flows.h, but a file of src/features itself "
            "stands beneath each of its folders and includes none of them",
            f"src/features/chat/chat_window.cpp:2: includes features/notices/notice_queue.h, but notices stands above "
            f"chat in {order}; move what they share below both, or call notices through a hook",
            f"src/features/chat/chat_window.h:3: includes features/matching/offer_flows.h, but matching stands beside "
            f"chat in {order}; move what they share below both, or call matching through a hook",
            f"src/features/matching/offer_flows.h:3: includes features/notices/notice_queue.h, but notices stands "
            f"above matching in {order}; move what they share below both, or call notices through a hook",
            f"src/features/shop/shop_flows.cpp:1: includes features/notices/notice_queue.h, but notices stands above "
            f"shop in {order}; move what they share below both, or call notices through a hook",
        ])

if __name__ == "__main__":
    unittest.main()

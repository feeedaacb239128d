"""Gathers the QML files below src/: building blocks (UpperCamel) into the module Velmora, templates beside it. The test
programs' own templates, below tests/, go to a folder of their own that the app never reads."""

import sys
from pathlib import Path

from output import CONTENT, mirror


def gather(top, names):
    """The QML files below `top`, keyed by their path in the templates' folder; exits on a name that `names` holds."""
    files = {}
    for path in sorted((CONTENT.parent / top).rglob("*.qml")):
        name = f"Velmora/{path.name}" if path.name[0].isupper() else path.name
        if name in names or name in files:
            sys.exit(f"There are two files named {path.name}")
        files[name] = path.read_text()
    return files


if __name__ == "__main__":
    files = gather("src", {})
    module = ["module Velmora", "import Velmora.Platform 1.0"]
    for name, text in files.items():
        if name.startswith("Velmora/"):
            kind = "singleton " if "pragma Singleton" in text else ""
            module.append(f"{kind}{Path(name).stem} 1.0 {Path(name).name}")
    files["Velmora/qmldir"] = "\n".join(module) + "\n"
    samples = gather("tests", files)
    if any(name.startswith("Velmora/") for name in samples):
        sys.exit("The tests' templates are templates alone: building blocks belong to the module, below src/")
    mirror(Path(sys.argv[1]) / "builtin" / "templates", files)
    mirror(Path(sys.argv[1]) / "tests" / "templates", samples)

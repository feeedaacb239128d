"""Gathers the QML files below src/ and tests/: building blocks (UpperCamel) into the module Velmora, templates beside it."""

import sys
from pathlib import Path

from output import CONTENT, mirror

if __name__ == "__main__":
    files = {}
    module = ["module Velmora", "import Velmora.Platform 1.0"]
    for path in sorted(path for top in ("src", "tests") for path in (CONTENT.parent / top).rglob("*.qml")):
        is_block = path.name[0].isupper()
        name = f"Velmora/{path.name}" if is_block else path.name
        if name in files:
            sys.exit(f"There are two files named {path.name}")
        files[name] = path.read_text()
        if is_block:
            kind = "singleton " if "pragma Singleton" in files[name] else ""
            module.append(f"{kind}{path.stem} 1.0 {path.name}")
    files["Velmora/qmldir"] = "\n".join(module) + "\n"
    mirror(Path(sys.argv[1]) / "builtin" / "templates", files)

"""Runs every module of content/art/builtin and content/art/served and saves what it draws."""

import importlib
import sys
from pathlib import Path

from output import CONTENT, mirror

ART = CONTENT / "art"
sys.path.insert(0, str(ART))

from studio import gallery  # noqa: E402


def draw(group: str) -> dict[str, str]:
    gallery.files.clear()
    for path in sorted((ART / group).rglob("*.py")):
        module = importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))
        if hasattr(module, "draw"):
            module.draw()
    return gallery.files


if __name__ == "__main__":
    for group in ("builtin", "served"):
        mirror(Path(sys.argv[1]) / group / "art", draw(group))

"""Puts the configuration files of content/system among what ships with the app."""

import sys
from pathlib import Path

from output import CONTENT, mirror

if __name__ == "__main__":
    files = {path.name: path.read_bytes() for path in (CONTENT / "system").glob("*.json")}
    mirror(Path(sys.argv[1]) / "builtin" / "System", files)

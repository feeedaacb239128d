"""The rows of a master table as they are written in content/master, for art that follows them."""

import json
from pathlib import Path

_MASTER = Path(__file__).resolve().parents[2] / "master"


def rows(table: str) -> list[dict]:
    return json.loads((_MASTER / f"{table}.json").read_text())

"""Packs the served art into the bundles that the app downloads, and lists them in a catalogue."""

import gzip
import hashlib
import json
import sys
from collections import defaultdict
from pathlib import Path

from output import mirror


def bundles(art: Path) -> dict[str, bytes]:
    """One for each top-level folder. Each file is its name, its size and its bytes."""
    parts = defaultdict(list)
    for path in sorted(path for path in art.rglob("*") if path.is_file()):
        folder, *name = path.relative_to(art).parts
        data = path.read_bytes()
        parts[folder] += [f"{'/'.join(name)}\n{len(data)}\n".encode(), data]
    return {folder: gzip.compress(b"".join(files), compresslevel=4, mtime=0) for folder, files in parts.items()}


def md5(data: bytes) -> str:
    return hashlib.md5(data).hexdigest()


if __name__ == "__main__":
    served = Path(sys.argv[1]) / "served"
    packed = bundles(served / "art")
    entries = {
        name: {"hash": md5(data), "localRelativePath": name, "remotePath": f"{name}.bundle", "fileSize": len(data)}
        for name, data in packed.items()
    }
    catalog = json.dumps({"hashSummary": md5(json.dumps(entries).encode()), "entryMap": entries})
    files = {f"{name}.bundle": data for name, data in packed.items()}
    mirror(served / "bundles", files | {"Android/catalog_common.json": catalog})

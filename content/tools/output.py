"""Writes build products, leaving alone those that did not change."""

from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent


def write(path: Path, data: str | bytes) -> None:
    if isinstance(data, str):
        data = data.encode()
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def mirror(folder: Path, files: dict[str, str | bytes]) -> None:
    """Makes `folder` hold exactly `files`, which are keyed by relative path."""
    for name, data in files.items():
        write(folder / name, data)
    for path in folder.rglob("*"):
        if path.is_file() and str(path.relative_to(folder)) not in files:
            path.unlink()

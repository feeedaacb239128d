"""Packs content/master/*.json into the table files and the catalogue that the server publishes.

The shorthands of the sources are described in docs/content.md. Equal sources give equal bytes.
"""

import gzip
import hashlib
import json
import re
import sys
from pathlib import Path

from output import CONTENT, mirror

ENUM_HEADERS = CONTENT.parent / "src/master/enums"
CATALOG = "master-catalog.mct"
BATTLE_TABLES = ("avatarEquipment", "avatarEquipmentColor")
COLUMN_SUFFIXES = {"ja": "JAJP", "en": "ENCA", "ko": "KOKR", "zh-TW": "ZHTW"}
ORB_PARTS = {"Orb": 1, "PaidOrb": 2}


def read_enums() -> dict[str, dict[str, int]]:
    source = "".join(re.sub(r"//.*", "", path.read_text()) for path in sorted(ENUM_HEADERS.glob("*.h")))
    return {
        name: {member: int(number) for member, number in re.findall(r"(\w+)\s*=\s*(-?\d+)", members)}
        for name, members in re.findall(r"VELMORA_ENUM\(\s*(\w+),([^)]*)\)", source)
    }


ENUMS = read_enums()


def enumerator(enum: str, member: str) -> int:
    if member not in ENUMS.get(enum, {}):
        raise ValueError(f"there is no {enum}.{member}")
    return ENUMS[enum][member]


def item(kind: str, item_id: str | None, num: str) -> dict:
    if kind in ORB_PARTS:
        kind, item_id = "Currency", ORB_PARTS[kind]
    elif item_id is None:
        kind, item_id = "Property", enumerator("PropertyType", kind)
    return {"itemType": enumerator("ItemType", kind), "itemId": int(item_id), "num": int(num)}


def expand_text(text: str):
    if (match := re.fullmatch(r"(\w+)\.(\w+)", text)) and match[1] in ENUMS:
        return enumerator(*match.groups())
    if match := re.fullmatch(r"([A-Z]\w+)(?: (\d+))? x(\d+)", text):
        return item(*match.groups())
    return text


def expand_localized(column: str, wordings: dict) -> dict:
    if set(wordings) != set(COLUMN_SUFFIXES):
        raise ValueError(f"{column} needs exactly these languages: {', '.join(COLUMN_SUFFIXES)}")
    return {column: wordings["en"]} | {column + suffix: wordings[code] for code, suffix in COLUMN_SUFFIXES.items()}


def expand_record(record: dict) -> dict:
    columns = {}
    for column, value in record.items():
        if column == "item":
            columns |= expand_text(value)
        elif isinstance(value, dict) and value.keys() & COLUMN_SUFFIXES.keys():
            columns |= expand_localized(column, value)
        else:
            columns[column] = expand(value)
    return columns


def expand(value):
    if isinstance(value, dict):
        return expand_record(value)
    if isinstance(value, list):
        return [expand(entry) for entry in value]
    return expand_text(value) if isinstance(value, str) else value


def read_table(name: str) -> list[dict]:
    """The rows of a table as the app receives them."""
    try:
        rows = expand(json.loads((CONTENT / "master" / f"{name}.json").read_text()))
        if len({row["id"] for row in rows}) != len(rows):
            raise ValueError("two rows have the same id")
        return rows
    except (ValueError, KeyError) as error:
        sys.exit(f"content/master/{name}.json: {error}")


def zipped(value) -> bytes:
    return gzip.compress(json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode(), mtime=0)


def md5(data: bytes) -> str:
    return hashlib.md5(data).hexdigest()


def summary(files: dict[str, bytes]) -> str:
    return md5("".join(name + md5(data) for name, data in files.items()).encode())


def catalog(files: dict[str, bytes]) -> dict:
    entries = (
        {"hash": md5(data), "localRelativePath": f"master/{name}", "remotePath": name, "fileSize": len(data)}
        for name, data in files.items()
    )
    return {
        "entryMap": {entry["localRelativePath"]: entry for entry in entries},
        "hashSummary": summary(files),
        "battleHashSummary": summary({name: files[f"{name}.acp"] for name in BATTLE_TABLES}),
    }


if __name__ == "__main__":
    names = sorted(path.stem for path in (CONTENT / "master").glob("*.json"))
    tables = {f"{name}.acp": zipped({"Name": name, "BookList": read_table(name)}) for name in names}
    mirror(Path(sys.argv[1]) / "served" / "master", tables | {CATALOG: zipped(catalog(tables))})

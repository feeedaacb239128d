"""Merges content/text/*.json into one table per language.

A source file maps each key to its four wordings: {"[OK]": {"ja": ..., "en": ..., "ko": ..., "zh-TW": ...}}.
"""

import json
import sys
from pathlib import Path

from output import CONTENT, mirror

LANGUAGES = {
    "ja": "text_resource_ja_jp",
    "en": "text_resource",
    "ko": "text_resource_ko_kr",
    "zh-TW": "text_resource_zh_tw",
}


def merged() -> dict[str, dict[str, str]]:
    texts = {}
    for path in sorted((CONTENT / "text").glob("*.json")):
        for key, wordings in json.loads(path.read_text()).items():
            if set(wordings) != set(LANGUAGES):
                sys.exit(f"{path.name}: {key} needs exactly these languages: {', '.join(LANGUAGES)}")
            texts.setdefault(key, wordings)
    return texts


if __name__ == "__main__":
    texts = merged()
    tables = {
        f"{name}.json": json.dumps({key: texts[key][language] for key in texts}, ensure_ascii=False, indent=0)
        for language, name in LANGUAGES.items()
    }
    for group in ("builtin", "served"):
        mirror(Path(sys.argv[1]) / group / "text", tables)

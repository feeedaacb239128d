"""Splits each page of content/web, which holds a <section lang> for every language, into one page per language. The
lineup page of each gacha box is made by the development server from the tables, as its rates are."""

import re
import sys
from pathlib import Path

from output import CONTENT, mirror

LANGUAGES = {"ja", "en", "ko", "zh-TW"}
SECTION = re.compile(r'<section lang="([^"]+)">(.*?)</section>', re.DOTALL)
PAGE = '<!DOCTYPE html>\n<html lang="{language}">\n<head><meta charset="utf-8"></head>\n<body>{body}</body>\n</html>\n'


def split(source: Path) -> dict[str, str]:
    bodies = dict(SECTION.findall(source.read_text(encoding="utf-8")))
    if bodies.keys() != LANGUAGES:
        sys.exit(f"{source}: expected a section for each of {', '.join(sorted(LANGUAGES))}")
    name = source.relative_to(CONTENT / "web")
    return {f"{language}/{name}": PAGE.format(language=language, body=body) for language, body in bodies.items()}


if __name__ == "__main__":
    pages = {}
    for source in (CONTENT / "web").rglob("*.html"):
        pages |= split(source)
    mirror(Path(sys.argv[1]) / "served" / "web", pages)

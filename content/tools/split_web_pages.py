"""Splits each page of content/web, which holds a <section lang> for every language, into one page per language, and
writes the page of each gacha box that lists what it may give and how likely each is."""

import html
import json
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


# The box's lineup page, by language: its title and the heads of its table.
LINEUP_TEXTS = {
    "ja": ("提供割合", "レアリティ", "アイテム", "確率"),
    "en": ("Items and rates", "Rarity", "Item", "Chance"),
    "ko": ("제공 비율", "등급", "아이템", "확률"),
    "zh-TW": ("提供機率", "稀有度", "道具", "機率"),
}
RARITY_ORDER = ["UR", "SR", "R", "N"]
NAMED_TABLES = {"AvatarEquipment": "avatarEquipment", "Obje": "obje"}


def table(name: str) -> list[dict]:
    return json.loads((CONTENT / "master" / f"{name}.json").read_text(encoding="utf-8"))


def lineups() -> dict[str, str]:
    """One page per box and language, at gacha-items/<box id>: every item the box holds with its chance of a draw."""
    names = {kind: {row["id"]: row["name"] for row in table(source)} for kind, source in NAMED_TABLES.items()}
    items_by_box: dict[int, list[dict]] = {}
    for row in table("gachaBoxContainer"):
        items_by_box.setdefault(row["gachaBoxId"], []).append(row["gachaItem"])
    pages = {}
    for box in table("gachaBox"):
        items = items_by_box.get(box["id"], [])
        total = sum(item["chanceWeight"] for item in items)
        rank = lambda item: (RARITY_ORDER.index(item["rarity"].split(".")[-1]), -item["chanceWeight"])
        for language, (title, rarity_head, item_head, chance_head) in LINEUP_TEXTS.items():
            rows = []
            for item in sorted(items, key=rank):
                kind, item_id, count = item["item"].split()
                name = names[kind][int(item_id)][language]
                if count != "x1":
                    name += f" {count}"
                chance = 100 * item["chanceWeight"] / total
                rows.append(
                    f"<tr><td>{item['rarity'].split('.')[-1]}</td><td>{html.escape(name)}</td>"
                    f'<td align="right">{chance:.2f}%</td></tr>'
                )
            body = (
                f"<h2>{html.escape(box['name'][language])}</h2><h3>{title}</h3>"
                f'<table width="100%" cellpadding="4"><tr><th>{rarity_head}</th><th>{item_head}</th><th>{chance_head}</th></tr>'
                + "".join(rows)
                + "</table>"
            )
            pages[f"{language}/gacha-items/{box['id']}.html"] = PAGE.format(language=language, body=body)
    return pages


if __name__ == "__main__":
    pages = lineups()
    for source in (CONTENT / "web").rglob("*.html"):
        pages |= split(source)
    mirror(Path(sys.argv[1]) / "served" / "web", pages)

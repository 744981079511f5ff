#!/usr/bin/env python3
"""Writes the emoji picker's data: the eight categories of the picker, each a list of
{"emoji": text, "name": Chinese name}.

The emoji and their order come from emoji-test.txt of the Unicode emoji data (fully-qualified
sequences only, skin-tone variants left out); the seven categories after "常用" are its
"# group:" lines, mapped below. Names are the short ("tts") names of the Chinese annotations of
the CLDR; an emoji without one there is left out, which also drops the emoji newer than the
annotations. "常用" is our own short list of frequent emoji.

    tools/emoji_gen/make_emoji_data.py [output.json]
        (default: resources/data/emoji_data.json)

Needs the Debian packages unicode-data and unicode-cldr-core; scripts/setup does not install
them, since the output is committed and only a change of this generator needs them.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

EMOJI_TEST = "/usr/share/unicode/emoji/emoji-test.txt"
ANNOTATIONS = "/usr/share/unicode/cldr/common/annotations/zh.xml"

# The picker's categories after "常用", and the emoji-test groups each one takes.
GROUPS = {
    "Smileys & Emotion": "表情",
    "People & Body": "表情",
    "Animals & Nature": "动物",
    "Food & Drink": "食物",
    "Activities": "活动",
    "Travel & Places": "旅行",
    "Objects": "物品",
    "Symbols": "符号",
}
CATEGORIES = ["常用", "表情", "动物", "食物", "活动", "旅行", "物品", "符号"]

FREQUENT = [
    "😀", "😂", "🤣", "😊", "😍", "🥰", "😘", "😎", "🤔", "😅", "😭", "😡", "😱", "😴",
    "🤗", "🥳", "🙄", "😏", "👍", "👎", "👏", "🙏", "💪", "👌", "🤝", "🎉", "❤️", "🔥",
    "✨", "💯", "🎮", "🏆",
]

SKIN_TONES = {chr(c) for c in range(0x1F3FB, 0x1F400)}
VARIATION_SELECTOR = "\ufe0f"


def read_names():
    names = {}
    for node in ET.parse(ANNOTATIONS).getroot().iter("annotation"):
        if node.get("type") == "tts" and node.text:
            names[node.get("cp")] = node.text.strip()
    return names


def name_of(emoji, names):
    # The annotations write their keys without the emoji presentation selector.
    return names.get(emoji) or names.get(emoji.replace(VARIATION_SELECTOR, ""))


def read_groups(names):
    line_re = re.compile(r"^([0-9A-F ]+?)\s*;\s*fully-qualified\s*#")
    out = {c: [] for c in CATEGORIES}
    category = None
    with open(EMOJI_TEST, encoding="utf-8") as f:
        for line in f:
            if line.startswith("# group:"):
                category = GROUPS.get(line.split(":", 1)[1].strip())
                continue
            m = line_re.match(line)
            if not m or category is None:
                continue
            emoji = "".join(chr(int(cp, 16)) for cp in m.group(1).split())
            if SKIN_TONES & set(emoji):
                continue
            name = name_of(emoji, names)
            if name:
                out[category].append({"emoji": emoji, "name": name})
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "data", "emoji_data.json")
    names = read_names()
    data = read_groups(names)
    for emoji in FREQUENT:
        name = name_of(emoji, names)
        if not name:
            sys.exit("no Chinese name for the frequent emoji " + emoji)
        data["常用"].append({"emoji": emoji, "name": name})
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        # One entry a line, so a regenerated file diffs readably.
        f.write("{\n")
        for i, category in enumerate(CATEGORIES):
            f.write("  %s: [\n" % json.dumps(category, ensure_ascii=False))
            entries = data[category]
            for j, entry in enumerate(entries):
                f.write("    %s%s\n" % (json.dumps(entry, ensure_ascii=False), "," if j + 1 < len(entries) else ""))
            f.write("  ]%s\n" % ("," if i + 1 < len(CATEGORIES) else ""))
        f.write("}\n")
    print("%s: %s" % (target, ", ".join("%s %d" % (c, len(data[c])) for c in CATEGORIES)))


if __name__ == "__main__":
    main()

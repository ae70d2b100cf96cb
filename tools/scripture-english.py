#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes content/scripture/en/<book>.txt: the World English Bible text of every verse
the May readings use, one verse a line ("chapter:verse text"), poetic lines joined by
" / ". Needs Debian's sword-text-web and diatheke; the build and the tests do not.

    python3 tools/scripture-english.py

Rerunning it gives the same files. The Vietnamese beside them (vi/<book>.txt) is ours."""

import os
import re
import subprocess
import sys

MODULE = "engWEB2015eb"

# book file, WEB book name, passages in WEB numbering (Hebrew psalm numbers, psalm
# titles not counted as verses).
PASSAGES = {
    "genesis": ("Genesis", ["1:26-31", "2:1-3"]),
    "psalms": ("Psalms", [
        "2:6-11", "16:1-2", "16:5", "16:7-11", "19:1-4", "23:1-6", "27:1", "27:4", "27:13-14",
        "31:2-3", "31:5-7", "31:16", "31:20", "33:1-2", "33:4-5", "33:18-19", "42:1-2",
        "43:3-4", "47:1-8", "57:7-9", "57:11", "66:1-9", "66:16-17", "66:20", "87:1-7", "89:1-2",
        "89:20-21", "89:24", "89:26", "90:2-4", "90:12-14", "90:16", "96:1-3", "96:10",
        "98:1-4", "100:1-3", "100:5", "113:1-8", "115:1-4", "115:15-16", "116:12-17",
        "117:1-2", "119:23-24", "119:26-27", "119:29-30", "122:1-5", "138:1-3", "138:7-8",
        "145:10-13", "145:21", "148:1-2", "148:11-14", "149:1-6", "149:9"]),
    "isaiah": ("Isaiah", ["12:2-6"]),
    "zephaniah": ("Zephaniah", ["3:14-18"]),
    "matthew": ("Matthew", ["13:54-58", "28:16-20"]),
    "luke": ("Luke", ["1:39-56", "24:13-35"]),
    "john": ("John", ["6:1-15", "6:22-40", "6:44-69", "10:1-18", "10:22-30", "13:16-20",
                      "14:1-31", "15:1-21", "15:26-27", "16:1-23"]),
    "acts": ("Acts", ["1:1-11", "1:15-17", "1:20-26", "2:14", "2:22-28", "2:36-41", "5:34-42",
                      "6:1-15", "7:51-60", "8:1-8", "8:14-17", "8:26-40", "9:1-20", "9:31-42",
                      "11:1-26", "13:13-33", "13:44-52", "14:5-28", "15:1-31", "16:1-15",
                      "16:22-34", "17:15", "17:22-34", "18:1-18"]),
    "romans": ("Romans", ["12:9-16"]),
    "1corinthians": ("1 Corinthians", ["15:1-8"]),
    "ephesians": ("Ephesians", ["1:17-23"]),
    "1peter": ("1 Peter", ["1:17-21", "2:4-9", "2:20-25", "3:15-18"]),
}

VERSE = re.compile(r"^\s*(?:I{1,3} )?[A-Za-z ]+ (\d+):(\d+): ?(.*)$")


def verses(book, passage):
    out = subprocess.run(["diatheke", "-b", MODULE, "-f", "plain", "-k", f"{book} {passage}"],
                         check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        if line.startswith(f"({MODULE})"):
            break
        m = VERSE.match(line)
        if m and line.strip().startswith(printed(book) + " "):
            found.append([int(m.group(1)), int(m.group(2)), [m.group(3).strip()]])
        elif found and line.strip() and not line.startswith(" "):
            # A further poetic line of the verse, or a psalm title before the next verse.
            found[-1][2].append(line.strip())
    glued = glued_words(book, passage)
    result = []
    for chapter, verse, lines in found:
        for joined, spaced in glued.get((chapter, verse), []):
            lines = [l.replace(joined, spaced) for l in lines]
        # Psalm titles repeat before every verse and "Selah." stands alone: neither is verse text.
        lines = [l for l in lines if l and l != "Selah."]
        if book == "Psalms" and lines and lines[-1] == title_of(book, chapter):
            lines = lines[:-1]
        result.append((chapter, verse, " / ".join(lines)))
    return result


_titles = {}

OSIS_VERSE = re.compile(r"^\s*(?:I{1,3} )?[A-Za-z ]+ (\d+):(\d+): ?(.*)$")
# Words the module's markup sets side by side with no space between them, which the
# plain filter then prints as one word ("Butrise", "Dorcas.This").
GLUED = re.compile(r"(\w+[.,;:!?’”]*)</w>([.,;:!?’”]*)<w>(\w+)|([.,;:!?’”]+)<w>(\w+)")


def glued_words(book, passage):
    out = subprocess.run(["diatheke", "-b", MODULE, "-f", "OSIS", "-k", f"{book} {passage}"],
                         check=True, capture_output=True, text=True).stdout
    fixes = {}
    for line in out.splitlines():
        m = OSIS_VERSE.match(line.split("  ")[-1]) if line.strip() else None
        if not m:
            continue
        key = (int(m.group(1)), int(m.group(2)))
        for g in GLUED.finditer(m.group(3)):
            if g.group(1):
                left, right = g.group(1) + g.group(2), g.group(3)
            else:
                left, right = g.group(4), g.group(5)
            # Only where nothing stood between them in the markup.
            if g.group(1) and g.group(2) == "" and not g.group(0).count("</w><w>"):
                continue
            fixes.setdefault(key, []).append((left + right, left + " " + right))
    return fixes


def printed(book):
    """diatheke prints "1 Peter" as "I Peter"."""
    number, _, rest = book.partition(" ")
    return {"1": "I", "2": "II", "3": "III"}[number] + " " + rest if number.isdigit() else book


def title_of(book, chapter):
    if (book, chapter) not in _titles:
        out = subprocess.run(["diatheke", "-b", MODULE, "-f", "plain", "-k", f"{book} {chapter}:1"],
                             check=True, capture_output=True, text=True).stdout
        first = out.splitlines()[0].strip() if out else ""
        _titles[(book, chapter)] = "" if first.startswith(printed(book) + " ") else first
    return _titles[(book, chapter)]


def main():
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scripture", "en")
    os.makedirs(top, exist_ok=True)
    for name, (book, passages) in PASSAGES.items():
        seen = {}
        for p in passages:
            for chapter, verse, text in verses(book, p):
                seen[(chapter, verse)] = text
        with open(os.path.join(top, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(f"# {book}, World English Bible ({MODULE}), public domain.\n")
            for (chapter, verse) in sorted(seen):
                f.write(f"{chapter}:{verse} {seen[(chapter, verse)]}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

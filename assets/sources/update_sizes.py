#!/usr/bin/env python3
"""Recomputes the size attribute of swfList in assets/init.xml: the bytes of every module listed in
swfList plus the bytes of every file those modules name (bitmap and sound src). The content check
test fails while the attribute is stale.

Run from the repository root: python3 assets/sources/update_sizes.py
"""
import os
import re
import xml.etree.ElementTree as ET

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INIT = os.path.join(ASSETS, "init.xml")


def module_bytes(rel):
    path = os.path.join(ASSETS, rel)
    total = os.path.getsize(path)
    folder = os.path.dirname(path)
    seen = set()
    for node in ET.parse(path).getroot().iter():
        if node.tag in ("bitmap", "sound") and node.get("src") and node.get("src") not in seen:
            seen.add(node.get("src"))
            total += os.path.getsize(os.path.join(folder, node.get("src")))
    return total


root = ET.parse(INIT).getroot()
size = sum(module_bytes(f.get("src")) for f in root.find("swfList").findall("swfFile"))
text = open(INIT, encoding="utf-8").read()
text, n = re.subn(r'<swfList size="[0-9]*">', f'<swfList size="{size}">', text, count=1)
assert n == 1, "init.xml has no <swfList size=...> element"
open(INIT, "w", encoding="utf-8").write(text)
print("swfList size", size)

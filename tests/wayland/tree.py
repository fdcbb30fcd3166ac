#!/usr/bin/env python3
"""Reads `swaymsg -t get_tree` on standard input and prints, for the first
window whose title matches the pattern, its whole rectangle (title bar and
border included) as "x y width height" and "focused" when the keyboard is
in it, or nothing."""
import json
import re
import sys


def windows(node):
    if node.get("type") in ("con", "floating_con") and node.get("name"):
        yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from windows(child)


pattern = re.compile(sys.argv[1])
for window in windows(json.load(sys.stdin)):
    if pattern.search(window["name"]):
        rect = window["rect"]
        print(rect["x"], rect["y"], rect["width"], rect["height"], "focused" if window["focused"] else "")
        break

#!/usr/bin/env python3
"""A git merge driver for the level tools' JSON tables (one entry a level):
keeps every level's entry from both sides, ours where both changed one.

    git config merge.jsonunion.driver 'tools/git/merge-json-union.py %O %A %B'
"""
import json
import sys

base, ours, theirs = sys.argv[1:4]
try:
    a, b = json.load(open(ours)), json.load(open(theirs))
except (OSError, ValueError) as e:
    print(f"merge-json-union: {e}", file=sys.stderr)
    sys.exit(1)
merged = dict(b)
merged.update(a)
with open(ours, "w", encoding="utf-8") as f:
    json.dump(merged, f, indent=1, sort_keys=True)
    f.write("\n")

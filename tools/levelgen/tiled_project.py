#!/usr/bin/env python3
"""Writes the map editor's project for the levels from the game's own kinds.

`hopscape-sim kinds` prints every object kind with its properties; this turns
that into levels/hopscape.tiled-project and the object types file it names
(levels/objecttypes.xml), so the editor offers every kind by its type name
with its fields and their defaults. Both are in the formats Tiled 1.8 (the
one Debian 12 ships) reads: the project's "objectTypesFile" and the
<objecttypes> XML; bounds are not part of that format (`hopscape-sim lint`
checks them).

After adding or changing a kind, regenerate both files with
    tools/levelgen/tiled_project.py --sim build/test/hopscape-sim
With --check nothing is written: exit status 1 names the file that is out of
date (the test `tiled_project` runs this).
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
from xml.sax.saxutils import quoteattr

LEVELS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "levels")
PROJECT = "hopscape.tiled-project"
OBJECT_TYPES = "objecttypes.xml"


def text_of(value, kind):
    if kind == "bool":
        return "true" if value else "false"
    if kind == "float":
        return format(float(value), ".9g")
    return str(value)


def colour(name):
    """A steady colour per kind, so an editor shows each one its own way."""
    digest = hashlib.sha1(name.encode()).digest()
    return "#" + "".join(f"{96 + b % 128:02x}" for b in digest[:3])


def object_types(catalog):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by tools/levelgen/tiled_project.py from `hopscape-sim kinds`: do not edit. -->",
             "<objecttypes>"]
    for kind in catalog["kinds"]:
        lines.append(f" <objecttype name={quoteattr(kind['name'])} color={quoteattr(colour(kind['name']))}>")
        for p in kind["properties"]:
            lines.append(f"  <property name={quoteattr(p['name'])} type={quoteattr(p['type'])} "
                         f"default={quoteattr(text_of(p['default'], p['type']))}/>")
        lines.append(" </objecttype>")
    lines.append("</objecttypes>")
    return "\n".join(lines) + "\n"


def project():
    return json.dumps({
        "automappingRulesFile": "",
        "commands": [],
        "extensionsPath": "extensions",
        "folders": ["."],
        "objectTypesFile": OBJECT_TYPES,
        "propertyTypes": [],
    }, indent=4) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sim", required=True, help="the hopscape-sim program")
    parser.add_argument("--check", action="store_true", help="only check that the files are up to date")
    parser.add_argument("--out", default=LEVELS, help="the folder to write to (default: levels/)")
    args = parser.parse_args()

    run = subprocess.run([args.sim, "kinds"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"tiled_project: {args.sim} kinds failed: {run.stderr.strip()}")
    catalog = json.loads(run.stdout)
    wanted = {PROJECT: project(), OBJECT_TYPES: object_types(catalog)}
    stale = []
    for name, text in wanted.items():
        path = os.path.join(args.out, name)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        if args.check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"tiled_project: wrote {path}")
    if stale:
        for path in stale:
            print(f"tiled_project: {path} is out of date with the game's kinds; regenerate it with\n"
                  f"    tools/levelgen/tiled_project.py --sim build/test/hopscape-sim", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

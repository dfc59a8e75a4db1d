#!/usr/bin/env python3
"""Every shipped level survives a save in the map editor Debian ships.

Each levels/LevelN.tmj goes through `tiled --export-map json IN OUT` (what
saving it in the editor writes); the copy must keep every object's kind,
position, size, shape and properties, every tile, the layers and their
properties, and still finish with the level's solution in hopscape-sim.
Exits 77 (skipped) with a message only when tiled is missing or cannot start.

usage: tiled_roundtrip.py SIM LEVELS_DIR WORK_DIR
"""
import glob
import json
import os
import shutil
import subprocess
import sys

SKIP = 77


def props(entry):
    return {p["name"]: (p.get("type", "string"), p["value"]) for p in entry.get("properties", [])}


def shape(obj):
    """What a level reads from one object; numbers as floats."""
    num = lambda v: float(v)
    return {
        "kind": obj.get("type") or obj.get("class", ""),
        "name": obj.get("name", ""),
        "at": (num(obj.get("x", 0)), num(obj.get("y", 0))),
        "size": (num(obj.get("width", 0)), num(obj.get("height", 0))),
        "rotation": num(obj.get("rotation", 0)),
        "point": bool(obj.get("point", False)),
        "ellipse": bool(obj.get("ellipse", False)),
        "polyline": [(num(p["x"]), num(p["y"])) for p in obj.get("polyline", [])],
        "polygon": [(num(p["x"]), num(p["y"])) for p in obj.get("polygon", [])],
        "properties": props(obj),
    }


def level_view(m):
    view = {
        "map": {k: m.get(k) for k in ("width", "height", "tilewidth", "tileheight", "orientation", "infinite")},
        "properties": props(m),
        "tilesets": [(t["firstgid"], sorted((tile["id"], tile["image"]) for tile in t.get("tiles", [])))
                     for t in m.get("tilesets", [])],
        "layers": [],
    }
    for layer in m["layers"]:
        entry = {"type": layer["type"], "name": layer.get("name", ""), "properties": props(layer)}
        if layer["type"] == "tilelayer":
            entry["tiles"] = (layer["width"], layer["height"], list(layer["data"]))
        elif layer["type"] == "objectgroup":
            entry["objects"] = {o["id"]: shape(o) for o in layer["objects"]}
        view["layers"].append(entry)
    return view


def differences(a, b, where=""):
    if isinstance(a, dict) and isinstance(b, dict):
        out = []
        for k in sorted(set(a) | set(b), key=str):
            if k not in a or k not in b:
                out.append(f"{where}/{k}: {'lost' if k not in b else 'added'}")
            else:
                out += differences(a[k], b[k], f"{where}/{k}")
        return out
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        out = []
        for i, (x, y) in enumerate(zip(a, b)):
            out += differences(x, y, f"{where}[{i}]")
        return out
    return [] if a == b else [f"{where}: {a!r} became {b!r}"]


def main():
    sim, levels, work = sys.argv[1:4]
    tiled = shutil.which("tiled")
    if not tiled:
        print("tiled_roundtrip: skipped: tiled is not installed (scripts/setup-deps installs it)")
        return SKIP
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # Tiled writes image paths relative to where it runs: run it in levels/
    # and give the copies the same assets/ beside them.
    os.symlink(os.path.join(os.path.abspath(levels), "assets"), os.path.join(work, "assets"))
    try:
        probe = subprocess.run([tiled, "--version"], env=env, capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as e:
        print(f"tiled_roundtrip: skipped: tiled cannot run ({e})")
        return SKIP
    if probe.returncode != 0:
        print(f"tiled_roundtrip: skipped: tiled cannot run: {probe.stderr.strip()}")
        return SKIP
    print(f"tiled_roundtrip: {probe.stdout.strip()}")

    failures = []
    maps = sorted(glob.glob(os.path.join(levels, "Level*.tmj")))
    if not maps:
        failures.append(f"no levels in {levels}")
    for path in maps:
        name = os.path.basename(path)
        out = os.path.join(os.path.abspath(work), name)
        run = subprocess.run([tiled, "--export-map", "json", name, out], cwd=levels, env=env,
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or not os.path.exists(out):
            failures.append(f"{name}: tiled could not save it: {run.stderr.strip()}")
            continue
        with open(path, encoding="utf-8") as f:
            before = level_view(json.load(f))
        with open(out, encoding="utf-8") as f:
            after = level_view(json.load(f))
        diff = differences(before, after)
        if diff:
            failures.append(f"{name}: changed by the editor:\n    " + "\n    ".join(diff[:20]))
            continue
        solution = os.path.join(levels, "solutions", name.replace(".tmj", ".txt"))
        if os.path.exists(solution):
            played = subprocess.run([sim, "run", "--level", out, "--input", solution, "--until", "finished",
                                     "--summary"], capture_output=True, text=True, timeout=300)
            if played.returncode != 0 or '"outcome":"finished"' not in played.stdout:
                failures.append(f"{name}: the saved copy no longer finishes with its solution: "
                                f"exit {played.returncode}, {played.stdout.strip()} {played.stderr.strip()}")
                continue
        print(f"tiled_roundtrip: ok: {name}")
    for failure in failures:
        print(f"tiled_roundtrip: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

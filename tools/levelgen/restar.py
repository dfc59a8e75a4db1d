#!/usr/bin/env python3
"""Raises the stars a level's shipped solution earns. For each level it
replays levels/solutions/LevelN.txt; where the run earns fewer stars than
wanted it runs the solver's collecting phase from that solution
(`hopscape-sim solve --from ... --collect`), keeps the new script only if it
finishes with more stars, and then re-centres its presses with
`slack.py --center --keep-stars`. One line per level says what happened.

Usage: restar.py [--sim PATH] [-j N] [--tries N] [--want STARS] [N...]
(default: every level with a solution; --want 3, --tries 1500, -j 4)
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOLUTIONS = os.path.join(ROOT, "levels", "solutions")


def replay(sim, n, script):
    """The run's end summary (a dict; empty when it printed none)."""
    with tempfile.TemporaryDirectory() as d:
        out = subprocess.run([sim, "run", "--level", str(n), "--input", script, "--until", "finished", "--summary",
                              "--data-dir", os.path.join(d, "data")], capture_output=True, text=True).stdout
    lines = [l for l in out.splitlines() if l.startswith("{")]
    return json.loads(lines[-1]) if lines else {}


def haul(s):
    return (f"{s.get('stars', 0)} stars (gems {s.get('gems', 0)}/{s.get('gems_placed', '?')},"
            f" chests {s.get('chests', 0)}/3)")


def restar(sim, n, tries, want):
    path = os.path.join(SOLUTIONS, f"Level{n}.txt")
    before = replay(sim, n, path)
    if before.get("outcome") != "finished":
        return f"Level{n}: the shipped solution does not finish; left alone"
    if before.get("stars", 0) >= want:
        return f"Level{n}: {haul(before)}; enough"
    with tempfile.TemporaryDirectory() as d:
        found = os.path.join(d, f"Level{n}.txt")
        run = subprocess.run([sim, "solve", "--level", str(n), "--from", path, "--collect", "--tries", str(tries),
                              "--out", found], capture_output=True, text=True)
        if run.returncode != 0:
            return f"Level{n}: {haul(before)}; the collecting solve failed: {run.stderr.strip().splitlines()[-1:]}"
        after = replay(sim, n, found)
        if after.get("outcome") != "finished" or after.get("stars", 0) <= before.get("stars", 0):
            return f"Level{n}: {haul(before)}; no more stars found (best {haul(after)})"
        shutil.copyfile(found, path)
    slack = subprocess.run([sys.executable, os.path.join(HERE, "slack.py"), "--sim", sim, "--center", "--keep-stars",
                            str(n)], capture_output=True, text=True)
    if slack.returncode != 0:
        return f"Level{n}: {haul(before)} -> {haul(after)}; slack.py failed: {slack.stderr.strip()}"
    centred = replay(sim, n, path)
    tight = re.search(r"tightest press (\d+)", slack.stdout)
    return (f"Level{n}: {haul(before)} -> {haul(centred)}, tightest press "
            f"{tight.group(1) if tight else '?'} steps")


def main(args):
    sim = os.path.join(ROOT, "build", "release", "hopscape-sim")
    jobs, tries, want = 4, 1500, 3
    while args and args[0].startswith("-"):
        if args[0] == "--sim":
            sim, args = args[1], args[2:]
        elif args[0] == "-j":
            jobs, args = int(args[1]), args[2:]
        elif args[0] == "--tries":
            tries, args = int(args[1]), args[2:]
        elif args[0] == "--want":
            want, args = int(args[1]), args[2:]
        else:
            sys.exit(__doc__)
    if not os.path.exists(sim):
        sys.exit(f"restar.py: {sim}: no such simulator (build it, or pass --sim)")
    levels = [int(a) for a in args] or sorted(
        int(re.search(r"Level(\d+)\.txt$", p).group(1)) for p in glob.glob(os.path.join(SOLUTIONS, "Level*.txt")))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for line in pool.map(lambda n: restar(sim, n, tries, want), levels):
            print(line, flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])

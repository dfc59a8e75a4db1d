#!/usr/bin/env python3
"""Proves chunks alone: sets each chunk on a short strip of flat ground
(the run-up and the rest of a real level), composes it as level N would
(theme, hardness, seed) and asks the solver for a run to the finish.

Usage: prove_chunk.py [--sim PATH] [--level N] [--keep DIR] CHUNK[+CHUNK...]...
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import chunks  # noqa: E402
import compose  # noqa: E402


def prove(sim, n, name, out_dir):
    # "a+b" proves chunks in sequence: a hazard timed by the run-up
    # should hold behind every chunk it may follow.
    plan = dict(concept=name, cap=5, pool=[], length=60, beats=chunks.beats(name.split("+"), [], [], []))
    c = compose.Composer(n, plan)
    m = c.compose()
    path = os.path.join(out_dir, f"{name}.tmj")
    m.write(path)
    sol = os.path.join(out_dir, f"{name}.txt")
    r = subprocess.run([sim, "solve", "--level", path, "--out", sol], capture_output=True, text=True)
    return r.returncode == 0, (r.stdout + r.stderr).strip().splitlines()[-1:]


def main(args):
    sim = os.path.join(compose.ROOT, "build", "rel", "hopscape-sim")
    n, keep = 45, None
    while args and args[0].startswith("--"):
        if args[0] == "--sim":
            sim, args = args[1], args[2:]
        elif args[0] == "--level":
            n, args = int(args[1]), args[2:]
        elif args[0] == "--keep":
            keep, args = args[1], args[2:]
        else:
            sys.exit(__doc__)
    if not args:
        sys.exit(__doc__)
    out_dir = keep or tempfile.mkdtemp()
    os.makedirs(out_dir, exist_ok=True)
    failed = 0
    for name in args:
        ok, tail = prove(sim, n, name, out_dir)
        failed += not ok
        print(f"{name}: {'proven' if ok else 'NOT proven'} {' '.join(tail)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main(sys.argv[1:])

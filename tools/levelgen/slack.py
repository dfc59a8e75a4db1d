#!/usr/bin/env python3
"""How forgiving a level's solution is: moves each jump press of
levels/solutions/LevelN.txt (with its release, and a double jump that
follows it in the air) earlier and later, one
replay per try, and reports for each press how many steps it may move
either way and still finish. The level's figure is the smallest of them
(the tightest press), written to levels/solutions/slack.json for the level
table.

With --center it first moves each press, in order, to the middle of the
steps it may take (a search finds tight presses: the first step that
works), rewrites the solution, then measures. With --hold it also tries
holding each lone jump to its full height and keeps the hold where the
press then has more room.

Usage: slack.py [--sim PATH] [--max STEPS] [--center [--hold]] N...
"""
import fcntl
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOLUTIONS = os.path.join(ROOT, "levels", "solutions")


def parse(path):
    events = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if line:
            step, what = line.split(None, 1)
            events.append([int(step), what])
    return events


def finishes(sim, n, events, unhurt=False):
    """Whether the script finishes the level (unhurt: and takes no hit)."""
    with tempfile.TemporaryDirectory() as d:
        script = os.path.join(d, "in.txt")
        with open(script, "w") as f:
            for step, what in sorted(events, key=lambda e: e[0]):
                f.write(f"{max(step, 0)} {what}\n")
        out = subprocess.run([sim, "run", "--level", str(n), "--input", script, "--until", "finished", "--summary",
                              "--data-dir", os.path.join(d, "data")], capture_output=True, text=True).stdout
        return '"outcome":"finished"' in out and (not unhurt or '"hits_taken":{}' in out)


AIRTIME = 30  # a press this soon after another is its double jump: it moves with it


def presses(events):
    """For every jump press, the indices that move with it: the press, its
    release, and a double jump pressed while it is still in the air (a
    player times a double jump from the jump, not from the clock)."""
    jumps = []
    for i, (_, what) in enumerate(events):
        if what == "jump":
            rel = next((j for j in range(i + 1, len(events)) if events[j][1] == "-jump"), None)
            jumps.append([i] + ([rel] if rel is not None else []))
    out = []
    for k, group in enumerate(jumps):
        moving = list(group)
        for later in jumps[k + 1:]:
            if events[later[0]][0] - events[group[0]][0] > AIRTIME:
                break
            moving += later
        out.append(moving)
    return out


def shifted(events, press, delta):
    ev = [list(e) for e in events]
    for i in press:
        ev[i][0] += delta
    return ev


def reach(sim, n, events, press, sign, most):
    ok = 0
    for d in range(1, most + 1):
        if not finishes(sim, n, shifted(events, press, sign * d)):
            break
        ok = d
    return ok


FULL_HOLD = 26  # steps: a held jump rises no higher after about 0.5 s


def center(sim, n, most, hold=False):
    path = os.path.join(SOLUTIONS, f"Level{n}.txt")
    events = parse(path)
    unhurt = finishes(sim, n, events, True)
    for press in presses(events):
        def window(ev):
            with ThreadPoolExecutor(max_workers=2) as pool:
                return tuple(pool.map(lambda sign: reach(sim, n, ev, press, sign, most), (-1, 1)))
        early, late = window(events)
        # A short hold lands in a narrow band; a person holds a jump as long
        # as it helps. Try the full hold on a lone jump and keep it where
        # its window is wider.
        if hold and len(press) == 2:
            held = [list(e) for e in events]
            held[press[1]][0] = held[press[0]][0] + FULL_HOLD
            if held[press[1]][0] > events[press[1]][0] and finishes(sim, n, held, unhurt):
                e2, l2 = window(held)
                if e2 + l2 > early + late:
                    events, early, late = held, e2, l2
        move = (late - early) // 2
        # A window may take in presses that finish on a spare life: keep
        # the solution unhurt if it was.
        while move and unhurt and not finishes(sim, n, shifted(events, press, move), True):
            move += -1 if move > 0 else 1
        if move:
            events = shifted(events, press, move)
    events.sort(key=lambda e: e[0])
    with open(path, "w", encoding="utf-8") as f:
        f.write("# found by hopscape-sim solve, each press then moved to the middle of its window"
                " (tools/levelgen/slack.py --center)\n")
        for step, what in events:
            f.write(f"{step} {what}\n")


def press_slack(sim, n, events, press, most):
    result = []
    for sign in (-1, 1):
        ok = 0
        for d in range(1, most + 1):
            if not finishes(sim, n, shifted(events, press, sign * d)):
                break
            ok = d
        result.append(ok)
    return min(result)


def level_slack(sim, n, most):
    events = parse(os.path.join(SOLUTIONS, f"Level{n}.txt"))
    ps = presses(events)
    with ThreadPoolExecutor(max_workers=4) as pool:
        each = list(pool.map(lambda p: press_slack(sim, n, events, p, most), ps))
    return each


def main(args):
    sim = os.path.join(ROOT, "build", "rel", "hopscape-sim")
    most, centering, hold = 12, False, False
    while args and args[0].startswith("--"):
        if args[0] == "--sim":
            sim, args = args[1], args[2:]
        elif args[0] == "--center":
            centering, args = True, args[1:]
        elif args[0] == "--hold":
            hold, args = True, args[1:]
        elif args[0] == "--max":
            most, args = int(args[1]), args[2:]
        else:
            sys.exit(__doc__)
    if not args:
        sys.exit(__doc__)
    path = os.path.join(SOLUTIONS, "slack.json")
    for a in args:
        if centering:
            center(sim, int(a), 24, hold)
            if not finishes(sim, int(a), parse(os.path.join(SOLUTIONS, f"Level{a}.txt"))):
                sys.exit(f"Level{a}: the centred solution no longer finishes")
        each = level_slack(sim, int(a), most)
        tightest = min(each) if each else most
        print(f"Level{a}: tightest press {tightest} steps (of {len(each)} presses: {each})")
        # Several levels may be measured at once: update the table under a lock.
        with open(path + ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            table = json.load(open(path)) if os.path.exists(path) else {}
            table[a] = tightest
            with open(path, "w", encoding="utf-8") as f:
                json.dump(table, f, indent=1, sort_keys=True)
                f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Composes levels 6 to 40 from the chunk library (chunks.py) along each
level's four beats, and writes levels/LevelN.tmj directly (open it in Tiled
to finish it by hand; run this again only for a level not yet hand-edited).

A level's plan names its concept, its four beats (introduce, develop, twist,
conclude: each a list of chunks) and a pool of supporting chunks. The
composer strings the beats together with rests between them, adds pool
chunks (chosen by the level's seed, no harder than the plan allows) into the
develop and twist beats until the level reaches its length, keeps every chunk
inside the height band (a step up or down goes in first where needed), sets
the variable cells by the seed, then evens the gem count out on the rests.

Usage: compose.py [N...]           compose these levels (default: all planned)
       compose.py --table          rewrite the level table in levels/README.md
"""
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import chunks  # noqa: E402
from tmj import Map  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(ROOT, "levels")
LOWEST, HIGHEST = -5, -1   # ground tops the path may run on
FLOOR = -6                 # lowest ground top of a dip (the death strip's top is -7)
PEAK = 0                   # highest ground top of a climb


def theme_of(n):
    if n % 5 == 0:
        return "castle"
    return ["forest", "desert", "snow", "candy", "cave"][min((n - 1) // 20, 4)]


def target_length(n):
    if n > 40:
        return int(270 + (n - 40) * 30 / 60)
    return int(150 + (n - 6) * 120 / 34)


def target_gems(n):
    if n > 40:
        return int(100 + (n - 40) * 30 / 60)
    return int(40 + (n - 6) * 60 / 34)


beats = chunks.beats


PLANS = {
    6: dict(concept="Snails on the bridges", cap=2, pool=["gap-tap", "walker-flat", "step-up", "step-down"],
            beats=beats(["bridge-pit", "walker-flat", "chest-way"], ["bridge-walker", "chest-roof"],
                        ["bridge-steps", "chest-ledge"], ["bridge-walker"])),
    7: dict(concept="Blue bugs", cap=2, pool=["gap-tap", "walker-flat", "bridge-pit", "step-up", "step-down"],
            beats=beats(["bugs-flat", "chest-way"], ["bug-ledges", "chest-roof"],
                        ["terraces", "bugs-flat", "chest-gap"], ["bug-ledges"])),
    8: dict(concept="Hedgehog patrols", cap=2, runup=3, pool=["gap-tap", "walker-flat", "step-up", "step-down", "bugs-flat"],
            beats=beats(["hedgehog-flat", "chest-way"], ["hedgehog-dip", "special-area"],
                        ["hedgehog-flat", "bugs-flat", "chest-ledge"], ["hedgehog-dip"])),
    9: dict(concept="Blocks worth breaking", cap=2,
            runup=3, pool=["gap-tap", "walker-flat", "step-up", "step-down", "terraces", "walker-terrace"],
            beats=beats(["brick-ceiling", "chest-way"], ["life-ledge", "brick-hill", "life-ceiling", "chest-bricks"],
                        ["pineapple-bricks", "tunnel", "chest-gap"], ["brick-hill"])),
    10: dict(concept="Fire in the moats", cap=3, pool=["gap-tap", "walker-flat", "step-up", "moving-nails"],
             beats=beats(["fire-moat", "chest-way"], ["fire-moat-pair", "moving-nails", "chest-roof"],
                         ["nail-moat", "fire-moat", "chest-ledge"], ["pillars-rising"])),
    11: dict(concept="Springs", cap=3, runup=3, pool=["gap-tap", "bugs-flat", "gap-up", "walker-stairs-down", "pineapple-hedgehog"],
             beats=beats(["spring-gems", "gap-up", "chest-way"], ["bug-ledges", "spring-gems", "terraces", "chest-bricks"],
                         ["life-ledge", "spring-chest", "wall-climb"], ["walker-stairs-down", "spring-gems"])),
    12: dict(concept="Fixed saws", cap=3, pool=["walker-flat", "step-up", "step-down", "hedgehog-flat", "gap-tap"],
             beats=beats(["saw-hop", "chest-way"], ["saw-hop", "saw-steps", "chest-roof"],
                         ["saw-gap", "chest-ledge"], ["saw-steps"])),
    13: dict(concept="Nail beds", cap=3, runup=3, pool=["gap-tap", "walker-flat", "step-up", "step-down", "bugs-flat"],
             beats=beats(["nail-bed", "chest-way"], ["nail-pit", "special-area"],
                         ["life-ledge", "tunnel-walker", "nail-pit", "chest-gap"], ["nail-bed"])),
    14: dict(concept="Double-jump gaps", cap=3, pool=["walker-flat", "step-up", "step-down", "gap-held", "saw-hop"],
             beats=beats(["double-dip", "chest-way"], ["double-dip", "chest-roof", "double-gap"],
                         ["double-gap", "walker-pair", "chest-ledge"], ["double-gap"])),
    15: dict(concept="Maces over the towers", cap=4, pool=["gap-held", "fire-moat", "moving-nails", "pillars"],
             beats=beats(["mace-hall", "chest-way"], ["mace-moat", "wall-climb", "chest-bricks"],
                         ["mace-pair", "fire-moat", "chest-gap"], ["nail-moat"])),
    16: dict(concept="Hedgehogs on the bridges", cap=3, runup=3, pool=["gap-tap", "bugs-flat", "saw-hop", "bridge-high"],
             beats=beats(["pineapple-hedgehog", "bridge-hedgehog", "chest-way"],
                         ["bridge-hedgehog", "chest-roof-wide", "bridge-walker"],
                         ["bridge-steps", "bridge-hedgehog", "chest-ledge"], ["bridge-hedgehog"])),
    17: dict(concept="Climb and fall", cap=4, runup=3, pool=["gap-held", "nail-bed", "hedgehog-flat", "gap-up"],
             beats=beats(["wall-climb", "chest-way"], ["saw-steps", "wall-climb", "special-area"],
                         ["walker-terrace", "walker-stairs-down", "chest-gap"], ["wall-climb"])),
    18: dict(concept="Pits and patrols", cap=4, pool=["bugs-flat", "hedgehog-flat", "step-up", "step-down", "nail-bed"],
             beats=beats(["gap-held", "chest-way"], ["hedgehog-dip", "bug-ledges", "chest-roof"],
                         ["islands", "bridge-hedgehog", "chest-ledge"], ["nail-pit"])),
    19: dict(concept="The forest's last test", cap=4,
             runup=3, pool=["bug-ledges", "hedgehog-dip-wide", "saw-gap", "bridge-hedgehog", "tunnel-walker", "nail-pit"],
             beats=beats(["terraces", "chest-way"], ["life-ledge", "double-gap", "saw-steps", "chest-bricks"],
                         ["spring-chest", "wall-climb", "nail-pit"], ["double-gap"])),
    21: dict(concept="Red bugs in the dunes", cap=2, runup=3, pool=["gap-tap", "walker-flat", "step-up", "step-down"],
             beats=beats(["red-bugs", "chest-way"], ["dunes", "chest-roof-wide"],
                         ["chest-ledge", "red-bugs"], ["dunes"])),
    22: dict(concept="Ruined columns", cap=2, runup=3, pool=["gap-tap", "dunes", "red-bugs", "walker-pair"],
             beats=beats(["columns", "chest-way"], ["dunes", "chest-bricks", "gap-tap"],
                         ["pyramid", "chest-ledge", "red-bugs"], ["columns"])),
    23: dict(concept="Crocodile pits", cap=3, pool=["dunes", "red-bugs", "hedgehog-flat", "columns"],
             beats=beats(["croc-pit", "chest-way"], ["croc-pit", "chest-roof", "basin"],
                         ["croc-pits", "chest-gap"], ["croc-pit"])),
    24: dict(concept="Falling stones", cap=3, runup=3, pool=["dunes", "walker-pair", "red-bugs", "croc-pit"],
             beats=beats(["stone-drop", "chest-way"], ["stone-corridor", "basin", "chest-bricks"],
                         ["crumble-dip", "stone-gap", "chest-ledge"], ["stone-drop"])),
    25: dict(concept="Cannons in the gatehouses", cap=3, pool=["pillars", "gap-chain", "fire-moat", "mace-moat"],
             beats=beats(["cannon-ledge", "chest-way"], ["gatehouse", "cannon-hall", "chest-roof"],
                         ["cannon-hall", "nail-moat", "chest-gap"], ["gatehouse"])),
    26: dict(concept="Path-platform lifts", cap=3, runup=3, pool=["dunes", "red-bugs", "croc-pit", "gap-held"],
             beats=beats(["path-lift", "chest-way"], ["crumble-bridge", "path-lift", "chest-roof-wide"],
                         ["path-crossing", "crumble-steps"], ["path-lift"])),
    27: dict(concept="Oasis bridges", cap=3, runup=3, pool=["dunes", "gap-held", "columns", "red-bugs"],
             beats=beats(["bridge-pit", "oasis-bridge", "chest-way"], ["oasis-bridge", "chest-bricks", "bridge-steps"],
                         ["shield-hedgehogs", "oasis-bridge", "bridge-hedgehog", "chest-gap"], ["oasis-bridge"])),
    28: dict(concept="Jump rhythms", cap=3, runup=3, pool=["dunes", "walker-pair", "croc-pit", "mesas"],
             beats=beats(["gap-chain-wide", "chest-way"], ["gap-chain-wide", "special-area-shield", "croc-pit"],
                         ["croc-pits", "gap-held", "chest-ledge"], ["gap-chain-wide"])),
    29: dict(concept="Hedgehog herds", cap=3, runup=3, pool=["dunes", "red-bugs", "basin", "columns", "croc-pit"],
             beats=beats(["hedgehog-flat", "chest-way"], ["shield-hedgehogs", "chest-bricks", "hedgehog-dip-wide"],
                         ["hedgehog-pair", "bridge-hedgehog", "chest-gap"], ["hedgehog-pair"])),
    30: dict(concept="Fire and maces on the walls", cap=4,
             pool=["pillars", "moving-nails", "fire-moat", "mace-moat", "cannon-ledge"],
             beats=beats(["fire-moat", "chest-way"], ["fire-moat-pair", "mace-moat", "chest-bricks"],
                         ["mace-pair", "cannon-hall", "chest-ledge"], ["fire-wave"])),
    31: dict(concept="Mesas and bridges", cap=3,
             runup=3, pool=["dunes", "red-bugs", "gap-chain", "croc-pit", "path-lift", "stone-corridor"],
             beats=beats(["mesas", "chest-way"], ["mesas", "bridge-walker", "special-area"],
                         ["bridge-steps", "path-crossing"], ["oasis-bridge"])),
    32: dict(concept="Low ruins", cap=4, runup=3, pool=["dunes", "gap-chain", "hedgehog-pair", "red-bugs", "croc-pit"],
             beats=beats(["tunnel", "chest-way"], ["tunnel-walker", "columns", "chest-bricks"],
                         ["stone-corridor", "hedgehog-dip-wide", "chest-ledge"], ["tunnel-walker"])),
    33: dict(concept="Double jumps in the dunes", cap=4, pool=["dunes", "red-bugs", "gap-chain", "basin", "croc-pit"],
             beats=beats(["double-dip", "chest-way"], ["double-gap", "dunes", "chest-roof"],
                         ["double-gap", "hedgehog-pair", "chest-gap"], ["double-gap"])),
    34: dict(concept="Floating islands", cap=4, runup=3, pool=["dunes", "gap-chain", "hedgehog-pair", "path-lift", "croc-pit"],
             beats=beats(["islands", "chest-way"], ["islands", "basin", "special-area-shield"],
                         ["islands", "path-crossing"], ["islands"])),
    35: dict(concept="Towers of the desert keep", cap=4,
             pool=["pillars-rising", "gap-chain", "cannon-hall", "mace-moat", "fire-moat"],
             beats=beats(["wall-climb", "chest-way"], ["fire-pillars", "fire-wave", "chest-roof"],
                         ["mace-moat", "cannon-ledge", "chest-gap"], ["fire-moat-pair"])),
    36: dict(concept="Pyramid fields", cap=4, pool=["dunes", "gap-chain", "red-bugs", "croc-pits", "path-lift"],
             beats=beats(["pyramid", "chest-way"], ["pyramid", "chest-bricks"],
                         ["pyramid", "croc-pits", "chest-ledge"], ["pyramid", "gap-chain"])),
    37: dict(concept="Basins and bridges", cap=4,
             runup=3, pool=["dunes", "gap-chain", "hedgehog-pair", "red-bugs", "croc-pit", "crumble-bridge"],
             beats=beats(["basin", "chest-way"], ["oasis-bridge", "special-area"],
                         ["bridge-steps", "bridge-hedgehog", "chest-gap"], ["basin", "oasis-bridge"])),
    38: dict(concept="The long climb", cap=4, runup=3, pool=["dunes", "gap-chain", "red-bugs", "croc-pit", "stone-corridor"],
             beats=beats(["terraces", "chest-way"], ["wall-climb", "chest-bricks", "crumble-steps"],
                         ["mesas", "path-crossing"], ["walker-stairs-down"])),
    39: dict(concept="The desert's last test", cap=5,
             runup=3, pool=["gap-chain", "hedgehog-pair", "oasis-bridge", "croc-pits", "stone-gap", "red-bugs", "crumble-steps"],
             beats=beats(["dunes", "chest-way"], ["mesas", "croc-pits", "special-area-shield"],
                         ["life-ledge", "oasis-bridge", "hedgehog-pair", "chest-gap"], ["croc-pit"])),
}


def _more_plans():
    """Plans of later levels live in plans_*.py beside this file, each with a
    PLANS dict of its own."""
    import glob
    import importlib
    out = {}
    for path in sorted(glob.glob(os.path.join(HERE, "plans_*.py"))):
        for n, plan in importlib.import_module(os.path.basename(path)[:-3]).PLANS.items():
            if n in PLANS or n in out:
                raise ValueError(f"level {n} is planned twice ({os.path.basename(path)})")
            out[n] = plan
    return out


PLANS.update(_more_plans())


def registered_kinds():
    """Kind names declared in the source (`return {"Name", ...}` in *Kind.cpp)."""
    names = set()
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith("Kind.cpp"):
                text = open(os.path.join(d, f), encoding="utf-8").read()
                for m in re.finditer(r'(?:return\s*\{|\.name\s*=)\s*"(\w+)"', text):
                    names.add(m.group(1))
    return names


class Composer:
    def __init__(self, n, plan):
        self.n, self.plan = n, plan
        self.rng = random.Random(1000 + n)
        self.theme = theme_of(n)
        self.length = plan.get("length", target_length(n))
        self.map = Map(self.length + 30, self.theme)
        self.x, self.s = -9, -4
        self.rests = []   # (x0, x1, top) of each rest's floor, for the gems
        self.placed = []  # (beat, chunk name, x)
        self.hardness = plan.get("hardness", min(1.0, max(0.0, (n - 4) / 12 if n < 20 else (n - 19) / 10)))
        self.walker_speed = round(min(1.5 + 0.06 * (n - 6), 2.5), 2)
        self.kinds = kinds = registered_kinds()
        self.usable = lambda c: self.theme in c.themes and all(k in kinds for k in c.kinds)

    def flat(self, width, rest=True):
        for x in range(self.x, self.x + width):
            self.map.column(x, self.s)
        if rest:
            self.rests.append((self.x + 1, self.x + width - 1, self.s))
        self.x += width

    def place(self, chunk, beat):
        # Keep the chunk inside the band: a step first where it would leave it.
        while chunk.base is not None and self.s != chunk.base:
            d = chunk.base - self.s
            step = "step-up" if d >= 2 else "ledge-up" if d == 1 else "step-down" if d <= -2 else "ledge-down"
            self.place(chunks.BY_NAME[step], beat)
        for _ in range(3):
            if chunk.base is not None:
                break
            if self.s + chunk.low < FLOOR or self.s + chunk.exit < LOWEST:
                self.place(chunks.BY_NAME["step-up"], beat)
            elif self.s + chunk.high > PEAK or self.s + chunk.exit > HIGHEST:
                self.place(chunks.BY_NAME["step-down"], beat)
            else:
                break
        # A plan's "runup": flat ground after a step the band forced, so the
        # chunk's first jump does not come straight off the step's landing.
        if self.placed and self.placed[-1][1] in ("step-up", "step-down") and chunk.name not in ("step-up", "step-down"):
            self.flat(self.plan.get("runup", 0), rest=False)
        for dx, dy, ch in chunk.cells(self.rng, self.hardness):
            x, top = self.x + dx, self.s + dy
            if ch == "#":
                self.map.column(x, top)
            elif ch == "%":
                self.map.column(x, top, kind="special")
            elif ch in chunks.TERRAIN:
                self.map.cell(x, top, chunks.TERRAIN[ch])
            elif ch == "w":
                kind = "Snail" if self.theme == "forest" and "Snail" in self.kinds else "Walker"
                self.map.point(kind, x + 0.5, top - 0.5, moveSpeed=float(self.walker_speed))
            elif ch == "b":
                self.map.point("Block", x + 0.5, top - 0.5, type=2, content="gems")
            elif ch in chunks.BLOCKS:
                self.map.point("Block", x + 0.5, top - 0.5, content=chunks.BLOCKS[ch])
            elif ch == "^" and self.map.get(x, top) == "ground":
                continue  # a pit's variable edge filled this cell: no spikes inside the wall
            elif ch in chunks.CHARS:
                self.map.point(chunks.CHARS[ch], x + 0.5, top - 0.5)
        for kind, points, *props in chunk.paths:
            (px, py), rest = points[0], points[1:]
            self.map.polyline(kind, self.x + px, self.s + py, [(qx - px, qy - py) for qx, qy in points],
                              **(props[0] if props else {"speed": 2.0}))
        for kind, dx, dy, props in chunk.objects:
            self.map.point(kind, self.x + dx, self.s + dy, **props)
        for kind, dx, dy, w, h, props in chunk.rects:
            self.map.rect(kind, self.x + dx, self.s + dy, w, h, **props)
        for dx, kind in chunk.walls:
            self.map.column(self.x + dx, self.map.oy, kind=kind)
        self.placed.append((beat, chunk.name, self.x))
        self.x += chunk.width
        self.s += chunk.exit

    def arena(self, boss, width=26, lift=0.5):
        """The boss's arena: a flat floor between two gates, the boss in its
        right half (`lift` over the floor: a standing boss names the cell
        it stands in, a flying one its centre), a pineapple near each gate;
        then only a short run."""
        self.flat(4, rest=False)
        x0 = self.x
        self.flat(width, rest=False)
        self.map.rect("BossArena", x0, self.s + 8, width, 8)
        self.map.point(boss, x0 + width - 7.5, self.s + lift)
        self.map.point("BossPineapple", x0 + 3.5, self.s + 1.0)
        self.map.point("BossPineapple", x0 + width - 3.5, self.s + 1.0)
        self.placed.append(("Conclude", "arena", x0))

    def sequence(self):
        """The beats with pool chunks added until the level is long enough."""
        seq = [(beat, [chunks.BY_NAME[c] for c in names]) for beat, names in self.plan["beats"]]
        seq = [(b, [c for c in cs if self.usable(c)]) for b, cs in seq]
        pool = [chunks.BY_NAME[c] for c in self.plan["pool"]]
        pool = [c for c in pool if self.usable(c) and c.difficulty <= self.plan["cap"]]

        def total():
            return sum(c.width + 2 for _, cs in seq for c in cs) + 9 * len(seq) + 15 + 16
        turn = 0
        while pool and total() < self.length - 12:
            c = self.rng.choice(pool)
            beat = seq[1 + turn % 2][1]
            beat.insert(self.rng.randrange(len(beat) + 1), c)
            turn += 1
        return seq

    def compose(self):
        m = self.map
        m.column(-10, 8)  # the left wall
        self.flat(15)
        m.point("PlayerStart", -4.5, self.s + 1.25)
        rest_every = 40 if self.n < 20 else 50
        since = 0
        for i, (beat, cs) in enumerate(self.sequence()):
            for c in cs:
                if since >= rest_every:
                    self.flat(7)
                    since = 0
                self.place(c, beat)
                since += c.width
            self.flat(8 if i < 3 else 7)
            since = 0
            # Beats meet at different heights, so the level climbs and falls.
            if i < 3:
                turn = self.rng.choice(["step-up", "step-down", None])
                if turn == "step-up" and self.s + 2 <= HIGHEST - 1:
                    self.place(chunks.BY_NAME["step-up"], beat)
                elif turn == "step-down" and self.s - 2 >= LOWEST:
                    self.place(chunks.BY_NAME["step-down"], beat)
        # A short run to the finish on level ground.
        while self.s < -4:
            self.place(chunks.BY_NAME["step-up"], "Conclude")
        while self.s > -3:
            self.place(chunks.BY_NAME["step-down"], "Conclude")
        if "boss" in self.plan:
            self.arena(*self.plan["boss"])
        self.flat(max(8, self.length - self.x), rest=True)
        finish_x = self.x - 1
        self.flat(8, rest=False)
        m.rect("Finish", finish_x, 8, 1, 8 - self.s)
        m.rect("DeathZone", -10, -7, finish_x + 30, 3)
        m.width = self.x + 10 + 2
        self.even_gems()
        self.finish_x = finish_x + 0.5
        self.check_gems()
        return m

    def check_gems(self):
        """Every gem in open air, at most 5.5 over something to jump from
        (a running double jump's reach), inside the view."""
        # A hidden layer is drawn, never solid: gems may sit behind it.
        solid = {c: k for c, k in self.map.cells.items() if k != "hidden"}
        for o in self.map.objects:
            if o["type"] != "Gem":
                continue
            x, y = int(o["x"] - 0.5), o["y"]
            if (x, int(y + 0.5)) in solid or y > 5.6:
                raise SystemExit(f"Level{self.n}: the gem at ({o['x']}, {y}) is in terrain or above the view")
            floors = [t for (cx, t) in solid if abs(cx - x) <= 5 and t <= y]
            if not floors or y - max(floors) > 5.5:
                raise SystemExit(f"Level{self.n}: the gem at ({o['x']}, {y}) is out of reach")

    def even_gems(self):
        want = target_gems(self.n)
        slots = [(x, top) for x0, x1, top in self.rests for x in range(x0, x1, 1)
                 if (x, top + 1) not in self.map.cells]
        self.rng.shuffle(slots)
        # Trails on the floor of the rests: taken by walking, never a leap.
        taken = set()
        while self.map.count("Gem") < want and slots:
            x, top = slots.pop()
            if (x, top) in taken or -4.5 < x < -3.5:
                continue
            taken.add((x, top))
            self.map.point("Gem", x + 0.5, top + 0.5)


def kinds_in(path):
    d = json.load(open(path, encoding="utf-8"))
    used = set()
    for l in d["layers"]:
        if l["type"] == "objectgroup":
            used |= {o["type"] for o in l["objects"]}
        elif any(l["data"]):
            used |= {p["value"] for p in l.get("properties", []) if p["name"] == "layer"}
    return used


def compose_level(n):
    c = Composer(n, PLANS[n])
    m = c.compose()
    m.write(os.path.join(LEVELS, f"Level{n}.tmj"))
    info = {"n": n, "theme": c.theme, "concept": c.plan["concept"], "length": round(c.finish_x),
            "gems": m.count("Gem"), "chests": m.count("Chest"),
            "beats": {b: [name for bb, name, _ in c.placed if bb == b] for b, _ in c.plan["beats"]},
            "difficulty": round(sum(d) / len(d), 1) if (d := [chunks.BY_NAME[name].difficulty for _, name, _ in c.placed
                                                             if name in chunks.BY_NAME and chunks.BY_NAME[name].role == "play"
                                                             and name not in ("step-up", "step-down")]) else 0}
    return info


def write_info(infos):
    path = os.path.join(HERE, "levels.json")
    old = json.load(open(path)) if os.path.exists(path) else {}
    for i in infos:
        old[str(i["n"])] = i
    with open(path, "w", encoding="utf-8") as f:
        json.dump(old, f, indent=1, sort_keys=True)
        f.write("\n")


def beat_text(names):
    out = []
    for name in names:
        if name.startswith("chest") or name in ("step-up", "step-down") or (out and out[-1] == name):
            continue
        out.append(name)
    return ", ".join(out)


def table():
    info = json.load(open(os.path.join(HERE, "levels.json")))
    slack_path = os.path.join(LEVELS, "solutions", "slack.json")
    slack = json.load(open(slack_path)) if os.path.exists(slack_path) else {}
    rows = ["| # | Theme | Concept: introduce / develop / twist / conclude | Length | Gems | Chests | Kinds first met "
            "| Chunks | Slack |",
            "|---|---|---|---|---|---|---|---|---|"]
    seen = set()
    for n in range(1, 101):
        path = os.path.join(LEVELS, f"Level{n}.tmj")
        if not os.path.exists(path):
            rows.append(f"| {n} | {theme_of(n)} | not built yet | | | | | | |")
            continue
        kinds = kinds_in(path) - {"PlayerStart", "Finish", "DeathZone"}
        new = sorted(kinds - seen)
        seen |= kinds
        s = slack.get(str(n))
        slack_txt = "" if s is None else (f"{s}" if s < 10 else "10+")
        i = info.get(str(n))
        if i:
            b = i["beats"]
            concept = f"**{i['concept']}**: " + " / ".join(beat_text(b[k]) for k in
                                                           ("Introduce", "Develop", "Twist", "Conclude"))
            rows.append(f"| {n} | {i['theme']} | {concept} | {i['length']} | {i['gems']} | {i['chests']} | "
                        f"{', '.join(new)} | {i.get('difficulty', '')} | {slack_txt} |")
        else:
            d = json.load(open(path))
            objs = [o for l in d["layers"] if l["type"] == "objectgroup" for o in l["objects"]]
            fin = [o for o in objs if o["type"] == "Finish"][0]
            length = round(fin["x"] / 64 - 10 + 0.5)
            gems = sum(o["type"] == "Gem" for o in objs)
            chests = sum(o["type"] == "Chest" for o in objs)
            rows.append(f"| {n} | {theme_of(n)} | (hand-made, tools/levelgen/design.py) | {length} | {gems} | "
                        f"{chests} | {', '.join(new)} | | {slack_txt} |")
    readme = os.path.join(LEVELS, "README.md")
    text = open(readme, encoding="utf-8").read()
    start, end = "<!-- level table: tools/levelgen/compose.py --table -->", "<!-- end of level table -->"
    intro = ("Written by `tools/levelgen/compose.py --table`. Concept: the level's idea, then the chunks of its "
             "four beats (steps and chests left out). Kinds first met: kinds and terrain layers no earlier level "
             "uses. Chunks: the mean difficulty (1 to 5) of its rhythm groups. Slack: the tightest press of the "
             "shipped solution, in physics steps it may move either way and still finish "
             "(`tools/levelgen/slack.py`; 10+ where every press has at least 10).")
    block = start + "\n" + intro + "\n\n" + "\n".join(rows) + "\n" + end
    if start in text:
        text = text[:text.index(start)] + block + text[text.index(end) + len(end):]
    else:
        text = text.rstrip("\n") + "\n\n## Level table\n\n" + block + "\n"
    open(readme, "w", encoding="utf-8").write(text)


def main(args):
    if args == ["--table"]:
        table()
        return
    ns = [int(a) for a in args] or sorted(n for n, p in PLANS.items() if not p.get("draft"))
    infos = [compose_level(n) for n in ns]
    write_info(infos)
    for i in infos:
        print(f"Level{i['n']}: {i['theme']}, length {i['length']}, {i['gems']} gems, {i['chests']} chests")


if __name__ == "__main__":
    main(sys.argv[1:])

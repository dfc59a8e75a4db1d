#!/usr/bin/env python3
"""Adds a special room to a composed level: a closed bonus room above the
band (floor top at y 12, ceiling under 22) drawn with the special tiles,
holding a chest and a gem run, and its SpecialRoom markers. The entrance
and the way back out lie on the first stretch of flat, empty ground at or
after x AT (E five units in, where a run has landed, O nine units on, so
the player comes up where nothing waits); the room spans from 11 left of
E to O.

Run it after compose.py (it rewrites levels/LevelN.tmj in place and the
level's counts in levels.json); compose the level again and the room is
gone until this runs again.

Usage: room.py N           (AT from the level's plan, its `room`)
       room.py N|FILE AT
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TILE = 64
FLOOR_TOP = 12      # the room's floor top
CEILING = 21        # the ceiling's lowest cell top (its bottom at 20)
INNER = 20          # from the landing L to the exit X
TILES = ["ground_top", "ground_fill", "block", "bridge", "platform"]


def fail(path, why):
    raise SystemExit(f"{path}: {why}")


def main(n, at):
    path = n if n.endswith(".tmj") else os.path.join(ROOT, "levels", f"Level{n}.tmj")
    try:
        d = json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        fail(path, f"cannot read the level ({e})")
    props = {p["name"]: p["value"] for p in d.get("properties", [])}
    ox, oy = props.get("originX", -10), props.get("originY", 8)
    w, h = d["width"], d["height"]
    layers = {l["name"]: l for l in d["layers"]}
    objects = layers["Objects"]["objects"]
    if any(o["type"] in ("SpecialRoom", "SpecialArea") for o in objects):
        fail(path, "the level has a special area or room already")
    if oy != 8:
        fail(path, f"originY is {oy}, expected 8 (a level the composer wrote)")

    def cell(layer, x, top):
        c, r = x - ox, oy - top
        if 0 <= c < w and 0 <= r < h:
            return layer["data"][r * w + c]
        return 0

    def surface(x):
        for top in range(oy, oy - h, -1):
            if cell(layers["Ground"], x, top):
                return top
        return None

    solid = [l for l in d["layers"] if l["type"] == "tilelayer"]

    def world(o):
        return o["x"] / TILE + ox, oy - o["y"] / TILE

    things = [world(o) for o in objects if o["type"] not in ("Gem", "DeathZone", "Finish")]
    finish = [world(o)[0] for o in objects if o["type"] == "Finish"][0]

    def empty_flat(x0, width):
        top = surface(x0)
        if top is None or top < -5 or x0 + width > finish - 8:
            return None
        for x in range(x0, x0 + width):
            if surface(x) != top:
                return None
            if any(cell(l, x, t) for l in solid for t in range(top + 1, top + 5)):
                return None
        if any(x0 - 2 <= px <= x0 + width + 2 for px, _ in things):
            return None
        return top

    x0 = at
    while (top := empty_flat(x0, 16)) is None:
        x0 += 1
        if x0 > finish:
            fail(path, f"no flat, empty stretch of 16 after x {at}")
    # The room hangs over the stretch, its exit X just left of the way out O,
    # so the run comes back down a little ahead of where it went up.
    # E five in, where a run has landed from whatever came before.
    ex, ox_ = x0 + 5.5, x0 + 14.5
    xx = ox_ - 1.0
    lx = xx - INNER
    left, right = int(lx - 4), int(xx + 5)  # the wall cells

    # Grow the map upwards so the room's rows exist.
    grow = CEILING + 2 - oy
    for l in solid:
        l["data"] = [0] * (grow * w) + l["data"]
        l["height"] = h + grow
    d["height"] = h + grow
    for o in objects:
        o["y"] += grow * TILE
    for p in d["properties"]:
        if p["name"] == "originY":
            p["value"] = oy + grow
    oy, h = oy + grow, h + grow

    special = [t for t in d["tilesets"] if t["name"] == "special"]
    if special:
        first = special[0]["firstgid"]
    else:
        first = max(t["firstgid"] + t["tilecount"] for t in d["tilesets"])
        d["tilesets"].append({
            "firstgid": first, "name": "special", "tilewidth": TILE, "tileheight": TILE,
            "tilecount": len(TILES), "columns": 0, "margin": 0, "spacing": 0,
            "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
            "tiles": [{"id": i, "image": f"assets/sprites/tiles/special/{t}.svg", "imagewidth": TILE,
                       "imageheight": TILE} for i, t in enumerate(TILES)]})
    ground = layers["Ground"]
    room = set()

    def put(x, top):
        room.add((x, top))

    for x in range(left, right + 1):
        put(x, FLOOR_TOP)
        put(x, FLOOR_TOP - 1)
        put(x, CEILING)
        put(x, CEILING + 1)
    for y in range(FLOOR_TOP + 1, CEILING):
        put(left, y)
        put(right, y)
    # An ice hump in the middle with gems over it, a chest beyond.
    hump = int(lx) + 8
    for x in (hump, hump + 1):
        put(x, FLOOR_TOP + 1)
        put(x, FLOOR_TOP + 2)
    for x, y in room:
        tile = "ground_fill" if (x, y + 1) in room else "ground_top"
        ground["data"][(oy - y) * w + (x - ox)] = first + TILES.index(tile)

    next_id = max(o["id"] for o in objects) + 1

    def point(kind, x, y, poly=None):
        nonlocal next_id
        o = {"id": next_id, "name": "", "type": kind, "x": round((x - ox) * TILE, 3),
             "y": round((oy - y) * TILE, 3), "width": 0, "height": 0, "rotation": 0, "visible": True}
        if poly:
            o["polyline"] = [{"x": round((px - x) * TILE, 3), "y": round((y - py) * TILE, 3)} for px, py in poly]
        else:
            o["point"] = True
        objects.append(o)
        next_id += 1

    gems = [(x + 0.5, FLOOR_TOP + 0.5) for x in range(int(lx) + 2, hump - 1)]
    gems += [(hump - 0.5, FLOOR_TOP + 2.5), (hump + 0.5, FLOOR_TOP + 3.5), (hump + 1.5, FLOOR_TOP + 3.5),
             (hump + 2.5, FLOOR_TOP + 2.5)]
    gems += [(x + 0.5, FLOOR_TOP + 0.5) for x in range(hump + 4, int(xx) - 4)]
    for gx, gy in gems:
        point("Gem", gx, gy)
    point("Chest", xx - 2.0, FLOOR_TOP + 0.5)
    points = [(ex, top + 0.5), (lx, FLOOR_TOP - 1.6), (xx, FLOOR_TOP + 0.5), (ox_, top - 1.6)]
    point("SpecialRoom", points[0][0], points[0][1], points)
    d["nextobjectid"] = next_id
    with open(path, "w", encoding="utf-8") as f:
        json.dump(d, f, indent=1)
        f.write("\n")

    info_path = os.path.join(HERE, "levels.json")
    info = json.load(open(info_path, encoding="utf-8"))
    if str(n) in info:
        info[str(n)]["gems"] = sum(o["type"] == "Gem" for o in objects)
        info[str(n)]["chests"] = sum(o["type"] == "Chest" for o in objects)
        info[str(n)]["room"] = round(ex)
        with open(info_path, "w", encoding="utf-8") as f:
            json.dump(info, f, indent=1, sort_keys=True)
            f.write("\n")
    print(f"Level{n}: a room entered at x {ex}, out at {ox_}, {len(gems)} gems and a chest inside")


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1].isdigit():
        sys.path.insert(0, HERE)
        import compose
        plan = compose.PLANS.get(int(sys.argv[1]), {})
        if "room" not in plan:
            raise SystemExit(f"level {sys.argv[1]}: its plan places no room (give AT)")
        main(sys.argv[1], plan["room"])
    elif len(sys.argv) == 3:
        main(sys.argv[1], int(sys.argv[2]))
    else:
        raise SystemExit(__doc__)

#!/usr/bin/env python3
"""Writes a level map (map-editor JSON, .tmj) from an ASCII sketch.

A quick way to rough out a level before polishing it in the map editor. The
sketch is a text file: optional header lines "key: value" (theme, originX,
originY), a line "---", then the rows, top row first. One character per tile,
column 0 at x = originX (default -10), row 0 just below y = originY (default 8):

    #  ground          B  block terrain     P  platform      =  bridge
    S  start marker (the player's feet start at the bottom of this cell)
    F  finish (from the bottom of this cell up to y = 8)
    g  gem    c  chest    w  walking enemy    h  hedgehog
    k  breaking block (look 0)   K  breaking block (look 1)
    b  pearl block with gems     l  block with a life   v  block with a shield
    f  falling block    L  life pickup    a  pineapple pickup    m  mini block
    .  or space: empty

A header line "hidden: C0,R0,C1,R1" (sketch columns and rows, inclusive; more
rectangles after a ";") adds a hidden tile layer covering them, drawn as
ground, which fades while the player is inside: put it over a chest.

A death zone strip under the whole level (top at y = -7) is added.
Usage: ascii2tmj.py SKETCH.txt OUT.tmj
"""
import json
import sys

TILESET_TILES = ["ground_top", "ground_fill", "block", "bridge", "platform"]
LAYERS = [  # (layer name, physics layer, characters)
    ("Ground", "Ground", "#"),
    ("Blocks", "GroundBlock", "B"),
    ("Platforms", "GroundPlatform", "P"),
    ("Bridges", "GroundBridge", "="),
]
OBJECTS = {"g": "Gem", "c": "Chest", "w": "Walker", "h": "Hedgehog", "f": "FallingBlock", "L": "LifePickup",
           "a": "PineapplePickup", "m": "MiniBlock"}


def block(look, content):
    return [{"name": "type", "type": "int", "value": look}, {"name": "content", "type": "string", "value": content}]


BLOCKS = {"k": block(0, "none"), "K": block(1, "none"), "b": block(2, "gems"), "l": block(0, "life"),
          "v": block(1, "shield")}
TILE = 64


def main(sketch_path, out_path):
    header, rows, in_rows = {}, [], False
    for line in open(sketch_path, encoding="utf-8").read().splitlines():
        if not in_rows:
            if line.strip() == "---":
                in_rows = True
            elif ":" in line:
                k, v = line.split(":", 1)
                header[k.strip()] = v.strip()
            continue
        rows.append(line.rstrip("\n"))
    theme = header.get("theme", "forest")
    ox, oy = int(header.get("originX", -10)), int(header.get("originY", 8))
    width = max(len(r) for r in rows)
    height = len(rows)
    rows = [r.ljust(width) for r in rows]

    def cell(c, r):
        return rows[r][c] if 0 <= r < height and 0 <= c < width else " "

    gid = {name: i + 1 for i, name in enumerate(TILESET_TILES)}
    layers, next_id = [], 1
    for name, physics, chars in LAYERS:
        data = []
        for r in range(height):
            for c in range(width):
                ch = cell(c, r)
                if ch not in chars:
                    data.append(0)
                elif ch == "#":
                    data.append(gid["ground_top"] if cell(c, r - 1) != "#" else gid["ground_fill"])
                elif ch == "B":
                    data.append(gid["block"])
                elif ch == "=":
                    data.append(gid["bridge"])
                else:
                    data.append(gid["platform"])
        layers.append({"id": len(layers) + 1, "name": name, "type": "tilelayer", "width": width, "height": height,
                       "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data,
                       "properties": [{"name": "layer", "type": "string", "value": physics}]})

    hidden = []
    for rect in filter(None, (s.strip() for s in header.get("hidden", "").split(";"))):
        c0, r0, c1, r1 = (int(v) for v in rect.split(","))
        hidden.append((c0, r0, c1, r1))
    if hidden:
        data = []
        for r in range(height):
            for c in range(width):
                inside = [h for h in hidden if h[0] <= c <= h[2] and h[1] <= r <= h[3]]
                data.append(0 if not inside else gid["ground_top"] if r == inside[0][1] else gid["ground_fill"])
        layers.append({"id": len(layers) + 1, "name": "Hidden", "type": "tilelayer", "width": width, "height": height,
                       "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data,
                       "properties": [{"name": "hidden", "type": "bool", "value": True}]})

    objects = []

    def add(kind, x, y, w=0, h=0, props=None):
        nonlocal next_id
        o = {"id": next_id, "name": "", "type": kind, "x": x * TILE, "y": y * TILE, "width": w * TILE,
             "height": h * TILE, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = props
        objects.append(o)
        next_id += 1

    finish_x = None
    for r in range(height):
        for c in range(width):
            ch = cell(c, r)
            if ch == "S":
                # Feet on the cell's bottom edge: the marker sits 1.25 above it.
                add("PlayerStart", c + 0.5, r + 1 - 1.25)
            elif ch == "F":
                add("Finish", c, 0, 1, r + 1)
                finish_x = ox + c + 0.5
            elif ch in OBJECTS:
                add(OBJECTS[ch], c + 0.5, r + 0.5)
            elif ch in BLOCKS:
                add("Block", c + 0.5, r + 0.5, props=BLOCKS[ch])
    # One death strip under everything, its top at y = -7.
    right = (finish_x if finish_x is not None else ox + width) + 20
    top_row = oy - (-7)
    add("DeathZone", 0, top_row, right - ox, 3)

    tileset = {"firstgid": 1, "name": theme, "tilewidth": TILE, "tileheight": TILE, "tilecount": len(TILESET_TILES),
               "columns": 0, "margin": 0, "spacing": 0, "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
               "tiles": [{"id": i, "image": f"assets/sprites/tiles/{theme}/{n}.svg", "imagewidth": TILE,
                          "imageheight": TILE} for i, n in enumerate(TILESET_TILES)]}
    level = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
             "renderorder": "right-down", "infinite": False, "width": width, "height": height + 3,
             "tilewidth": TILE, "tileheight": TILE, "nextlayerid": len(layers) + 2, "nextobjectid": next_id,
             "properties": [{"name": "originX", "type": "int", "value": ox},
                            {"name": "originY", "type": "int", "value": oy}],
             "tilesets": [tileset], "layers": layers + [
                 {"id": len(layers) + 1, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                  "visible": True, "draworder": "topdown", "objects": objects}]}
    # Rows below the sketch hold the death strip; pad the tile layers to match.
    for l in layers:
        l["height"] = height + 3
        l["data"] += [0] * (width * 3)
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

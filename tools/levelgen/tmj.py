"""A level map held as tile cells and objects in world units, written as a
map-editor JSON file (.tmj) that Tiled opens and saves unchanged.

World x grows right, y grows up; a tile cell (x, top) is the unit square
from x to x + 1 whose top edge is at y = top. The map's top-left corner is
at (originX, originY).
"""
import json

TILE = 64
TILESET_TILES = ["ground_top", "ground_fill", "block", "bridge", "platform"]
# (layer name, physics layer, cell kind)
LAYERS = [
    ("Ground", "Ground", "ground"),
    ("Blocks", "GroundBlock", "block"),
    ("Platforms", "GroundPlatform", "platform"),
    ("Bridges", "GroundBridge", "bridge"),
    ("Hidden", None, "hidden"),  # a hidden layer: drawn over the player, never solid
]


def _prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    else:
        kind = "string"
    return {"name": name, "type": kind, "value": value}


class Map:
    def __init__(self, width, theme, origin_x=-10, origin_y=8, bottom=-11):
        self.theme, self.ox, self.oy = theme, origin_x, origin_y
        self.width, self.height = width, origin_y - bottom
        self.cells = {}  # (x, top) -> cell kind
        self.objects = []

    # -- terrain --------------------------------------------------------
    def cell(self, x, top, kind):
        self.cells[(x, top)] = kind

    def get(self, x, top):
        return self.cells.get((x, top))

    def column(self, x, top, down_to=-8, kind="ground"):
        """Solid ground from the surface `top` down to the map's floor."""
        for t in range(top, down_to, -1):
            self.cells[(x, t)] = kind

    def surface(self, x):
        """The highest ground top in column x, or None over a pit."""
        tops = [t for (cx, t), k in self.cells.items() if cx == x and k == "ground"]
        return max(tops) if tops else None

    # -- objects --------------------------------------------------------
    def point(self, kind, x, y, **props):
        self.objects.append({"type": kind, "x": x, "y": y, "w": 0, "h": 0, "props": props})

    def rect(self, kind, x, y_top, w, h, **props):
        self.objects.append({"type": kind, "x": x, "y": y_top, "w": w, "h": h, "props": props})

    def polyline(self, kind, x, y, points, closed=False, **props):
        """points: world offsets from (x, y), y up."""
        self.objects.append({"type": kind, "x": x, "y": y, "w": 0, "h": 0, "props": props,
                             "points": points, "closed": closed})

    def count(self, kind):
        return sum(1 for o in self.objects if o["type"] == kind)

    # -- writing --------------------------------------------------------
    def to_json(self):
        gid = {n: i + 1 for i, n in enumerate(TILESET_TILES)}
        layers = []
        for name, physics, kind in LAYERS:
            data = [0] * (self.width * self.height)
            for (x, top), k in self.cells.items():
                # A special area's ground is ground drawn with the special tiles.
                if k != kind and not (kind == "ground" and k == "special"):
                    continue
                c, r = x - self.ox, self.oy - top
                if not (0 <= c < self.width and 0 <= r < self.height):
                    continue
                if kind == "ground":
                    tile = "ground_fill" if self.cells.get((x, top + 1)) in ("ground", "special") else "ground_top"
                elif kind == "hidden":
                    tile = "ground_fill"
                else:
                    tile = kind
                data[r * self.width + c] = gid[tile] + (len(TILESET_TILES) if k == "special" else 0)
            if physics is None and not any(data):
                continue
            layers.append({"id": len(layers) + 1, "name": name, "type": "tilelayer", "width": self.width,
                           "height": self.height, "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data,
                           "properties": [_prop("layer", physics)] if physics else [_prop("hidden", True)]})
        objects = []
        for i, o in enumerate(self.objects, start=1):
            j = {"id": i, "name": "", "type": o["type"], "x": round((o["x"] - self.ox) * TILE, 3),
                 "y": round((self.oy - o["y"]) * TILE, 3), "width": o["w"] * TILE, "height": o["h"] * TILE,
                 "rotation": 0, "visible": True}
            if "points" in o:
                key = "polygon" if o["closed"] else "polyline"
                j[key] = [{"x": round(px * TILE, 3), "y": round(-py * TILE, 3)} for px, py in o["points"]]
            elif o["w"] == 0 and o["h"] == 0:
                j["point"] = True
            if o["props"]:
                j["properties"] = [_prop(k, v) for k, v in sorted(o["props"].items())]
            objects.append(j)
        def tileset(first, theme):
            return {"firstgid": first, "name": theme, "tilewidth": TILE, "tileheight": TILE,
                    "tilecount": len(TILESET_TILES), "columns": 0, "margin": 0, "spacing": 0,
                    "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
                    "tiles": [{"id": i, "image": f"assets/sprites/tiles/{theme}/{n}.svg", "imagewidth": TILE,
                               "imageheight": TILE} for i, n in enumerate(TILESET_TILES)]}
        tilesets = [tileset(1, self.theme)]
        if "special" in self.cells.values():
            tilesets.append(tileset(1 + len(TILESET_TILES), "special"))
        return {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
                "renderorder": "right-down", "infinite": False, "width": self.width, "height": self.height,
                "tilewidth": TILE, "tileheight": TILE, "nextlayerid": len(layers) + 2,
                "nextobjectid": len(objects) + 1,
                "properties": [_prop("originX", self.ox), _prop("originY", self.oy)],
                "tilesets": tilesets,
                "layers": layers + [{"id": len(layers) + 1, "name": "Objects", "type": "objectgroup", "x": 0,
                                     "y": 0, "opacity": 1, "visible": True, "draworder": "topdown",
                                     "objects": objects}]}

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.to_json(), f, indent=1)
            f.write("\n")

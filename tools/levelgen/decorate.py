#!/usr/bin/env python3
"""Adds or refreshes the set dressing of levels: a tile layer "Decoration"
(layer property Decoration: drawn behind the ground, never colliding) with
bushes, rocks, signs, torches, crystals ... of the level's theme standing on
the ground.

    tools/levelgen/decorate.py levels/Level3.tmj [levels/Level4.tmj ...]

Deterministic and idempotent: the choice is seeded by the level's number, and
a second run rewrites the same layer. Nothing is put where a gem or any other
object stands (nor a column either side), nor on the two columns before and
after a step or a gap, where the run takes off and lands, nor under other
terrain."""
import json
import os
import random
import re
import sys

LOOKS = 3              # deco_0 .. deco_2 per theme
CHANCE = 0.2           # of the free ground cells
SPACING = 3            # columns between two decorations at least
LANE = 2               # columns kept clear each side of a step or a gap
SOLID = ('Ground', 'GroundBlock', 'GroundPlatform', 'GroundBridge')


class BadLevel(Exception):
    pass


def layer_kind(layer):
    for p in layer.get('properties', []):
        if p.get('name') == 'layer':
            return p.get('value')
    return None


def theme_of(m, ground):
    used = {g for g in ground['data'] if g}
    for ts in m.get('tilesets', []):
        for t in ts.get('tiles', []):
            if ts['firstgid'] + t['id'] in used:
                hit = re.search(r'sprites/tiles/([a-z]+)/ground_', t.get('image', ''))
                if hit:
                    return hit.group(1), os.path.dirname(t['image'])
    raise BadLevel('its Ground layer uses no ground tile of a theme')


def decorate(path):
    try:
        with open(path) as fh:
            m = json.load(fh)
    except (OSError, ValueError) as e:
        raise BadLevel(f'cannot be read ({e})')
    w, h = m.get('width'), m.get('height')
    tiles = [l for l in m.get('layers', []) if l.get('type') == 'tilelayer']
    grounds = [l for l in tiles if layer_kind(l) == 'Ground' and not any(
        p.get('name') == 'hidden' and p.get('value') for p in l.get('properties', []))]
    if not grounds or not w or not h:
        raise BadLevel('has no Ground tile layer')
    ground = grounds[0]
    theme, folder = theme_of(m, ground)
    number = re.search(r'(\d+)\.tmj$', os.path.basename(path))
    rng = random.Random(int(number.group(1)) if number else 0)

    def at(layer, col, row):
        return 0 <= col < w and 0 <= row < h and layer['data'][row * w + col] != 0

    solid = [l for l in tiles if layer_kind(l) in SOLID]
    # Each column's walkable top in the Ground layer (h: none).
    top = []
    for col in range(w):
        top.append(next((row for row in range(h) if at(ground, col, row)), h))
    blocked = set()
    for group in (l for l in m['layers'] if l.get('type') == 'objectgroup'):
        for o in group.get('objects', []):
            if o.get('width', 0) > 4 * 64:
                continue  # a zone (death, camera), not a thing standing there
            first = int(o['x'] // 64)
            last = int((o['x'] + max(o.get('width', 0), 1)) // 64)
            blocked.update(range(first - 1, last + 2))
    old = next((l for l in tiles if layer_kind(l) == 'Decoration' and l.get('name') == 'Decoration'), None)
    decos = next((ts for ts in m['tilesets'] if ts.get('name') == f'decoration-{theme}'), None)
    if decos is None:
        first = max(ts['firstgid'] + ts.get('tilecount', len(ts.get('tiles', []))) for ts in m['tilesets'])
        decos = {'firstgid': first, 'name': f'decoration-{theme}', 'tilewidth': 64, 'tileheight': 64,
                 'tilecount': LOOKS, 'columns': 0, 'margin': 0, 'spacing': 0,
                 'grid': {'orientation': 'orthogonal', 'width': 1, 'height': 1},
                 'tiles': [{'id': i, 'image': f'{folder}/deco_{i}.svg', 'imagewidth': 64, 'imageheight': 64}
                           for i in range(LOOKS)]}
        m['tilesets'].append(decos)
    data = [0] * (w * h)
    last = -SPACING
    for col in range(w):
        row = top[col] - 1
        if row < 0 or top[col] >= h or col in blocked or col - last < SPACING:
            continue
        if any(top[c] != top[col] for c in range(col - LANE, col + LANE + 1) if 0 <= c < w) or \
                col < LANE or col >= w - LANE:
            continue
        if any(at(l, col, row) for l in solid):
            continue
        if rng.random() >= CHANCE:
            continue
        data[row * w + col] = decos['firstgid'] + rng.randrange(LOOKS)
        last = col
    if old is None:
        old = {'id': m.get('nextlayerid', len(m['layers']) + 1), 'name': 'Decoration', 'type': 'tilelayer',
               'width': w, 'height': h, 'x': 0, 'y': 0, 'opacity': 1, 'visible': True,
               'properties': [{'name': 'layer', 'type': 'string', 'value': 'Decoration'}]}
        m['nextlayerid'] = old['id'] + 1
        m['layers'].insert(m['layers'].index(ground), old)
    old['data'] = data
    with open(path + '.tmp', 'w') as fh:
        json.dump(m, fh, indent=1)
        fh.write('\n')
    os.replace(path + '.tmp', path)
    return sum(1 for g in data if g)


def main(argv):
    if not argv:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    status = 0
    for path in argv:
        try:
            print(f'{path}: {decorate(path)} decorations')
        except BadLevel as e:
            print(f'decorate: {path}: {e}', file=sys.stderr)
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

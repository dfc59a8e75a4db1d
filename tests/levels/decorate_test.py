#!/usr/bin/env python3
"""decorate.py on a copy of a test map: the layer it writes loads and lints,
a second run changes nothing, and nothing stands by an object or at the
edge of a gap. Usage: decorate_test.py HOPSCAPE_SIM LEVEL.tmj WORKDIR"""
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DECORATE = os.path.join(HERE, '..', '..', 'tools', 'levelgen', 'decorate.py')


def fail(why):
    print(f'decorate_test: {why}', file=sys.stderr)
    sys.exit(1)


def main(sim, source, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    level = os.path.join(work, 'Level7.tmj')
    shutil.copy(source, level)
    # The test map is no full level: decorated, it must lint as it did.
    before = subprocess.run([sim, 'lint', level], capture_output=True, text=True)
    for _ in range(2):
        subprocess.run([sys.executable, DECORATE, level], check=True, stdout=subprocess.DEVNULL)
        with open(level, 'rb') as fh:
            text = fh.read()
        if _ == 0:
            first = text
    if text != first:
        fail('a second run changed the map')
    m = json.loads(text)
    decos = [l for l in m['layers'] if l.get('name') == 'Decoration']
    if len(decos) != 1 or decos[0]['properties'] != [{'name': 'layer', 'type': 'string', 'value': 'Decoration'}]:
        fail(f'expected one Decoration layer, got {len(decos)}')
    w = m['width']
    cols = {i % w for i, g in enumerate(decos[0]['data']) if g}
    if not cols:
        fail('nothing was placed')
    ground = next(l for l in m['layers'] if l.get('name') == 'Ground')
    top = [next((r for r in range(m['height']) if ground['data'][r * w + c]), None) for c in range(w)]
    for c in cols:
        if any(top[k] != top[c] for k in range(c - 2, c + 3)):
            fail(f'column {c} is next to a step or a gap')
    for o in (o for l in m['layers'] if l.get('type') == 'objectgroup' for o in l['objects']):
        if o.get('width', 0) <= 4 * 64 and int(o['x'] // 64) in {c + d for c in cols for d in (-1, 0, 1)}:
            fail(f'a decoration stands by object {o["id"]} ({o.get("type")})')
    lint = subprocess.run([sim, 'lint', level], capture_output=True, text=True)
    if (lint.returncode, lint.stdout, lint.stderr) != (before.returncode, before.stdout, before.stderr):
        fail(f'the decoration changed what lint says: {lint.stdout}{lint.stderr}')
    run = subprocess.run([sim, 'run', '--level', level, '--steps', '10'], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f'the decorated map does not load: {run.stderr}')


if __name__ == '__main__':
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    main(*sys.argv[1:])

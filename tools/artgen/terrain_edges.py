"""Edge, corner and cap tiles and the pit falloff of every theme, made from the
theme's own ground_top and ground_fill (run tiles.py first), so each variant
meets the middle tiles without a seam. The level loader picks a ground
cell's variant from its neighbours; the maps keep naming the middle tiles.

Per theme (sprites/tiles/<theme>/):
  ground_top_left, ground_top_right, ground_top_cap   surface with an open side
  ground_side_left, ground_side_right, ground_side_both   fill with an open side
  pit_0, pit_1   the darkening under the lip of a pit (top row, rows below)

An open side is drawn 3 px in from the cell edge with the ink outline and a
rounded top corner; marks of the middle tile that would cross it are left out."""
import re

from common import *
from tiles import THEMES

IN = 3.0          # the open side's outline runs this far inside the cell
R = 8.0           # corner radius
SIDE_CLEAR = 7.0  # marks nearer an open side than this are dropped


def lines_of(path):
    with open(path) as fh:
        return [l for l in fh.read().splitlines() if l.strip().startswith('<') and not l.strip().startswith(('<svg', '</svg'))]


def xs_of(line):
    """Every x coordinate an element names (attributes and path points)."""
    xs = [float(v) for v in re.findall(r'\b(?:x|cx|x1|x2)="(-?[\d.]+)"', line)]
    for m in re.finditer(r'points="([^"]+)"', line):
        xs += [float(p.split(',')[0]) for p in m.group(1).split()]
    rx = re.search(r'\brx="([\d.]+)"', line)
    cx = re.search(r'\bcx="(-?[\d.]+)"', line)
    if rx and cx:
        xs += [float(cx.group(1)) - float(rx.group(1)), float(cx.group(1)) + float(rx.group(1))]
    w = re.search(r'\bwidth="([\d.]+)"', line)
    x = re.search(r'\bx="(-?[\d.]+)"', line)
    if w and x:
        xs.append(float(x.group(1)) + float(w.group(1)))
    return xs


def crosses(line, left, right):
    xs = xs_of(line)
    return bool(xs) and ((left and min(xs) < IN + SIDE_CLEAR) or (right and max(xs) > 64 - IN - SIDE_CLEAR))


def centre(line):
    m = re.search(r'cx="(-?[\d.]+)" cy="(-?[\d.]+)"', line)
    return (float(m.group(1)), float(m.group(2))) if m else None


def kept(lines, left, right):
    """The marks that stay clear of the open sides; a pebble's highlight goes with its pebble."""
    out, dropped = [], None
    for line in lines:
        m = re.search(r'<line x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" y2="\2"', line)
        if m:  # a horizontal joint is cut short at the open side instead
            x1 = max(float(m.group(1)), IN + 1.5) if left else float(m.group(1))
            x2 = min(float(m.group(3)), 64 - IN - 1.5) if right else float(m.group(3))
            line = line.replace(f'x1="{m.group(1)}"', f'x1="{f(x1)}"', 1).replace(f'x2="{m.group(3)}"', f'x2="{f(x2)}"', 1)
        c = centre(line)
        if crosses(line, left, right) or (
                dropped and c and abs(c[0] - dropped[0]) < 2.5 and abs(c[1] - dropped[1]) < 2.5):
            dropped = c
            continue
        dropped = None
        out.append(line)
    return out


def body(left, right, top):
    """The cell's solid shape: open sides inset, rounded where they meet the top."""
    x0, x1 = (IN if left else 0), (64 - IN if right else 64)
    y = 1.5 if top else 0
    d = f'M{f(x0)},64 '
    if left and top:
        d += f'V{f(y + R)} A{f(R)},{f(R)} 0 0 1 {f(x0 + R)},{f(y)} '
    else:
        d += f'V{f(y if top else 0)} '
    if right and top:
        d += f'H{f(x1 - R)} A{f(R)},{f(R)} 0 0 1 {f(x1)},{f(y + R)} '
    else:
        d += f'H{f(x1)} '
    d += 'V64 Z'
    return d


def ink(left, right, top):
    """The outline along the real edges only: the top and the open sides."""
    x0, x1 = IN, 64 - IN
    y = 1.5
    parts = []
    if top:
        d = f'M{f(x0)},64 V{f(y + R)} A{f(R)},{f(R)} 0 0 1 {f(x0 + R)},{f(y)} ' if left else f'M0,{f(y)} '
        d += f'H{f(x1 - R)} A{f(R)},{f(R)} 0 0 1 {f(x1)},{f(y + R)} V64' if right else 'H64'
        parts.append(d)
    else:
        if left:
            parts.append(f'M{f(x0)},0 V64')
        if right:
            parts.append(f'M{f(x1)},0 V64')
    return ''.join(f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
                   for d in parts)


def side_shade(p, left, right, y0):
    """A darker band just inside an open side: the wall turns away from the light."""
    o = ''
    if left:
        o += f'  <rect x="{f(IN + 1.5)}" y="{f(y0)}" width="4" height="{f(64 - y0)}" fill="{p["dirt_d"]}"/>\n'
    if right:
        o += f'  <rect x="{f(64 - IN - 5.5)}" y="{f(y0)}" width="4" height="{f(64 - y0)}" fill="{p["dirt_d"]}"/>\n'
    return o


def lip(d, left, right):
    """The middle tile's surface band, ended on the rounded corners."""
    x0, x1 = IN, 64 - IN
    if left:
        d = d.replace('M0,0 H64', f'M{f(x0)},{f(1.5 + R)} A{f(R)},{f(R)} 0 0 1 {f(x0 + R)},1.5 H64', 1)
        d = re.sub(r'0,14 Z$', f'{f(x0)},19 Z', d)
    if right:
        d = d.replace('H64 V14', f'H{f(x1 - R)} A{f(R)},{f(R)} 0 0 1 {f(x1)},{f(1.5 + R)} V19 L{f(x1 - 2)},15', 1)
    return d


def lip_line(d, left, right):
    if left:
        d = re.sub(r'0,14$', f'{f(IN)},19', d)
    if right:
        d = d.replace('M64,14', f'M{f(64 - IN)},19 L{f(64 - IN - 2)},15', 1)
    return d


def top_variant(t, p, left, right):
    src = lines_of(f'{ROOT}/tiles/{t}/ground_top.svg')
    o = f'  <path d="{body(left, right, True)}" fill="{p["dirt"]}"/>\n'
    o += side_shade(p, left, right, 18)
    for line in kept(src[1:], left, right):
        if 'stroke="#2b2233"' in line and 'y1="1.5"' in line:
            continue  # the middle tile's top ink: drawn again along the corners
        m = re.search(r'<path d="([^"]+)" fill="(#[0-9a-fA-F]+)"/>', line)
        if m and m.group(1).startswith('M0,0 H64'):
            o += f'  <path d="{lip(m.group(1), left, right)}" fill="{m.group(2)}"/>\n'
            continue
        m = re.search(r'<path d="(M64,14[^"]*)"(.*)$', line)
        if m:
            o += f'  <path d="{lip_line(m.group(1), left, right)}"{m.group(2)}\n'
            continue
        if re.search(r'<rect x="0" y="4" width="64" height="3"', line):
            x0 = IN + R if left else 0
            x1 = 64 - IN - R if right else 64
            o += re.sub(r'x="0" y="4" width="64"', f'x="{f(x0)}" y="4" width="{f(x1 - x0)}"', line) + '\n'
            continue
        o += line + '\n'
    o += ink(left, right, True)
    return svg(64, 64, o)


def side_variant(t, p, left, right):
    src = lines_of(f'{ROOT}/tiles/{t}/ground_fill.svg')
    o = f'  <path d="{body(left, right, False)}" fill="{p["dirt"]}"/>\n'
    o += side_shade(p, left, right, 0)
    for line in kept(src[1:], left, right):
        o += line + '\n'
    o += ink(left, right, False)
    return svg(64, 64, o)


def pit(t, p, row):
    """Translucent dark: the top row fades in under the lip, the rows below stay evenly dark."""
    deep, full = '#1c1424', 0.78
    if row == 1:
        return svg(64, 64, f'  <rect x="0" y="0" width="64" height="64" fill="{deep}" fill-opacity="{full}"/>\n')
    defs = (f'    <linearGradient id="fall" x1="0" y1="0" x2="0" y2="64" gradientUnits="userSpaceOnUse">\n'
            f'      <stop offset="0" stop-color="{deep}" stop-opacity="0"/>\n'
            f'      <stop offset="1" stop-color="{deep}" stop-opacity="{full}"/>\n'
            f'    </linearGradient>\n')
    return svg(64, 64, '  <rect x="0" y="0" width="64" height="64" fill="url(#fall)"/>\n', defs)


def main():
    for t, p in THEMES.items():
        write(f'tiles/{t}/ground_top_left.svg', top_variant(t, p, True, False))
        write(f'tiles/{t}/ground_top_right.svg', top_variant(t, p, False, True))
        write(f'tiles/{t}/ground_top_cap.svg', top_variant(t, p, True, True))
        write(f'tiles/{t}/ground_side_left.svg', side_variant(t, p, True, False))
        write(f'tiles/{t}/ground_side_right.svg', side_variant(t, p, False, True))
        write(f'tiles/{t}/ground_side_both.svg', side_variant(t, p, True, True))
        write(f'tiles/{t}/pit_0.svg', pit(t, p, 0))
        write(f'tiles/{t}/pit_1.svg', pit(t, p, 1))


if __name__ == '__main__':
    main()

import os, math

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'levels', 'assets', 'sprites')
OUT = '#2b2233'   # the one outline ink of the whole game
OW = 3            # outline width at 64 px per unit


def svg(w, h, body, defs='', vb=None):
    vb = vb or f'0 0 {w} {h}'
    d = f'  <defs>\n{defs}  </defs>\n' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'{d}{body}</svg>\n')


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def lg(id, x1, y1, x2, y2, stops):
    s = ''.join(f'      <stop offset="{o}" stop-color="{c}"/>\n' for o, c in stops)
    return (f'    <linearGradient id="{id}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </linearGradient>\n')


def rg(id, cx, cy, r, stops):
    s = ''
    for t in stops:
        op = f' stop-opacity="{t[2]}"' if len(t) > 2 else ''
        s += f'      <stop offset="{t[0]}" stop-color="{t[1]}"{op}/>\n'
    return (f'    <radialGradient id="{id}" cx="{cx}" cy="{cy}" r="{r}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </radialGradient>\n')


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def limb(x1, y1, x2, y2, col, outer, inner, ind='    '):
    """A capsule limb: a thick ink stroke with a thinner colour stroke on top,
    which gives an even outline without any filter."""
    a = f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"'
    return (f'{ind}<line {a} stroke="{OUT}" stroke-width="{outer}" stroke-linecap="round"/>\n'
            f'{ind}<line {a} stroke="{col}" stroke-width="{inner}" stroke-linecap="round"/>\n')


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append(f'{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}')
    return ' '.join(pts)

from common import *

# The saw blade and the two kinds of nails.

DANGER, DANGER_D = '#e8523e', '#7a2e2a'
STEEL, STEEL_L, STEEL_D = '#c2c5d4', '#eef0f6', '#7d8099'


def saw():
    # 80 x 80 (1.25 units): twelve teeth round a steel disc with a red hub.
    c, ro, ri = 40, 38, 29
    pts = []
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians(i * 30 + 22)
        pts.append(f'{f(c + ri * math.cos(a0))},{f(c + ri * math.sin(a0))}')
        pts.append(f'{f(c + ro * math.cos(a1))},{f(c + ro * math.sin(a1))}')
    o = f'  <polygon points="{" ".join(pts)}" fill="{STEEL}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
    o += f'  <circle cx="{c}" cy="{c}" r="25" fill="{STEEL_L}" stroke="{STEEL_D}" stroke-width="2"/>\n'
    o += f'  <path d="M22,30 A20,20 0 0 1 36,18" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>\n'
    for i in range(3):
        a = math.radians(i * 120 + 15)
        o += (f'  <line x1="{f(c + 12 * math.cos(a))}" y1="{f(c + 12 * math.sin(a))}" x2="{f(c + 21 * math.cos(a))}" '
              f'y2="{f(c + 21 * math.sin(a))}" stroke="{STEEL_D}" stroke-width="3" stroke-linecap="round"/>\n')
    o += f'  <circle cx="{c}" cy="{c}" r="9" fill="{DANGER}" stroke="{OUT}" stroke-width="2.5"/>\n'
    o += f'  <circle cx="{c}" cy="{c}" r="3" fill="{DANGER_D}"/>\n'
    return svg(80, 80, o)


def spikes(h, n, base_h):
    """n spikes on a red base plate, on a 64 x h canvas standing on its bottom edge."""
    o = ''
    w = 64 / n
    for i in range(n):
        x0 = i * w + 2
        x1 = (i + 1) * w - 2
        xm = (x0 + x1) / 2
        o += (f'  <path d="M{f(x0)},{h - base_h} L{f(xm)},3 L{f(x1)},{h - base_h} Z" fill="{STEEL}" '
              f'stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
        o += f'  <path d="M{f(xm - 1.5)},{8} L{f(x0 + 4)},{h - base_h - 2}" stroke="{STEEL_L}" stroke-width="2" stroke-linecap="round"/>\n'
    o += f'  <rect x="1.5" y="{h - base_h}" width="61" height="{base_h - 1.5}" rx="3" fill="{DANGER}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return o


def build():
    write('hazards/saw.svg', saw())
    write('hazards/nails.svg', svg(64, 32, spikes(32, 3, 9)))
    write('hazards/nails_moving.svg', svg(64, 64, spikes(64, 3, 12)))


if __name__ == '__main__':
    build()

import math, random
from common import *

W, H = 1280, 720
GLOW = {'#7cf2c8': 'gmint', '#ffd24a': 'ggold', '#b08cff': 'gviolet'}


def ridge(base, amp, step, seed, fill, extra='', top=None, pts=None):
    """A smooth hill line across the picture, closed at the bottom. The two
    ends match in height so the picture can sit next to a copy of itself."""
    rnd = random.Random(seed)
    if pts is None:
        n = W // step
        ys = [base - amp * (0.5 + 0.5 * math.sin(i * 1.7 + seed) * rnd.uniform(0.6, 1.0)) for i in range(n)]
        ys.append(ys[0])
        pts = [(i * step, y) for i, y in enumerate(ys)]
    d = f'M{f(pts[0][0])},{f(pts[0][1])}'
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}'
    d += f' L{W},{H} L0,{H} Z'
    return f'  <path d="{d}" fill="{fill}"{extra}/>\n', pts


def y_at(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return pts[-1][1]


def tree(x, y, r, leaf, trunk):
    return (f'  <rect x="{f(x - r * 0.15)}" y="{f(y - r * 0.6)}" width="{f(r * 0.3)}" height="{f(r * 0.9)}" fill="{trunk}"/>\n'
            f'  <circle cx="{f(x)}" cy="{f(y - r * 1.2)}" r="{f(r)}" fill="{leaf}"/>\n'
            f'  <circle cx="{f(x - r * 0.55)}" cy="{f(y - r * 0.8)}" r="{f(r * 0.7)}" fill="{leaf}"/>\n'
            f'  <circle cx="{f(x + r * 0.55)}" cy="{f(y - r * 0.85)}" r="{f(r * 0.72)}" fill="{leaf}"/>\n')


def pine(x, y, h, col, cap=None):
    w = h * 0.42
    o = f'  <polygon points="{f(x)},{f(y - h)} {f(x + w)},{f(y)} {f(x - w)},{f(y)}" fill="{col}"/>\n'
    o += f'  <polygon points="{f(x)},{f(y - h * 1.2)} {f(x + w * 0.75)},{f(y - h * 0.45)} {f(x - w * 0.75)},{f(y - h * 0.45)}" fill="{col}"/>\n'
    if cap:
        o += f'  <polygon points="{f(x)},{f(y - h * 1.2)} {f(x + w * 0.3)},{f(y - h * 0.9)} {f(x - w * 0.3)},{f(y - h * 0.9)}" fill="{cap}"/>\n'
    return o


def soft_cloud(x, y, s, col='#ffffff', op=0.8):
    return (f'  <g fill="{col}" fill-opacity="{op}">\n'
            f'    <ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(60 * s)}" ry="{f(22 * s)}"/>\n'
            f'    <circle cx="{f(x - 22 * s)}" cy="{f(y - 12 * s)}" r="{f(22 * s)}"/>\n'
            f'    <circle cx="{f(x + 12 * s)}" cy="{f(y - 20 * s)}" r="{f(28 * s)}"/>\n'
            f'  </g>\n')


def glow_defs():
    # one bounding-box gradient reused by every soft light: a plain translucent
    # disc reads as a grey bubble on dark walls
    o = ''
    for name, col in (('gcyan', '#6fd6e6'), ('gfire', '#ffb347'), ('ggold', '#ffd24a'), ('gmint', '#7cf2c8'), ('gviolet', '#b08cff')):
        o += (f'    <radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">\n'
              f'      <stop offset="0" stop-color="{col}" stop-opacity="0.35"/>\n'
              f'      <stop offset="1" stop-color="{col}" stop-opacity="0"/>\n    </radialGradient>\n')
    return o


def sky(top, bottom):
    return lg('sky', 0, 0, 0, H, [(0, top), (1, bottom)]), f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'


def forest(menu=False):
    d, o = sky('#9ed8fb' if menu else '#bfe6fb', '#eaf8ff')
    d += rg('sun', 1040, 140, 130, [(0, '#fff8d0'), (0.45, '#fff3b0', 0.9), (1, '#fff3b0', 0)])
    o += '  <circle cx="1040" cy="140" r="130" fill="url(#sun)"/>\n'
    o += soft_cloud(260, 150, 1.3) + soft_cloud(720, 100, 0.9) + soft_cloud(1180, 260, 0.8)
    s, p = ridge(470, 120, 160, 1, '#c4e6cf' if not menu else '#b5e2c3')
    o += s
    if menu:
        # a little castle on the far hill: where the adventure leads
        o += '  <g fill="#d9cfe6">\n    <rect x="595" y="320" width="90" height="80"/>\n    <rect x="585" y="290" width="28" height="110"/>\n    <rect x="667" y="290" width="28" height="110"/>\n  </g>\n'
        o += '  <polygon points="583,292 599,260 615,292" fill="#f08a8a"/>\n  <polygon points="665,292 681,260 697,292" fill="#f08a8a"/>\n'
        o += '  <path d="M627,400 V370 A13,13 0 0 1 653,370 V400 Z" fill="#b9aed0"/>\n'
    s, p = ridge(540, 90, 128, 4, '#a6d99c' if not menu else '#93d487')
    o += s
    rnd = random.Random(3)
    for x in range(40, W, 110):
        x2 = x + rnd.randint(-20, 20)
        o += tree(x2, y_at(p, x2) + 14, rnd.randint(18, 26), '#8ccb82' if not menu else '#79c46c', '#a98a66')
    s, p = ridge(640, 60, 160, 7, '#8fcf7f' if not menu else '#74c461')
    o += s
    if menu:
        o += '  <path d="M560,720 Q600,640 700,610 Q780,590 820,600 Q720,630 690,720 Z" fill="#f2d49a"/>\n'
    return svg(W, H, o, d)


def desert():
    # A cool sky and dusky far layers: the warm sand of the terrain must
    # stand out against them.
    d, o = sky('#bfe0f2', '#fff1d8')
    d += rg('sun', 900, 200, 170, [(0, '#fffbe6'), (0.5, '#fff0bc', 0.9), (1, '#fff0bc', 0)])
    o += '  <circle cx="900" cy="200" r="170" fill="url(#sun)"/>\n'
    # far mesas
    o += '  <path d="M0,470 L60,470 L90,380 L260,380 L290,470 L520,470 L545,420 L640,420 L665,470 L900,470 L940,350 L1120,350 L1160,470 L1280,470 L1280,720 L0,720 Z" fill="#e4c6c6"/>\n'
    o += '  <path d="M90,380 L260,380 L262,388 L88,388 Z M940,350 L1120,350 L1123,360 L937,360 Z" fill="#efd9d6"/>\n'
    s, p = ridge(560, 70, 160, 2, '#eedcc4')
    o += s
    for x in (150, 470, 820, 1150):
        y = y_at(p, x) + 10
        c = '#b8c4a2'
        o += (f'  <g fill="{c}">\n    <rect x="{x - 9}" y="{y - 80}" width="18" height="82" rx="9"/>\n'
              f'    <path d="M{x - 9},{y - 40} h-16 a8,8 0 0 1 -8,-8 v-18 a7,7 0 0 1 14,0 v12 h10 Z"/>\n'
              f'    <path d="M{x + 9},{y - 52} h14 a8,8 0 0 0 8,-8 v-16 a7,7 0 0 0 -14,0 v10 h-8 Z"/>\n  </g>\n')
    s, p = ridge(650, 50, 213, 5, '#e6d3bb')
    o += s
    return svg(W, H, o, d)


def snow():
    d, o = sky('#cde6fb', '#f3faff')
    o += soft_cloud(300, 130, 1.1) + soft_cloud(980, 90, 0.8)
    peaks = [(-40, 470), (120, 250), (300, 470), (420, 300), (600, 470), (760, 220), (960, 470), (1100, 280), (1320, 470)]
    for (x0, y0), (x1, y1), (x2, y2) in zip(peaks[0::2], peaks[1::2], peaks[2::2]):
        o += f'  <polygon points="{x0},{y0 + 250} {x1},{y1} {x2},{y2 + 250}" fill="#d2e3f3"/>\n'
        o += (f'  <polygon points="{x1},{y1} {f(x1 + (x2 - x1) * 0.28)},{f(y1 + (y2 + 250 - y1) * 0.28)} {x1 + 10},{f(y1 + 70)} '
              f'{x1 - 12},{f(y1 + 60)} {f(x1 - (x1 - x0) * 0.28)},{f(y1 + (y0 + 250 - y1) * 0.28)}" fill="#f4f9ff"/>\n')
    s, p = ridge(560, 70, 160, 3, '#c0d8ee')
    o += s
    rnd = random.Random(5)
    for x in range(30, W, 70):
        x2 = x + rnd.randint(-15, 15)
        o += pine(x2, y_at(p, x2) + 20, rnd.randint(50, 80), '#9dbcd8', '#e6f1fb')
    s, p = ridge(650, 40, 160, 8, '#e8f2fb')
    o += s
    for x, y in ((100, 60), (400, 200), (640, 90), (870, 320), (1200, 160), (520, 380), (220, 330)):
        o += f'  <circle cx="{x}" cy="{y}" r="4" fill="#ffffff" fill-opacity="0.8"/>\n'
    return svg(W, H, o, d)


def candy():
    d, o = sky('#ffd3ea', '#fff4fa')
    o += soft_cloud(240, 120, 1.1, '#ffffff', 0.85) + soft_cloud(1000, 160, 0.9, '#ffffff', 0.85)
    s, p = ridge(470, 110, 160, 6, '#f9c6e0')
    o += s
    # lollipops on the far hills
    for x, r, c in ((180, 40, '#ffb0d4'), (600, 52, '#c9b7f5'), (1050, 44, '#a8e8d4')):
        y = y_at(p, x) - 90
        o += f'  <rect x="{x - 5}" y="{y}" width="10" height="120" rx="5" fill="#fff4fa"/>\n'
        o += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>\n'
        o += f'  <path d="M{x},{y} m-{r * 0.6},0 a{r * 0.6},{r * 0.6} 0 1 1 {r * 0.6},{r * 0.6} a{r * 0.35},{r * 0.35} 0 1 1 -{r * 0.35},-{r * 0.35}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="7" stroke-linecap="round"/>\n'
    s, p = ridge(560, 80, 128, 2, '#bfeedd')
    o += s
    for x in (340, 820, 1200):
        y = y_at(p, x) + 10
        o += f'  <path d="M{x},{y} V{y - 90} a22,22 0 0 1 44,0" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>\n'
        o += f'  <path d="M{x},{y - 20} V{y - 28} M{x},{y - 56} V{y - 64} M{x + 8},{y - 106} L{x + 14},{y - 110} M{x + 40},{y - 100} L{x + 46},{y - 96}" stroke="#ff9ab4" stroke-width="14"/>\n'
    s, p = ridge(650, 40, 160, 9, '#ffd0e6')
    o += s
    for x in range(60, W, 120):
        y = y_at(p, x)
        o += f'  <rect x="{x}" y="{f(y + 14)}" width="10" height="4" rx="2" fill="#ffffff" fill-opacity="0.9" transform="rotate({x % 50 - 25} {x} {f(y + 14)})"/>\n'
    return svg(W, H, o, d)


def cave():
    d, o = sky('#2f2a42', '#3f3656')
    d += glow_defs()
    d += rg('glow', 640, 420, 520, [(0, '#5b4f7e', 0.8), (1, '#5b4f7e', 0)])
    o += f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#glow)"/>\n'
    # stalactites from the ceiling, two depths
    for depth, col, step, ln in ((0, '#3a3350', 90, 160), (1, '#463d60', 140, 110)):
        pts = []
        for i, x in enumerate(range(0, W + step, step)):
            pts.append(f'{x},{0}')
            pts.append(f'{x + step * 0.5},{ln * (0.6 + 0.4 * math.sin(i * 2.3 + depth))}')
        o += f'  <polygon points="0,0 {" ".join(pts)} {W},0" fill="{col}"/>\n'
    s, p = ridge(520, 80, 128, 4, '#3a3350')
    o += s
    rnd = random.Random(8)
    for x in range(60, W, 160):
        y = y_at(p, x) + 6
        h = rnd.randint(50, 90)
        o += f'  <polygon points="{x - 22},{y} {x},{y - h} {x + 22},{y}" fill="#3a3350"/>\n'
    s, p = ridge(620, 50, 160, 6, '#4a4166')
    o += s
    for x, y, s_ in ((220, 560, 1), (700, 590, 1.3), (1080, 540, 0.9), (470, 300, 0.6), (930, 260, 0.7)):
        o += f'  <polygon points="{x},{y} {f(x + 8 * s_)},{f(y - 40 * s_)} {f(x + 18 * s_)},{y}" fill="#6fd6e6" fill-opacity="0.55"/>\n'
        o += f'  <polygon points="{f(x + 14 * s_)},{y} {f(x + 26 * s_)},{f(y - 28 * s_)} {f(x + 32 * s_)},{y}" fill="#9b8cf0" fill-opacity="0.5"/>\n'
        o += f'  <circle cx="{f(x + 12 * s_)}" cy="{f(y - 16 * s_)}" r="{f(40 * s_)}" fill="url(#gcyan)"/>\n'
    s, p = ridge(690, 30, 213, 3, '#554a74')
    o += s
    return svg(W, H, o, d)


def castle():
    d, o = sky('#4f5475', '#3c4060')
    d += glow_defs()
    # stone courses, soft
    for y in range(40, H, 48):
        o += f'  <line x1="0" y1="{y}" x2="{W}" y2="{y}" stroke="#474b6a" stroke-width="3"/>\n'
        off = 0 if (y // 48) % 2 == 0 else 48
        for x in range(off, W, 96):
            o += f'  <line x1="{x}" y1="{y}" x2="{x}" y2="{y + 48}" stroke="#474b6a" stroke-width="3"/>\n'
    for x in (180, 640, 1100):  # arched windows with night sky
        o += f'  <path d="M{x - 60},420 V240 A60,60 0 0 1 {x + 60},240 V420 Z" fill="#6c7fb4"/>\n'
        o += f'  <path d="M{x - 48},420 V244 A48,48 0 0 1 {x + 48},244 V420 Z" fill="#8ea6d8"/>\n'
        o += f'  <line x1="{x}" y1="196" x2="{x}" y2="420" stroke="#6c7fb4" stroke-width="6"/>\n'
        o += f'  <line x1="{x - 48}" y1="300" x2="{x + 48}" y2="300" stroke="#6c7fb4" stroke-width="6"/>\n'
        o += f'  <circle cx="{x + 22}" cy="250" r="11" fill="#f4f1d8" fill-opacity="0.9"/>\n'
        o += f'  <rect x="{x - 72}" y="420" width="144" height="16" rx="4" fill="#5f6488"/>\n'
    for x in (410, 870):  # banners and torches
        o += f'  <path d="M{x - 40},110 H{x + 40} V300 L{x},270 L{x - 40},300 Z" fill="#b84a5a"/>\n'
        o += f'  <path d="M{x - 40},110 H{x + 40} V126 H{x - 40} Z" fill="#8e3444"/>\n'
        o += f'  <polygon points="{star_points(x, 190, 22, 10)}" fill="#e9c46a"/>\n'
        for tx in (x - 110, x + 110):
            o += f'  <rect x="{tx - 5}" y="360" width="10" height="34" rx="3" fill="#6e4a2e"/>\n'
            o += f'  <circle cx="{tx}" cy="346" r="40" fill="url(#gfire)"/>\n'
            o += f'  <path d="M{tx},326 Q{tx + 12},344 {tx + 6},356 Q{tx},362 {tx - 6},356 Q{tx - 12},344 {tx},326 Z" fill="#ffb347"/>\n'
            o += f'  <path d="M{tx},338 Q{tx + 6},348 {tx + 3},355 Q{tx},358 {tx - 3},355 Q{tx - 6},348 {tx},338 Z" fill="#ffe28a"/>\n'
    for x in (0, 410 - 180, 870 + 180 - 60, 1220):  # pillars
        o += f'  <rect x="{x}" y="0" width="60" height="{H}" fill="#5a5f82"/>\n'
        o += f'  <rect x="{x + 8}" y="0" width="10" height="{H}" fill="#666b90"/>\n'
    o += f'  <rect x="0" y="560" width="{W}" height="160" fill="#353952"/>\n'
    o += f'  <rect x="0" y="560" width="{W}" height="10" fill="#44486a"/>\n'
    return svg(W, H, o, d)


def special():
    d, o = sky('#2a2027', '#3b2b2b')
    d += glow_defs()
    d += rg('glow', 640, 380, 560, [(0, '#5c4636', 0.8), (1, '#5c4636', 0)])
    o += f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#glow)"/>\n'
    for y, col in ((120, '#33262a'), (60, '#2c2125')):  # earth ceiling bands
        s, _ = ridge(y, 30, 160, y, col)
        o += s.replace(f'L{W},{H} L0,{H}', f'L{W},0 L0,0')
    rnd = random.Random(11)
    for x in range(40, W, 95):  # hanging roots
        l = rnd.randint(80, 200)
        o += f'  <path d="M{x},60 Q{x + 20},{60 + l * 0.5} {x - 6},{60 + l}" fill="none" stroke="#4c372d" stroke-width="{rnd.randint(4, 8)}" stroke-linecap="round"/>\n'
    for y, col, seed in ((520, '#3e2d2a', 2), (610, '#4a3530', 5)):
        s, p = ridge(y, 50, 160, seed, col)
        o += s
    for x, h, c in ((170, 60, '#7cf2c8'), (420, 40, '#ffd24a'), (760, 70, '#7cf2c8'), (1010, 45, '#b08cff'), (1190, 55, '#ffd24a')):
        y = y_at(p, x) + 8
        o += f'  <circle cx="{x}" cy="{y - h}" r="{h * 1.2}" fill="url(#{GLOW[c]})"/>\n'
        o += f'  <rect x="{x - 5}" y="{y - h}" width="10" height="{h}" rx="4" fill="#d8c8b0" fill-opacity="0.7"/>\n'
        o += f'  <path d="M{x - h * 0.45},{y - h + 4} A{h * 0.45},{h * 0.35} 0 0 1 {x + h * 0.45},{y - h + 4} Z" fill="{c}" fill-opacity="0.8"/>\n'
    for x, y in ((90, 300), (330, 420), (560, 250), (880, 330), (1120, 420), (1240, 260)):
        o += f'  <circle cx="{x}" cy="{y}" r="3" fill="#ffd24a" fill-opacity="0.7"/>\n'
    s, p = ridge(690, 25, 213, 9, '#55403a')
    o += s
    return svg(W, H, o, d)


def build():
    write('backgrounds/forest.svg', forest())
    write('backgrounds/desert.svg', desert())
    write('backgrounds/snow.svg', snow())
    write('backgrounds/candy.svg', candy())
    write('backgrounds/cave.svg', cave())
    write('backgrounds/castle.svg', castle())
    write('backgrounds/special.svg', special())
    write('backgrounds/menu.svg', forest(menu=True))


if __name__ == '__main__':
    build()

"""Breaking and falling blocks for every theme (sprites/blocks/<theme>/) and
the life, shield and pineapple pickups (sprites/pickups/).

Per theme: block_0 and block_1 (the two looks of a breaking block), piece_0..3
(its quarters, also the falling block's crumbs: lower left, lower right, upper
left, upper right), falling_0..3 (a falling block whole, then three cracks)
and pearl (the pearl look, block and pieces alike)."""
from common import *
from tiles import THEMES


def frame(p, fill, light, dark, w=64, rx=7):
    """A rounded block with a lit top band and a shaded bottom band."""
    e = w - 1.5
    o = f'  <rect x="1.5" y="1.5" width="{e - 1.5}" height="{e - 1.5}" rx="{rx}" fill="{fill}"/>\n'
    band = w * 0.16
    o += (f'  <path d="M{1.5 + rx},1.5 H{e - rx} A{rx - 0.5},{rx - 0.5} 0 0 1 {e},{1.5 + rx} V{f(band)} '
          f'H1.5 V{1.5 + rx} A{rx - 0.5},{rx - 0.5} 0 0 1 {1.5 + rx},1.5 Z" fill="{light}"/>\n')
    o += (f'  <path d="M1.5,{f(w - band)} H{e} V{e - rx} A{rx - 0.5},{rx - 0.5} 0 0 1 {e - rx},{e} H{1.5 + rx} '
          f'A{rx - 0.5},{rx - 0.5} 0 0 1 1.5,{e - rx} Z" fill="{dark}"/>\n')
    return o


def outline(w=64, rx=7, dash=''):
    d = f' stroke-dasharray="{dash}"' if dash else ''
    return f'  <rect x="1.5" y="1.5" width="{w - 3}" height="{w - 3}" rx="{rx}" fill="none" stroke="{OUT}" stroke-width="{OW}"{d}/>\n'


def brick_joints(p, w=64):
    o = ''
    rows = [(12, 28, (32,)), (28, 44, (16, 48)), (44, 54, (32,))]
    for y0, y1, xs in rows:
        o += f'  <line x1="3" y1="{y0}" x2="{w - 3}" y2="{y0}" stroke="{p["block_d"]}" stroke-width="2.5"/>\n'
        for x in xs:
            o += f'  <line x1="{x}" y1="{y0}" x2="{x}" y2="{y1}" stroke="{p["block_d"]}" stroke-width="2.5"/>\n'
    return o


def block_0(t, p):
    o = frame(p, p['block'], p['block_l'], p['block_d'])
    o += brick_joints(p)
    o += f'  <rect x="7" y="5" width="14" height="3" rx="1.5" fill="#ffffff" fill-opacity="0.6"/>\n'
    return svg(64, 64, o + outline())


def block_1(t, p):
    # A riveted panel with the theme's accent stud: the second look.
    o = frame(p, p['block_d'], p['block'], p['block_d'])
    o += f'  <rect x="10" y="10" width="44" height="42" rx="5" fill="{p["block"]}" stroke="{OUT}" stroke-width="2"/>\n'
    o += f'  <rect x="13" y="13" width="38" height="6" rx="3" fill="{p["block_l"]}"/>\n'
    o += f'  <polygon points="32,21 41,32 32,43 23,32" fill="{p["acc"]}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
    o += f'  <polygon points="32,21 36.5,26.5 32,28 27.5,26.5" fill="#ffffff" fill-opacity="0.55"/>\n'
    for x, y in ((6, 6), (58, 6), (6, 57), (58, 57)):
        o += f'  <circle cx="{x}" cy="{y}" r="2.2" fill="{p["block_l"]}" stroke="{OUT}" stroke-width="1.5"/>\n'
    return svg(64, 64, o + outline())


# Each quarter's jagged break faces the block's centre.
PIECE_EDGES = {
    0: 'M1.5,1.5 L10,4 L16,1.5 L24,5 L30.5,3 L28,12 L30.5,20 L27,30.5 H7 A5.5,5.5 0 0 1 1.5,25 Z',
    1: 'M1.5,3 L8,5 L16,1.5 L22,4 L30.5,1.5 V25 A5.5,5.5 0 0 1 25,30.5 H5 L1.5,20 L4,12 Z',
    2: 'M7,1.5 H27 L30.5,12 L28,20 L30.5,28 L24,27 L16,30.5 L10,28 L1.5,30.5 V7 A5.5,5.5 0 0 1 7,1.5 Z',
    3: 'M5,1.5 H25 A5.5,5.5 0 0 1 30.5,7 V30.5 L22,28 L16,30.5 L8,27 L1.5,29 L4,20 L1.5,12 Z',
}


def piece(t, p, n):
    d = PIECE_EDGES[n]
    o = f'  <path d="{d}" fill="{p["block"]}"/>\n'
    o += f'  <line x1="5" y1="{16}" x2="27" y2="{16}" stroke="{p["block_d"]}" stroke-width="2"/>\n'
    o += f'  <line x1="16" y1="{5 if n < 2 else 16}" x2="16" y2="{16 if n < 2 else 27}" stroke="{p["block_d"]}" stroke-width="2"/>\n'
    o += f'  <rect x="6" y="{6 if n >= 2 else 20}" width="8" height="2.5" rx="1.2" fill="{p["block_l"]}"/>\n'
    o += f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    return svg(32, 32, o)


CRACKS = [
    'M30,1.5 L27,14 L34,22 L29,32',
    'M62.5,30 L50,34 L46,46 L38,49',
    'M1.5,40 L12,38 L18,48 L16,62.5',
]


def falling(t, p, stage):
    # Looser, crumbly masonry: rounded stones, a dashed lower edge.
    o = frame(p, p['block_l'], '#ffffff', p['block'])
    for cx, cy, rx, ry in ((17, 20, 10, 7), (44, 19, 12, 7), (22, 40, 13, 8), (48, 41, 9, 8)):
        o += f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{p["block"]}" stroke="{p["block_d"]}" stroke-width="2"/>\n'
    for x in (10, 26, 42, 56):
        o += f'  <circle cx="{x}" cy="57" r="2" fill="{p["block_d"]}"/>\n'
    for i in range(stage):
        o += f'  <path d="{CRACKS[i]}" fill="none" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    if stage == 3:  # a chip already gone from the corner
        o += f'  <path d="M62.5,50 L54,56 L56,62.5 Z" fill="{OUT}" fill-opacity="0.85"/>\n'
    return svg(64, 64, o + outline())


def pearl(t, p):
    defs = lg('nacre', 0, 0, 64, 64, [(0, '#ffffff'), (0.35, '#ffe0f0'), (0.65, '#d8f4ff'), (1, '#f3e6ff')])
    defs += rg('shine', 22, 20, 16, [(0, '#ffffff', 0.9), (1, '#ffffff', 0)])
    o = f'  <rect x="1.5" y="1.5" width="61" height="61" rx="9" fill="url(#nacre)"/>\n'
    o += f'  <rect x="6" y="6" width="52" height="52" rx="7" fill="none" stroke="{p["block_d"]}" stroke-width="2" stroke-opacity="0.55"/>\n'
    o += f'  <path d="M10,46 Q24,36 34,44 Q46,52 56,40" fill="none" stroke="#b9e8ff" stroke-width="3" stroke-linecap="round"/>\n'
    o += f'  <path d="M10,30 Q22,22 32,28" fill="none" stroke="#ffc9e4" stroke-width="3" stroke-linecap="round"/>\n'
    o += f'  <circle cx="22" cy="20" r="16" fill="url(#shine)"/>\n'
    o += f'  <circle cx="46" cy="18" r="3" fill="#ffffff"/>\n'
    o += f'  <rect x="1.5" y="1.5" width="61" height="61" rx="9" fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return svg(64, 64, o, defs)


def heart():
    d = 'M24,42 C10,32 4,24 4,16 C4,9 9,4 15,4 C19,4 22,6 24,10 C26,6 29,4 33,4 C39,4 44,9 44,16 C44,24 38,32 24,42 Z'
    o = f'  <path d="{d}" fill="#ff4a5e"/>\n'
    o += f'  <path d="M8,16 C8,11 11,8 15,8 C17,8 19,9 20,11" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.75"/>\n'
    o += f'  <path d="M24,38 C34,31 40,25 41,18" fill="none" stroke="#c9303f" stroke-width="3" stroke-linecap="round"/>\n'
    o += f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
    return svg(48, 46, o)


def shield():
    d = 'M24,3 L42,9 V22 C42,33 34,40 24,44 C14,40 6,33 6,22 V9 Z'
    o = f'  <path d="{d}" fill="#4f9dff"/>\n'
    o += f'  <path d="M24,8 L37,12.5 V22 C37,30 31,35.5 24,39 Z" fill="#2f78d8"/>\n'
    o += f'  <polygon points="{star_points(24, 23, 8, 3.6)}" fill="#ffd23a" stroke="{OUT}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    o += f'  <path d="M11,12 L20,9" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    o += f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
    return svg(48, 48, o)


def bubble():
    # White, so the game's cyan-to-white tint shows through.
    defs = rg('glow', 40, 40, 38, [(0, '#ffffff', 0.05), (0.75, '#ffffff', 0.25), (1, '#ffffff', 0.7)])
    o = '  <circle cx="40" cy="40" r="37" fill="url(#glow)"/>\n'
    o += '  <circle cx="40" cy="40" r="37" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.9"/>\n'
    o += '  <path d="M18,26 Q24,15 36,12" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    return svg(80, 80, o, defs)


def pineapple():
    # The thrown pineapple's look, a size larger, on a pickup canvas.
    o = ''
    for rot, x in ((-30, 19), (0, 24), (30, 29)):
        o += (f'  <path d="M{x},17 Q{x - 4},8 {x},3 Q{x + 4},8 {x},17 Z" fill="#4cc152" stroke="{OUT}" '
              f'stroke-width="2.2" stroke-linejoin="round" transform="rotate({rot} {x} 17)"/>\n')
    o += f'  <ellipse cx="24" cy="31" rx="13" ry="15" fill="#ffc23a"/>\n'
    for k in range(-2, 3):
        o += f'  <line x1="{12 + k * 6}" y1="20" x2="{27 + k * 6}" y2="42" stroke="#d88a1a" stroke-width="1.6" stroke-linecap="round"/>\n'
        o += f'  <line x1="{36 + k * 6}" y1="20" x2="{21 + k * 6}" y2="42" stroke="#d88a1a" stroke-width="1.6" stroke-linecap="round"/>\n'
    o += f'  <ellipse cx="24" cy="31" rx="13" ry="15" fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'
    o += f'  <ellipse cx="18" cy="25" rx="2.2" ry="3.6" fill="#ffffff" fill-opacity="0.6"/>\n'
    return svg(48, 48, o)


if __name__ == '__main__':
    for t, p in THEMES.items():
        write(f'blocks/{t}/block_0.svg', block_0(t, p))
        write(f'blocks/{t}/block_1.svg', block_1(t, p))
        for n in range(4):
            write(f'blocks/{t}/piece_{n}.svg', piece(t, p, n))
            write(f'blocks/{t}/falling_{n}.svg', falling(t, p, n))
        write(f'blocks/{t}/pearl.svg', pearl(t, p))
    write('pickups/life.svg', heart())
    write('pickups/shield.svg', shield())
    write('pickups/shield_bubble.svg', bubble())
    write('pickups/pineapple_pickup.svg', pineapple())

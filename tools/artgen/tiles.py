from common import *

# Theme palettes: every terrain, block and background colour comes from here
# so that a theme reads as one place. Keys: top (walkable surface), top_d,
# top_l, dirt (fill), dirt_d, dirt_l, block, block_d, block_l, wood, wood_d, acc.
THEMES = {
    'forest': dict(top='#6cc24a', top_d='#46982f', top_l='#a6e070', dirt='#b5773f', dirt_d='#8f5a2e',
                   dirt_l='#cf9560', block='#d49455', block_d='#a86a36', block_l='#f0b878',
                   wood='#c8843e', wood_d='#93592a', acc='#ffd84a'),
    'desert': dict(top='#f7d27a', top_d='#d9a94f', top_l='#fff0b8', dirt='#e3a85c', dirt_d='#c3843e',
                   dirt_l='#f2c481', block='#eab46a', block_d='#c48a44', block_l='#fcd898',
                   wood='#d6a266', wood_d='#a8773f', acc='#5cb85c'),
    'snow': dict(top='#ffffff', top_d='#b9d8ef', top_l='#ffffff', dirt='#8aa6c8', dirt_d='#6c89ad',
                 dirt_l='#aac3df', block='#bfe6fb', block_d='#86c0e6', block_l='#ecfaff',
                 wood='#b4794a', wood_d='#84542e', acc='#7fd4ff'),
    'candy': dict(top='#ff9ecf', top_d='#e877b1', top_l='#ffd3ea', dirt='#a8674a', dirt_d='#844c35',
                  dirt_l='#c6876a', block='#ffc2de', block_d='#ee8fbd', block_l='#fff0f7',
                  wood='#8a4f33', wood_d='#653621', acc='#7fe3c4'),
    'cave': dict(top='#6fc7a0', top_d='#4a9a7a', top_l='#a4ecc8', dirt='#5f5474', dirt_d='#483e5a',
                 dirt_l='#7a6e90', block='#837599', block_d='#5f5474', block_l='#a597bb',
                 wood='#8a6444', wood_d='#624530', acc='#7fe6f0'),
    'castle': dict(top='#c2c5d4', top_d='#9296ab', top_l='#e4e6ef', dirt='#7d8099', dirt_d='#62657c',
                   dirt_l='#989bb2', block='#a6a9bc', block_d='#7d8099', block_l='#c9cbd8',
                   wood='#9a6a44', wood_d='#6e4a2e', acc='#e04a4a'),
    'special': dict(top='#c9923a', top_d='#9c6b24', top_l='#eebc62', dirt='#5a3f30', dirt_d='#402c21',
                    dirt_l='#755543', block='#8a6548', block_d='#634632', block_l='#ad8563',
                    wood='#7a5638', wood_d='#553a25', acc='#ffd24a'),
}

PEBBLES_TOP = [(14, 36, 4.5, 3), (45, 30, 3, 2.2), (50, 51, 5, 3.5), (24, 55, 3, 2), (33, 43, 2.2, 1.6)]
PEBBLES_FILL = [(12, 12, 4.5, 3), (44, 8, 3, 2.2), (52, 36, 5, 3.5), (22, 44, 3, 2), (33, 24, 2.2, 1.6),
                (10, 56, 2.5, 1.8), (40, 54, 3.5, 2.5)]


def bricks(p, y0, y1, row=16, mortar=None):
    """Brick joints that repeat every 64 px both ways (rows of 16 px)."""
    mortar = mortar or p['dirt_d']
    o = ''
    y = 0
    r = 0
    while y < 64:
        if y0 <= y < y1 and y > y0:
            o += f'  <line x1="0" y1="{y}" x2="64" y2="{y}" stroke="{mortar}" stroke-width="2"/>\n'
        xs = (0, 32) if r % 2 == 0 else (16, 48)
        for x in xs:
            a, b = max(y, y0), min(y + row, y1)
            if a < b:
                xx = 1 if x == 0 else x
                o += f'  <line x1="{xx}" y1="{a}" x2="{xx}" y2="{b}" stroke="{mortar}" stroke-width="2"/>\n'
                if x == 0:
                    o += f'  <line x1="63" y1="{a}" x2="63" y2="{b}" stroke="{mortar}" stroke-width="2"/>\n'
        y += row
        r += 1
    return o


def fill_detail(t, p, pebbles, y0):
    """Dirt texture below y0; every mark stays inside the tile so it tiles seamlessly."""
    o = ''
    if t == 'castle':
        return bricks(p, y0, 64)
    for (x, y, rx, ry) in pebbles:
        if y - ry < y0 + 2:
            continue
        if t == 'candy':
            cols = ['#ffffff', '#ffe14a', '#7fe3c4', '#ff6f91', '#8fc7ff']
            c = cols[int(x + y) % len(cols)]
            o += (f'  <rect x="{f(x - 3)}" y="{f(y - 1.2)}" width="6" height="2.4" rx="1.2" fill="{c}" '
                  f'transform="rotate({int(x * 7) % 90 - 45} {x} {y})"/>\n')
        elif t == 'cave' and rx >= 4.5:
            o += f'  <polygon points="{f(x - 3)},{f(y + 3)} {f(x)},{f(y - 5)} {f(x + 3)},{f(y + 3)}" fill="{p["acc"]}" stroke="{p["dirt_d"]}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        elif t == 'special' and rx >= 4.5:
            o += f'  <ellipse cx="{x}" cy="{y}" rx="{rx - 1}" ry="{ry - 0.5}" fill="{p["acc"]}" stroke="{p["dirt_d"]}" stroke-width="1.5"/>\n'
        else:
            o += f'  <ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{p["dirt_d"]}"/>\n'
            o += f'  <ellipse cx="{f(x - rx * 0.25)}" cy="{f(y - ry * 0.35)}" rx="{f(rx * 0.45)}" ry="{f(ry * 0.35)}" fill="{p["dirt_l"]}"/>\n'
    if t == 'desert':
        o += f'  <path d="M0,{y0 + 22} Q16,{y0 + 18} 32,{y0 + 22} Q48,{y0 + 26} 64,{y0 + 22}" fill="none" stroke="{p["dirt_l"]}" stroke-width="2"/>\n' if y0 + 22 < 64 else ''
    return o


# The surface band's lower edge: scallops with a 64 px period so tiles join.
def band_edge(t):
    if t in ('snow', 'candy'):  # drips
        return 'V14 Q60,14 58,24 Q55,30 52,24 Q50,15 42,15 Q38,15 37,20 Q35,25 33,20 Q31,14 24,15 Q18,16 16,26 Q13,33 10,26 Q8,14 0,14'
    if t == 'castle':
        return 'V14 H0'
    return 'V14 Q56,22 48,15 Q40,21 32,15 Q24,22 16,15 Q8,21 0,14'


def ground_top(t, p):
    o = f'  <rect x="0" y="0" width="64" height="64" fill="{p["dirt"]}"/>\n'
    o += fill_detail(t, p, PEBBLES_TOP, 20)
    edge = band_edge(t)
    o += f'  <path d="M0,0 H64 {edge} Z" fill="{p["top"]}"/>\n'
    # the edge ink: the same path without the top, so no vertical seam lines
    o += f'  <path d="M64,{edge[1:].split()[0]} {" ".join(edge.split()[1:])}" fill="none" stroke="{p["top_d"]}" stroke-width="3" stroke-linejoin="round"/>\n'
    o += f'  <rect x="0" y="4" width="64" height="3" fill="{p["top_l"]}"/>\n'
    if t == 'forest':
        for x in (10, 30, 50):
            o += f'  <path d="M{x - 3},9 Q{x},4 {x + 1},1 Q{x + 1},6 {x + 3},9 Z" fill="{p["top_d"]}"/>\n'
    if t == 'candy':
        for x, y, c in ((8, 8, '#ffffff'), (22, 10, '#ffe14a'), (40, 7, '#7fe3c4'), (55, 10, '#8fc7ff')):
            o += f'  <rect x="{x - 2.5}" y="{y - 1}" width="5" height="2" rx="1" fill="{c}" transform="rotate({(x * 13) % 60 - 30} {x} {y})"/>\n'
    if t == 'castle':
        for x in (16, 48):
            o += f'  <line x1="{x}" y1="3" x2="{x}" y2="14" stroke="{p["top_d"]}" stroke-width="2"/>\n'
    if t == 'special':
        for x in (12, 44):
            o += f'  <circle cx="{x}" cy="9" r="1.6" fill="{p["acc"]}"/>\n'
    if t == 'cave':
        for x in (8, 27, 46):
            o += f'  <ellipse cx="{x + 4}" cy="9" rx="4" ry="1.6" fill="{p["top_d"]}"/>\n'
    o += f'  <line x1="0" y1="1.5" x2="64" y2="1.5" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return svg(64, 64, o)


def ground_fill(t, p):
    o = f'  <rect x="0" y="0" width="64" height="64" fill="{p["dirt"]}"/>\n'
    o += fill_detail(t, p, PEBBLES_FILL, -10)
    return svg(64, 64, o)


def block(t, p):
    o = f'  <rect x="1.5" y="1.5" width="61" height="61" rx="7" fill="{p["block"]}"/>\n'
    o += f'  <path d="M8,1.5 H56 A6.5,6.5 0 0 1 62.5,8 V12 H1.5 V8 A6.5,6.5 0 0 1 8,1.5 Z" fill="{p["block_l"]}"/>\n'
    o += f'  <path d="M1.5,52 H62.5 V56 A6.5,6.5 0 0 1 56,62.5 H8 A6.5,6.5 0 0 1 1.5,56 Z" fill="{p["block_d"]}"/>\n'
    if t == 'forest':  # a wooden crate
        o += f'  <rect x="9" y="12" width="46" height="40" fill="{p["block"]}" stroke="{p["block_d"]}" stroke-width="3"/>\n'
        o += f'  <line x1="11" y1="50" x2="53" y2="14" stroke="{p["block_d"]}" stroke-width="5" stroke-linecap="round"/>\n'
        for x, y in ((6, 7), (58, 7), (6, 57), (58, 57)):
            o += f'  <circle cx="{x}" cy="{y}" r="2" fill="{p["block_d"]}"/>\n'
    elif t == 'desert':  # sandstone with a carved sun
        o += f'  <circle cx="32" cy="32" r="11" fill="none" stroke="{p["block_d"]}" stroke-width="3"/>\n'
        o += f'  <circle cx="32" cy="32" r="4" fill="{p["block_d"]}"/>\n'
        o += f'  <line x1="1.5" y1="22" x2="10" y2="22" stroke="{p["block_d"]}" stroke-width="2"/>\n'
        o += f'  <line x1="54" y1="42" x2="62.5" y2="42" stroke="{p["block_d"]}" stroke-width="2"/>\n'
    elif t == 'snow':  # ice
        o += f'  <path d="M12,46 L26,16 M22,50 L40,14 M40,48 L50,28" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
        o += f'  <path d="M1.5,10 Q10,16 18,10 Q26,18 34,10 Q44,17 52,10 Q58,15 62.5,10 V8 A6.5,6.5 0 0 0 56,1.5 H8 A6.5,6.5 0 0 0 1.5,8 Z" fill="#ffffff"/>\n'
    elif t == 'candy':  # wafer with frosting
        for x in (16, 32, 48):
            o += f'  <line x1="{x}" y1="14" x2="{x}" y2="50" stroke="{p["block_d"]}" stroke-width="2.5"/>\n'
        for y in (26, 38):
            o += f'  <line x1="4" y1="{y}" x2="60" y2="{y}" stroke="{p["block_d"]}" stroke-width="2.5"/>\n'
        o += f'  <path d="M1.5,12 Q8,22 14,14 Q20,24 28,14 Q36,22 42,14 Q50,24 56,14 Q60,19 62.5,12 V8 A6.5,6.5 0 0 0 56,1.5 H8 A6.5,6.5 0 0 0 1.5,8 Z" fill="#ffffff"/>\n'
    elif t == 'cave':  # stone with a crystal
        o += f'  <path d="M1.5,30 L20,26 L26,40 L62.5,36" fill="none" stroke="{p["block_d"]}" stroke-width="2.5"/>\n'
        o += f'  <polygon points="38,50 42,18 50,30 50,50" fill="{p["acc"]}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
        o += f'  <polygon points="42,22 44,48 40,48" fill="#ffffff" fill-opacity="0.6"/>\n'
    elif t == 'castle':  # cut stone with four bricks
        o += f'  <line x1="1.5" y1="32" x2="62.5" y2="32" stroke="{p["block_d"]}" stroke-width="3"/>\n'
        o += f'  <line x1="24" y1="12" x2="24" y2="32" stroke="{p["block_d"]}" stroke-width="3"/>\n'
        o += f'  <line x1="42" y1="32" x2="42" y2="52" stroke="{p["block_d"]}" stroke-width="3"/>\n'
    elif t == 'special':  # old stone with gold vein
        o += f'  <path d="M6,44 Q18,36 26,40 Q36,46 44,30 Q50,20 58,22" fill="none" stroke="{p["acc"]}" stroke-width="3" stroke-linecap="round"/>\n'
        o += f'  <circle cx="44" cy="30" r="3" fill="{p["acc"]}" stroke="{OUT}" stroke-width="1.5"/>\n'
    o += f'  <rect x="1.5" y="1.5" width="61" height="61" rx="7" fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return svg(64, 64, o)


def bridge(t, p):
    o = ''
    wood, wd = p['wood'], p['wood_d']
    if t == 'castle':
        wood, wd = p['block'], p['block_d']
    if t == 'candy':
        wood, wd = '#7a4128', '#552a17'  # chocolate bar
    # rope / rail under the planks runs the full width for a seamless span
    o += f'  <line x1="0" y1="27" x2="64" y2="27" stroke="{OUT}" stroke-width="6"/>\n'
    o += f'  <line x1="0" y1="27" x2="64" y2="27" stroke="{"#c8a070" if t not in ("castle", "candy") else wd}" stroke-width="2.5"/>\n'
    for x in (1.5, 33.5):
        o += f'  <rect x="{x}" y="3" width="29" height="20" rx="4" fill="{wood}" stroke="{OUT}" stroke-width="2.5"/>\n'
        if t == 'candy':
            o += f'  <rect x="{x + 4}" y="7" width="21" height="12" rx="2" fill="none" stroke="{wd}" stroke-width="2"/>\n'
        elif t == 'castle':
            o += f'  <rect x="{x + 3}" y="6" width="23" height="3" rx="1.5" fill="{p["block_l"]}"/>\n'
        else:
            o += f'  <line x1="{x + 5}" y1="10" x2="{x + 20}" y2="10" stroke="{wd}" stroke-width="2" stroke-linecap="round"/>\n'
            o += f'  <line x1="{x + 10}" y1="16" x2="{x + 24}" y2="16" stroke="{wd}" stroke-width="2" stroke-linecap="round"/>\n'
            o += f'  <circle cx="{x + 4}" cy="18" r="1.5" fill="{OUT}"/>\n'
            o += f'  <circle cx="{x + 25}" cy="18" r="1.5" fill="{OUT}"/>\n'
        if t == 'snow':
            o += f'  <path d="M{x - 0.5},6 Q{x},1 {x + 6},1 H{x + 23} Q{x + 29.5},1 {x + 29.5},6 Q{x + 22},9 {x + 16},6 Q{x + 8},10 {x - 0.5},6 Z" fill="#ffffff" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
    return svg(64, 64, o)


def platform(t, p):
    # a self-contained slab segment: reads alone and as a row of segments
    o = f'  <rect x="1.5" y="1.5" width="61" height="25" rx="7" fill="{p["dirt"]}"/>\n'
    o += f'  <path d="M1.5,8 A6.5,6.5 0 0 1 8,1.5 H56 A6.5,6.5 0 0 1 62.5,8 V11 Q56,16 48,11 Q40,16 32,11 Q24,16 16,11 Q8,16 1.5,11 Z" fill="{p["top"]}" stroke="{p["top_d"]}" stroke-width="2"/>\n'
    o += f'  <path d="M8,5 H56" stroke="{p["top_l"]}" stroke-width="2.5" stroke-linecap="round"/>\n'
    for x, y in ((14, 19), (34, 21), (50, 18)):
        o += f'  <ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="{p["dirt_d"]}"/>\n'
    o += f'  <rect x="1.5" y="1.5" width="61" height="25" rx="7" fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return svg(64, 64, o)


def build():
    for t, p in THEMES.items():
        write(f'tiles/{t}/ground_top.svg', ground_top(t, p))
        write(f'tiles/{t}/ground_fill.svg', ground_fill(t, p))
        write(f'tiles/{t}/block.svg', block(t, p))
        write(f'tiles/{t}/bridge.svg', bridge(t, p))
        write(f'tiles/{t}/platform.svg', platform(t, p))


if __name__ == '__main__':
    build()

from common import *
from tiles import THEMES

UOW = 4  # UI outline width in reference pixels
WHITE = '#ffffff'


def lipped(w, h, col, dark, light, rx, lip=7, ow=UOW):
    """A chunky button: a darker lip under a face, highlight along the top."""
    m = ow / 2
    o = f'  <rect x="{m}" y="{m}" width="{w - ow}" height="{h - ow}" rx="{rx}" fill="{dark}"/>\n'
    o += f'  <rect x="{m}" y="{m}" width="{w - ow}" height="{h - ow - lip}" rx="{rx}" fill="{col}"/>\n'
    o += f'  <rect x="{m + rx * 0.6}" y="{m + 5}" width="{w - ow - rx * 1.2}" height="{max(4, (h - lip) * 0.14)}" rx="{max(2, (h - lip) * 0.07)}" fill="{light}" fill-opacity="0.7"/>\n'
    o += f'  <rect x="{m}" y="{m}" width="{w - ow}" height="{h - ow}" rx="{rx}" fill="none" stroke="{OUT}" stroke-width="{ow}"/>\n'
    return o


def heart_path(cx, cy, s):
    # s = half width
    return (f'M{f(cx)},{f(cy + s * 0.95)} C{f(cx - s * 0.2)},{f(cy + s * 0.75)} {f(cx - s)},{f(cy + s * 0.2)} {f(cx - s)},{f(cy - s * 0.3)} '
            f'C{f(cx - s)},{f(cy - s * 0.85)} {f(cx - s * 0.35)},{f(cy - s * 1.05)} {f(cx)},{f(cy - s * 0.55)} '
            f'C{f(cx + s * 0.35)},{f(cy - s * 1.05)} {f(cx + s)},{f(cy - s * 0.85)} {f(cx + s)},{f(cy - s * 0.3)} '
            f'C{f(cx + s)},{f(cy + s * 0.2)} {f(cx + s * 0.2)},{f(cy + s * 0.75)} {f(cx)},{f(cy + s * 0.95)} Z')


def heart(cx, cy, s, ow=3):
    return (f'  <path d="{heart_path(cx, cy, s)}" fill="#ff4a5e" stroke="{OUT}" stroke-width="{ow}" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="{f(cx - s * 0.5)}" cy="{f(cy - s * 0.45)}" rx="{f(s * 0.22)}" ry="{f(s * 0.14)}" fill="#ffffff" fill-opacity="0.8" transform="rotate(-35 {f(cx - s * 0.5)} {f(cy - s * 0.45)})"/>\n')


def gem(cx, cy, s, ow=2.5):
    """The gem: a faceted blue-violet diamond, s = half width."""
    t, m, b = cy - s * 0.75, cy - s * 0.2, cy + s * 0.95
    o = f'  <polygon points="{f(cx - s * 0.55)},{f(t)} {f(cx + s * 0.55)},{f(t)} {f(cx + s)},{f(m)} {f(cx)},{f(b)} {f(cx - s)},{f(m)}" fill="#4fc3ff"/>\n'
    o += f'  <polygon points="{f(cx - s * 0.55)},{f(t)} {f(cx + s * 0.55)},{f(t)} {f(cx + s * 0.3)},{f(m)} {f(cx - s * 0.3)},{f(m)}" fill="#bfeaff"/>\n'
    o += f'  <polygon points="{f(cx - s)},{f(m)} {f(cx - s * 0.3)},{f(m)} {f(cx)},{f(b)}" fill="#8fdcff"/>\n'
    o += f'  <polygon points="{f(cx + s)},{f(m)} {f(cx + s * 0.3)},{f(m)} {f(cx)},{f(b)}" fill="#2a8fe0"/>\n'
    o += f'  <polygon points="{f(cx - s * 0.55)},{f(t)} {f(cx + s * 0.55)},{f(t)} {f(cx + s)},{f(m)} {f(cx)},{f(b)} {f(cx - s)},{f(m)}" fill="none" stroke="{OUT}" stroke-width="{ow}" stroke-linejoin="round"/>\n'
    o += f'  <circle cx="{f(cx - s * 0.3)}" cy="{f(t + s * 0.22)}" r="{f(s * 0.12)}" fill="#ffffff"/>\n'
    return o


def pineapple(cx, cy, s, ow=2.5):
    """s = body half width; leaves on top."""
    o = ''
    for dx, a in ((-0.35, -30), (0, 0), (0.35, 30)):
        x = cx + dx * s
        o += (f'  <path d="M{f(x)},{f(cy - s * 0.9)} Q{f(x - s * 0.3)},{f(cy - s * 1.6)} {f(x)},{f(cy - s * 2.0)} Q{f(x + s * 0.3)},{f(cy - s * 1.6)} {f(x)},{f(cy - s * 0.9)} Z" '
              f'fill="#4cc152" stroke="{OUT}" stroke-width="{ow * 0.8}" stroke-linejoin="round" transform="rotate({a} {f(x)} {f(cy - s * 0.9)})"/>\n')
    o += f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(s)}" ry="{f(s * 1.15)}" fill="#ffc23a" stroke="{OUT}" stroke-width="{ow}"/>\n'
    for k in (-0.5, 0, 0.5):
        o += f'  <line x1="{f(cx - s * 0.75 + k * s)}" y1="{f(cy - s * 0.7)}" x2="{f(cx + s * 0.45 + k * s)}" y2="{f(cy + s * 0.8)}" stroke="#d88a1a" stroke-width="{ow * 0.6}" stroke-linecap="round"/>\n'
        o += f'  <line x1="{f(cx + s * 0.75 + k * s)}" y1="{f(cy - s * 0.7)}" x2="{f(cx - s * 0.45 + k * s)}" y2="{f(cy + s * 0.8)}" stroke="#d88a1a" stroke-width="{ow * 0.6}" stroke-linecap="round"/>\n'
    o += f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(s)}" ry="{f(s * 1.15)}" fill="none" stroke="{OUT}" stroke-width="{ow}"/>\n'
    o += f'  <ellipse cx="{f(cx - s * 0.45)}" cy="{f(cy - s * 0.45)}" rx="{f(s * 0.18)}" ry="{f(s * 0.3)}" fill="#ffffff" fill-opacity="0.6"/>\n'
    return o


def shield(cx, cy, s, ow=3):
    d = f'M{f(cx)},{f(cy - s)} L{f(cx + s * 0.85)},{f(cy - s * 0.65)} Q{f(cx + s * 0.85)},{f(cy + s * 0.5)} {f(cx)},{f(cy + s)} Q{f(cx - s * 0.85)},{f(cy + s * 0.5)} {f(cx - s * 0.85)},{f(cy - s * 0.65)} Z'
    o = f'  <path d="{d}" fill="#4f9dff" stroke="{OUT}" stroke-width="{ow}" stroke-linejoin="round"/>\n'
    o += f'  <path d="M{f(cx)},{f(cy - s * 0.72)} L{f(cx + s * 0.6)},{f(cy - s * 0.47)} Q{f(cx + s * 0.6)},{f(cy + s * 0.4)} {f(cx)},{f(cy + s * 0.74)} Z" fill="#2f75d8"/>\n'
    o += f'  <polygon points="{star_points(cx, cy - s * 0.05, s * 0.42, s * 0.19)}" fill="#ffd84a" stroke="{OUT}" stroke-width="{ow * 0.6}" stroke-linejoin="round"/>\n'
    return o


def flag(px, by, h, col='#5cc85a', ow=3):
    """A flag on a pole: pole x = px, pole bottom at by, pole height h."""
    o = f'  <rect x="{f(px - 3)}" y="{f(by - h)}" width="6" height="{f(h)}" rx="3" fill="#d8dce6" stroke="{OUT}" stroke-width="{ow * 0.8}"/>\n'
    o += f'  <path d="M{f(px + 3)},{f(by - h + 4)} Q{f(px + h * 0.3)},{f(by - h - 2)} {f(px + h * 0.55)},{f(by - h + 8)} Q{f(px + h * 0.45)},{f(by - h * 0.78)} {f(px + h * 0.6)},{f(by - h * 0.6)} Q{f(px + h * 0.3)},{f(by - h * 0.7)} {f(px + 3)},{f(by - h * 0.6)} Z" fill="{col}" stroke="{OUT}" stroke-width="{ow}" stroke-linejoin="round"/>\n'
    o += f'  <circle cx="{f(px)}" cy="{f(by - h)}" r="4.5" fill="#ffd84a" stroke="{OUT}" stroke-width="{ow * 0.8}"/>\n'
    return o


def glyph(d, ow=UOW):
    """White icon glyph with the ink outline, so it reads on any button colour."""
    return (f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="{ow * 2 + 5}" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n')


def solid(d, fill=WHITE, ow=UOW):
    return f'  <path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="{ow}" stroke-linejoin="round"/>\n'


def round_button(size, col, dark):
    c = size / 2
    r = c - UOW / 2 - 1
    o = f'  <circle cx="{c}" cy="{c}" r="{r}" fill="{dark}" fill-opacity="0.85"/>\n'
    o += f'  <circle cx="{c}" cy="{f(c - 4)}" r="{f(r - 4)}" fill="{col}" fill-opacity="0.85"/>\n'
    o += f'  <ellipse cx="{c}" cy="{f(c - r * 0.6)}" rx="{f(r * 0.5)}" ry="{f(r * 0.16)}" fill="#ffffff" fill-opacity="0.45"/>\n'
    o += f'  <circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{OUT}" stroke-width="{UOW}"/>\n'
    return o


def arrow(c, s, rot, fill='#4a5a8a'):
    d = f'M{f(c - s * 0.45)},{f(c - s)} L{f(c + s * 0.65)},{f(c)} L{f(c - s * 0.45)},{f(c + s)} Z'
    return f'  <g transform="rotate({rot} {c} {c})">\n  ' + solid(d, fill).strip() + '\n  </g>\n'


def theme_picture(t):
    p = THEMES[t]
    w, h, r = 320, 200, 22
    skies = {'forest': ('#bfe6fb', '#eaf8ff'), 'desert': ('#ffd9a6', '#fff5dc'), 'snow': ('#cde6fb', '#f3faff'),
             'candy': ('#ffd3ea', '#fff4fa'), 'cave': ('#2f2a42', '#4a4166')}
    d = lg('s', 0, 0, 0, h, [(0, skies[t][0]), (1, skies[t][1])])
    o = f'  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{r}" fill="url(#s)"/>\n'

    def ground(y_left, curve, col):
        return (f'  <path d="M3,{y_left} {curve} L{w - 3},{h - 3 - r} A{r},{r} 0 0 1 {w - 3 - r},{h - 3} '
                f'L{3 + r},{h - 3} A{r},{r} 0 0 1 3,{h - 3 - r} Z" fill="{col}"/>\n')
    if t == 'forest':
        o += ground(110, 'Q80,70 170,100 Q240,120 317,90', '#a6d99c')
        for x, y in ((70, 92), (120, 96), (250, 100)):
            o += f'  <rect x="{x - 4}" y="{y - 14}" width="8" height="20" fill="#a98a66"/>\n  <circle cx="{x}" cy="{y - 26}" r="18" fill="#79c46c"/>\n'
        o += ground(150, 'Q100,130 200,145 Q270,150 317,140', p['top'])
    elif t == 'desert':
        o += '  <circle cx="230" cy="60" r="30" fill="#fff3c0"/>\n'
        o += '  <path d="M40,120 L60,80 L130,80 L150,120 Z" fill="#f3cfa0"/>\n'
        o += ground(130, 'Q90,110 180,130 Q260,145 317,120', '#f3c688')
        o += '  <g fill="#8fbf5a" stroke="#2b2233" stroke-width="3"><rect x="212" y="70" width="16" height="70" rx="8"/><path d="M212,110 h-14 a7,7 0 0 1 -7,-7 v-16 a6,6 0 0 1 12,0 v11 h9 Z"/></g>\n'
        o += ground(160, 'Q120,145 200,158 Q270,165 317,150', p['top'])
    elif t == 'snow':
        o += '  <polygon points="30,150 120,40 210,150" fill="#d2e3f3"/>\n  <polygon points="120,40 142,67 128,76 118,66 106,78 98,67" fill="#ffffff"/>\n'
        o += '  <polygon points="150,150 230,60 310,150" fill="#c0d8ee"/>\n  <polygon points="230,60 250,83 236,90 226,82 214,88 210,83" fill="#ffffff"/>\n'
        o += ground(150, 'Q100,130 200,148 Q270,158 317,140', '#ffffff')
    elif t == 'candy':
        o += ground(120, 'Q90,90 170,115 Q250,135 317,105', '#bfeedd')
        o += '  <rect x="95" y="60" width="8" height="60" rx="4" fill="#ffffff" stroke="#2b2233" stroke-width="3"/>\n  <circle cx="99" cy="55" r="26" fill="#ff9ecf" stroke="#2b2233" stroke-width="3"/>\n  <path d="M84,55 a15,15 0 1 1 15,15 a9,9 0 1 1 -9,-9" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
        o += ground(155, 'Q110,140 200,152 Q270,158 317,145', p['top'])
    elif t == 'cave':
        o += '  <polygon points="40,3 55,50 70,3" fill="#3a3350"/><polygon points="150,3 170,70 190,3" fill="#3a3350"/><polygon points="250,3 262,40 274,3" fill="#3a3350"/>\n'
        o += ground(140, 'Q100,120 200,140 Q270,150 317,130', '#4a4166')
        o += f'  <polygon points="210,140 222,92 238,140" fill="{p["acc"]}" stroke="#2b2233" stroke-width="3" stroke-linejoin="round"/>\n  <polygon points="232,140 246,110 256,140" fill="#9b8cf0" stroke="#2b2233" stroke-width="3" stroke-linejoin="round"/>\n'
        o += ground(165, 'Q110,155 200,162 Q270,168 317,158', p['top'])
    o += f'  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{r}" fill="none" stroke="#ffffff" stroke-width="8"/>\n'
    o += f'  <rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r + 1}" fill="none" stroke="{OUT}" stroke-width="{UOW}"/>\n'
    return svg(w, h, o, d)


def build():
    write('ui/heart.svg', svg(48, 48, heart(24, 25, 20)))
    write('ui/gem_icon.svg', svg(48, 48, gem(24, 24, 20)))
    for n, col, dark in (('full', '#ffd23a', '#f0a020'), ('empty', '#8d93ad', '#6b7190')):
        o = f'  <polygon points="{star_points(32, 34, 29, 13)}" fill="{col}" stroke="{OUT}" stroke-width="{UOW}" stroke-linejoin="round"/>\n'
        o += f'  <polygon points="{star_points(32, 34, 17, 8)}" fill="{dark}" fill-opacity="0.45"/>\n'
        o += f'  <ellipse cx="24" cy="20" rx="5" ry="3" fill="#ffffff" fill-opacity="0.7" transform="rotate(-30 24 20)"/>\n'
        write(f'ui/star_{n}.svg', svg(64, 64, o))

    # boosts: backdrop, four icons, the empty-stock badge
    o = f'  <circle cx="48" cy="48" r="44" fill="#ffe6b0" stroke="{OUT}" stroke-width="{UOW}"/>\n'
    o += f'  <circle cx="48" cy="48" r="35" fill="#fff7e4" stroke="#f0b860" stroke-width="4"/>\n'
    o += f'  <ellipse cx="48" cy="20" rx="20" ry="5" fill="#ffffff" fill-opacity="0.6"/>\n'
    write('ui/boost_button.svg', svg(96, 96, o))
    write('ui/icon_life.svg', svg(64, 64, heart(30, 33, 24) +
                                  f'  <circle cx="50" cy="15" r="10" fill="#5cc85a" stroke="{OUT}" stroke-width="3"/>\n'
                                  f'  <path d="M50,9 V21 M44,15 H56" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>\n'))
    write('ui/icon_pineapple.svg', svg(64, 64, pineapple(32, 40, 16)))
    write('ui/icon_shield.svg', svg(64, 64, shield(32, 32, 27)))
    write('ui/icon_checkpoint.svg', svg(64, 64, flag(18, 58, 50) +
                                        f'  <ellipse cx="22" cy="58" rx="16" ry="4" fill="#6cc24a" stroke="{OUT}" stroke-width="3"/>\n'))
    write('ui/boost_empty.svg', svg(32, 32, f'  <circle cx="16" cy="16" r="13.5" fill="#f0524a" stroke="{OUT}" stroke-width="3"/>\n'
                                    f'  <path d="M16,9 V23 M9,16 H23" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'))

    # on-screen controls: round, half see-through so the level shows through
    S, c = 130, 65
    write('ui/button_left.svg', svg(S, S, round_button(S, '#ffffff', '#c9d2e6') + arrow(c, 30, 180)))
    write('ui/button_right.svg', svg(S, S, round_button(S, '#ffffff', '#c9d2e6') + arrow(c, 30, 0)))
    write('ui/button_down.svg', svg(S, S, round_button(S, '#ffffff', '#c9d2e6') + arrow(c, 30, 90)))
    write('ui/button_jump.svg', svg(S, S, round_button(S, '#7fe07a', '#3e9e3a') + arrow(c, 32, -90, WHITE)))
    write('ui/button_shoot.svg', svg(S, S, round_button(S, '#ffd36a', '#d89a2a') + pineapple(65, 72, 22, 3.5)))
    o = round_button(80, '#ffffff', '#c9d2e6')
    o += solid('M27,22 H35 V54 H27 Z M45,22 H53 V54 H45 Z', '#4a5a8a', ow=3.5)
    write('ui/button_pause.svg', svg(80, 80, o))
    o = round_button(64, '#ffffff', '#c9d2e6')
    o += solid('M18,20 H29 V31 H18 Z M35,20 H46 V31 H35 Z M18,36 H29 V47 H18 Z M35,36 H46 V47 H35 Z', '#4a5a8a', ow=3)
    write('ui/button_toggle.svg', svg(64, 64, o))

    # panels and buttons: plain rounded rectangles so they stretch
    o = f'  <rect x="3" y="3" width="594" height="414" rx="36" fill="#fff3de" stroke="{OUT}" stroke-width="6"/>\n'
    o += f'  <rect x="16" y="16" width="568" height="388" rx="26" fill="none" stroke="#f5cf92" stroke-width="5"/>\n'
    write('ui/panel.svg', svg(600, 420, o))
    for n, col, dark, light in (('button', '#3aa0ff', '#2573c4', '#bfe3ff'), ('button_green', '#5cc85a', '#3a9438', '#c8f2b8'),
                                ('button_red', '#f0524a', '#b83530', '#ffc0b8')):
        write(f'ui/{n}.svg', svg(220, 80, lipped(220, 80, col, dark, light, 24)))
    write('ui/level_button.svg', svg(120, 120, lipped(120, 120, '#ffb13a', '#d9801e', '#ffe2a8', 26, lip=9)))
    o = f'  <rect x="2" y="2" width="296" height="32" rx="16" fill="#3d3550" stroke="{OUT}" stroke-width="{UOW}"/>\n'
    o += f'  <rect x="7" y="7" width="286" height="22" rx="11" fill="#2b2233"/>\n'
    write('ui/bar_frame.svg', svg(300, 36, o))
    d = lg('g', 0, 7, 0, 29, [(0, '#a8f07a'), (1, '#3fb34a')])
    o = f'  <rect x="7" y="7" width="286" height="22" rx="11" fill="url(#g)"/>\n'
    o += f'  <rect x="14" y="10" width="272" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.5"/>\n'
    write('ui/bar_fill.svg', svg(300, 36, o, d))
    o = f'  <rect x="3" y="3" width="474" height="74" rx="37" fill="{OUT}" fill-opacity="0.88" stroke="#ffffff" stroke-width="4"/>\n'
    write('ui/toast.svg', svg(480, 80, o))
    o = f'  <path d="M20,30 V22 A12,12 0 0 1 44,22 V30" fill="none" stroke="{OUT}" stroke-width="13" stroke-linecap="round"/>\n'
    o += f'  <path d="M20,30 V22 A12,12 0 0 1 44,22 V30" fill="none" stroke="#c9d0dc" stroke-width="5" stroke-linecap="round"/>\n'
    o += f'  <rect x="10" y="28" width="44" height="32" rx="8" fill="#ffc23a" stroke="{OUT}" stroke-width="{UOW}"/>\n'
    o += f'  <rect x="15" y="32" width="34" height="5" rx="2.5" fill="#ffe6a0"/>\n'
    o += f'  <circle cx="32" cy="43" r="4.5" fill="{OUT}"/>\n  <rect x="30" y="44" width="4" height="9" rx="2" fill="{OUT}"/>\n'
    write('ui/lock.svg', svg(64, 64, o))
    for t in ('forest', 'desert', 'snow', 'candy', 'cave'):
        write(f'ui/theme_{t}.svg', theme_picture(t))

    # menu and panel icons: white glyphs with ink outline
    icons = {
        'home': solid('M32,9 L56,30 H49 V54 H38 V40 H26 V54 H15 V30 H8 Z'),
        'reload': glyph('M48,32 A16,16 0 1 1 40,18') + solid('M34,8 L50,16 L36,28 Z', ow=3.5),
        'play': solid('M21,12 L52,32 L21,52 Z'),
        'next': solid('M10,14 L34,32 L10,50 Z') + solid('M32,14 L56,32 L32,50 Z'),
        'sound': solid('M10,24 H20 L34,12 V52 L20,40 H10 Z') + glyph('M42,24 Q47,32 42,40 M48,17 Q58,32 48,47', ow=3),
        'music': glyph('M25,46 V14 L50,9 V41') + solid('M25,46 m-9,0 a9,7 0 1 0 18,0 a9,7 0 1 0 -18,0 Z') +
                 solid('M50,41 m-9,0 a9,7 0 1 0 18,0 a9,7 0 1 0 -18,0 Z'),
        'shop': glyph('M8,12 H16 L22,40 H50 L55,20 H19') + solid('M26,50 m-5,0 a5,5 0 1 0 10,0 a5,5 0 1 0 -10,0 Z', ow=3) +
                solid('M46,50 m-5,0 a5,5 0 1 0 10,0 a5,5 0 1 0 -10,0 Z', ow=3),
        'info': solid('M32,6 m-6,0 a6,6 0 1 0 12,0 a6,6 0 1 0 -12,0 Z') + glyph('M32,26 V52') ,
        'players': solid('M22,30 m-9,0 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0 Z') + solid('M6,56 Q6,40 22,40 Q38,40 38,56 Z') +
                   solid('M42,22 m-10,0 a10,10 0 1 0 20,0 a10,10 0 1 0 -20,0 Z') + solid('M26,52 Q26,33 42,33 Q58,33 58,52 Z'),
        'close': glyph('M18,18 L46,46 M46,18 L18,46'),
    }
    icons['info'] = solid('M32,12 m-6,0 a6,6 0 1 0 12,0 a6,6 0 1 0 -12,0 Z') + glyph('M32,28 V52')
    for n, body in icons.items():
        write(f'ui/icon_{n}.svg', svg(64, 64, body))


if __name__ == '__main__':
    build()

from common import *
from tiles import THEMES

# Path and descending platforms per theme (3 x 0.5 units), the spring's three
# frames, and the clouds of the four open-air themes.

W, H = 192, 32  # 3 x 0.5 units


def slab(p):
    """The platform's body: the theme's top over its fill, outlined all round."""
    o = f'  <rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="8" fill="{p["dirt"]}"/>\n'
    waves = ''.join(f' Q{W - 8 - 16 * i},16 {W - 16 - 16 * i},11 ' for i in range(11))
    o += (f'  <path d="M1.5,9 A7.5,7.5 0 0 1 9,1.5 H{W - 9} A7.5,7.5 0 0 1 {W - 1.5},9 V11{waves} Q8,16 1.5,11 Z" '
          f'fill="{p["top"]}" stroke="{p["top_d"]}" stroke-width="2"/>\n')
    o += f'  <path d="M10,5 H{W - 10}" stroke="{p["top_l"]}" stroke-width="2.5" stroke-linecap="round"/>\n'
    return o


def outline():
    return f'  <rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="8" fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'


def platform_path(t, p):
    # Brass rivets and two little side arrows: it travels.
    o = slab(p)
    for x in (24, 96, 168):
        o += f'  <circle cx="{x}" cy="22" r="4" fill="#ffd23a" stroke="{OUT}" stroke-width="1.5"/>\n'
    for x, d in ((52, -1), (140, 1)):
        o += (f'  <path d="M{x - 6 * d},18 L{x + 6 * d},22 L{x - 6 * d},26 Z" fill="{p["dirt_l"]}" '
              f'stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    return svg(W, H, o + outline())


def platform_descending(t, p):
    # Cracks and down chevrons: it gives way under the feet.
    o = slab(p)
    for x in (48, 96, 144):
        o += (f'  <path d="M{x - 7},18 L{x},25 L{x + 7},18" fill="none" stroke="{OUT}" stroke-width="2.5" '
              f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    o += f'  <path d="M18,14 L24,20 L21,26" fill="none" stroke="{p["dirt_d"]}" stroke-width="2" stroke-linecap="round"/>\n'
    o += f'  <path d="M172,14 L167,21 L172,26" fill="none" stroke="{p["dirt_d"]}" stroke-width="2" stroke-linecap="round"/>\n'
    return svg(W, H, o + outline())


def spring(frame):
    # 64 x 32 canvas (1 x 0.5 units), standing on the bottom edge; frame 0 at
    # rest, 1 squashed, 2 stretched out of the canvas top (the pad flies up).
    top = {0: 8, 1: 16, 2: 1}[frame]
    base_y = 24
    o = f'  <rect x="8" y="{base_y}" width="48" height="7" rx="3" fill="#7d8099" stroke="{OUT}" stroke-width="{OW}"/>\n'
    coils = 3
    span = base_y - (top + 7)
    for i in range(coils):
        y = top + 7 + span * (i + 0.5) / coils
        o += f'  <ellipse cx="32" cy="{f(y)}" rx="15" ry="{f(max(2.0, span / coils / 2))}" fill="none" stroke="{OUT}" stroke-width="5"/>\n'
        o += f'  <ellipse cx="32" cy="{f(y)}" rx="15" ry="{f(max(2.0, span / coils / 2))}" fill="none" stroke="#c2c5d4" stroke-width="2.5"/>\n'
    o += f'  <rect x="10" y="{top}" width="44" height="8" rx="4" fill="#ffd23a" stroke="{OUT}" stroke-width="{OW}"/>\n'
    o += f'  <path d="M15,{top + 3} H30" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>\n'
    return svg(64, 32, o)


# Cloud shapes (192 x 96): circles and the flat base joining them.
CLOUDS = [
    ([(40, 60, 24), (80, 44, 32), (126, 48, 28), (154, 62, 20)], (40, 56, 114)),
    ([(36, 62, 20), (70, 48, 28), (112, 40, 32), (152, 58, 22)], (36, 56, 116)),
    ([(44, 58, 26), (96, 40, 34), (148, 58, 24)], (44, 56, 104)),
    ([(52, 60, 22), (88, 50, 26), (124, 46, 26), (150, 62, 18)], (52, 58, 98)),
]
# fill, soft edge, underside shade per open-air theme
CLOUD_COLOURS = {
    'forest': ('#ffffff', '#9cb4d8', '#e4eefb'),
    'desert': ('#fffaf0', '#e6bf94', '#fbe9d2'),
    'snow': ('#f7fbff', '#b8c4dc', '#dde7f3'),
    'candy': ('#fff4fa', '#e9a9cb', '#fbdcec'),
}


def cloud(shape, colours):
    circles, (bx, by, bw) = shape
    fill, edge, shade = colours
    parts = ''.join(f'    <circle cx="{x}" cy="{y}" r="{r}"/>\n' for x, y, r in circles)
    parts += f'    <rect x="{bx}" y="{by}" width="{bw}" height="26" rx="13"/>\n'
    o = f'  <g fill="none" stroke="{edge}" stroke-width="6">\n{parts}  </g>\n'
    o += f'  <g fill="{fill}">\n{parts}  </g>\n'
    o += f'  <rect x="{bx + 4}" y="{by + 12}" width="{bw - 8}" height="12" rx="6" fill="{shade}"/>\n'
    return svg(192, 96, o)


def build():
    for t, p in THEMES.items():
        write(f'blocks/{t}/platform_path.svg', platform_path(t, p))
        write(f'blocks/{t}/platform_descending.svg', platform_descending(t, p))
    for n in range(3):
        write(f'blocks/spring_{n}.svg', spring(n))
    for t, colours in CLOUD_COLOURS.items():
        for n, shape in enumerate(CLOUDS):
            write(f'world/clouds/{t}_{n}.svg', cloud(shape, colours))


if __name__ == '__main__':
    build()

"""The parallax bands in front of each theme's picture (sprites/backgrounds/
<theme>_far.svg, <theme>_near.svg): low strips of scenery that scroll slower
than the level, so running past reads as speed. Each band is 1280 px wide and
repeats sideways without a seam (shapes crossing an end are drawn at both);
calm colours and no outlines, like the pictures behind them. The top of a band
is clear: only its silhouettes are drawn. Under its ground line a band is one
flat colour, written as a small opaque tile (<theme>_<band>_base.svg) so the
game copies it instead of blending it."""
import random

from common import *

W = 1280
FAR_H, NEAR_H = 220, 170

# Per theme: far colour, far shade, near colour, near shade, accent.
BANDS = {
    'forest': ('#9fd49a', '#8cc887', '#7dbf6e', '#6aae5c', '#c6e8b8'),
    # pale and cool: the warm sand terrain in front must stand out
    'desert': ('#ecdcc6', '#e2cfb6', '#e9d6bc', '#dcc6a8', '#a9bb93'),
    'snow': ('#c9dcef', '#b7cfe8', '#dde9f6', '#c8daee', '#9dbcd8'),
    'candy': ('#f7bcd9', '#f0a9cc', '#b6e8d4', '#9fdcc5', '#fff0a8'),
    'cave': ('#3b3454', '#342e4b', '#4a4168', '#40385c', '#5fb8c8'),
    'castle': ('#454a69', '#3f4462', '#3a3e5c', '#333753', '#b84a5a'),
    'special': ('#3a2a2a', '#332525', '#4a3530', '#3f2d29', '#8fd8a8'),
}


def wrap(x, w, draw):
    """Draws a shape at x, and again a band's width over if it crosses an end."""
    o = draw(x)
    if x - w < 0:
        o += draw(x + W)
    if x + w > W:
        o += draw(x - W)
    return o


def ground(h, y, colour, amp, waves, phase):
    """A rolling top edge (whole waves across the band, so it repeats) filled to the bottom."""
    import math
    pts = []
    for i in range(0, 65):
        x = W * i / 64
        yy = y + amp * math.sin(2 * math.pi * waves * i / 64 + phase) + amp * 0.4 * math.sin(2 * math.pi * (waves * 2 + 1) * i / 64)
        pts.append(f'{f(x)},{f(yy)}')
    return f'  <polygon points="0,{h} {" ".join(pts)} {W},{h}" fill="{colour}"/>\n'


def tree(x, base, s, c, shade):
    return (f'  <rect x="{f(x - 4 * s)}" y="{f(base - 30 * s)}" width="{f(8 * s)}" height="{f(30 * s)}" fill="{shade}"/>\n'
            f'  <circle cx="{f(x)}" cy="{f(base - 44 * s)}" r="{f(24 * s)}" fill="{c}"/>\n'
            f'  <circle cx="{f(x - 16 * s)}" cy="{f(base - 32 * s)}" r="{f(16 * s)}" fill="{c}"/>\n'
            f'  <circle cx="{f(x + 16 * s)}" cy="{f(base - 32 * s)}" r="{f(16 * s)}" fill="{c}"/>\n')


def pine(x, base, s, c, cap):
    o = ''
    for k in range(3):
        top = base - (34 + 22 * k) * s
        half = (26 - 6 * k) * s
        o += f'  <polygon points="{f(x - half)},{f(top + 30 * s)} {f(x)},{f(top)} {f(x + half)},{f(top + 30 * s)}" fill="{c}"/>\n'
    o += f'  <polygon points="{f(x - 8 * s)},{f(base - 86 * s)} {f(x)},{f(base - 100 * s)} {f(x + 8 * s)},{f(base - 86 * s)}" fill="{cap}"/>\n'
    return o


def cactus(x, base, s, c):
    return (f'  <rect x="{f(x - 7 * s)}" y="{f(base - 70 * s)}" width="{f(14 * s)}" height="{f(70 * s)}" rx="{f(7 * s)}" fill="{c}"/>\n'
            f'  <rect x="{f(x - 24 * s)}" y="{f(base - 50 * s)}" width="{f(10 * s)}" height="{f(26 * s)}" rx="{f(5 * s)}" fill="{c}"/>\n'
            f'  <rect x="{f(x - 24 * s)}" y="{f(base - 30 * s)}" width="{f(20 * s)}" height="{f(9 * s)}" rx="{f(4.5 * s)}" fill="{c}"/>\n'
            f'  <rect x="{f(x + 14 * s)}" y="{f(base - 58 * s)}" width="{f(10 * s)}" height="{f(30 * s)}" rx="{f(5 * s)}" fill="{c}"/>\n'
            f'  <rect x="{f(x + 4 * s)}" y="{f(base - 36 * s)}" width="{f(20 * s)}" height="{f(9 * s)}" rx="{f(4.5 * s)}" fill="{c}"/>\n')


def lolly(x, base, s, stick, c, swirl):
    return (f'  <rect x="{f(x - 3 * s)}" y="{f(base - 70 * s)}" width="{f(6 * s)}" height="{f(70 * s)}" fill="{stick}"/>\n'
            f'  <circle cx="{f(x)}" cy="{f(base - 80 * s)}" r="{f(22 * s)}" fill="{c}"/>\n'
            f'  <circle cx="{f(x)}" cy="{f(base - 80 * s)}" r="{f(12 * s)}" fill="none" stroke="{swirl}" stroke-width="{f(5 * s)}"/>\n')


def spike(x, base, s, c, down=False):
    if down:
        return f'  <polygon points="{f(x - 14 * s)},{f(base)} {f(x)},{f(base + 70 * s)} {f(x + 14 * s)},{f(base)}" fill="{c}"/>\n'
    return f'  <polygon points="{f(x - 18 * s)},{f(base)} {f(x - 4 * s)},{f(base - 80 * s)} {f(x + 3 * s)},{f(base - 60 * s)} {f(x + 18 * s)},{f(base)}" fill="{c}"/>\n'


def crystal(x, base, s, c):
    return (f'  <polygon points="{f(x - 8 * s)},{f(base)} {f(x - 10 * s)},{f(base - 30 * s)} {f(x - 2 * s)},{f(base - 46 * s)} '
            f'{f(x + 8 * s)},{f(base - 30 * s)} {f(x + 6 * s)},{f(base)}" fill="{c}" fill-opacity="0.75"/>\n')


def pillar(x, base, s, c, top):
    return (f'  <rect x="{f(x - 18 * s)}" y="{f(base - 150 * s)}" width="{f(36 * s)}" height="{f(150 * s)}" fill="{c}"/>\n'
            f'  <rect x="{f(x - 24 * s)}" y="{f(base - 158 * s)}" width="{f(48 * s)}" height="{f(12 * s)}" fill="{top}"/>\n')


def banner(x, base, s, c):
    y = base - 140 * s
    return f'  <polygon points="{f(x - 12 * s)},{f(y)} {f(x + 12 * s)},{f(y)} {f(x + 12 * s)},{f(y + 50 * s)} {f(x)},{f(y + 40 * s)} {f(x - 12 * s)},{f(y + 50 * s)}" fill="{c}"/>\n'


def mushroom(x, base, s, stem, cap):
    return (f'  <rect x="{f(x - 5 * s)}" y="{f(base - 40 * s)}" width="{f(10 * s)}" height="{f(40 * s)}" rx="{f(4 * s)}" fill="{stem}"/>\n'
            f'  <ellipse cx="{f(x)}" cy="{f(base - 42 * s)}" rx="{f(24 * s)}" ry="{f(13 * s)}" fill="{cap}"/>\n')


def props(t, rng, h, base, c, shade, acc, near):
    """The theme's silhouettes standing on a band's ground line."""
    o = ''
    n = 7 if near else 10
    step = W / n
    for i in range(n):
        x = step * i + rng.uniform(0.15, 0.85) * step
        s = rng.uniform(0.8, 1.15) * (1.0 if near else 0.75)
        b = base + rng.uniform(4, 12)
        if t == 'forest':
            o += wrap(x, 45 * s, lambda xx: tree(xx, b, s, shade, shade))
        elif t == 'desert':
            if i % 2 == 0:
                o += wrap(x, 26 * s, lambda xx: cactus(xx, b, s, acc if near else shade))
        elif t == 'snow':
            o += wrap(x, 28 * s, lambda xx: pine(xx, b, s, acc if near else shade, '#ffffff'))
        elif t == 'candy':
            if i % 2 == 0:
                o += wrap(x, 26 * s, lambda xx: lolly(xx, b, s, '#fff4fa', shade, acc))
        elif t == 'cave':
            o += wrap(x, 20 * s, lambda xx: spike(xx, b, s, shade))
            if near and i % 2 == 1:
                o += wrap(x + 30, 12 * s, lambda xx: crystal(xx, b, s, acc))
        elif t == 'castle':
            if i % 3 == 0:
                o += wrap(x, 26 * s, lambda xx: pillar(xx, b, s, shade, c))
                if not near:
                    o += wrap(x + 60, 14 * s, lambda xx: banner(xx, b, s, acc))
        elif t == 'special':
            if i % 2 == 1:
                o += wrap(x, 26 * s, lambda xx: mushroom(xx, b, s, shade, acc if near else c))
    return o


def band(t, near):
    far_c, far_d, near_c, near_d, acc = BANDS[t]
    c, shade = (near_c, near_d) if near else (far_c, far_d)
    h = NEAR_H if near else FAR_H
    rng = random.Random(f'{t}-{near}')
    base = h * (0.45 if near else 0.4)
    body = ''
    if t in ('cave', 'special'):  # rock teeth hang from nothing: the bands stand on the floor
        pass
    amp = 10 if near else 16
    body += props(t, rng, h, base, c, shade, acc, near)
    # Cut just under the wave's lowest point: below it the band is one flat
    # colour, drawn as an opaque copy (the _base tile) instead of blended.
    cut = int(base + amp * 1.4) + 3
    body += ground(cut, base, c, amp, 2 if near else 3, rng.uniform(0, 6.28))
    return svg(W, cut, body), svg(64, 64, f'  <rect x="0" y="0" width="64" height="64" fill="{c}"/>\n')


def main():
    for t in BANDS:
        for name, near in (('far', False), ('near', True)):
            strip, base = band(t, near)
            write(f'backgrounds/{t}_{name}.svg', strip)
            write(f'backgrounds/{t}_{name}_base.svg', base)


if __name__ == '__main__':
    main()

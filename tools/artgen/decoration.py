"""Set dressing of every theme (sprites/tiles/<theme>/deco_0..2.svg): small
things standing on the ground, drawn in a decoration tile layer that never
collides (tools/levelgen/decorate.py places them). Tiles of 64 x 64 with the
thing standing on the bottom edge, outlined in the ink like the terrain."""
from common import *
from tiles import THEMES

INK = f'stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"'


def bush(c, d, l):
    return (f'  <path d="M8,62 Q4,46 16,42 Q18,28 32,30 Q46,26 48,40 Q60,42 56,62 Z" fill="{c}" {INK}/>\n'
            f'  <path d="M14,58 Q14,50 22,48" fill="none" stroke="{d}" stroke-width="2.5" stroke-linecap="round"/>\n'
            f'  <ellipse cx="26" cy="38" rx="6" ry="3" fill="{l}" fill-opacity="0.7"/>\n')


def rock(c, d, l):
    return (f'  <path d="M10,62 Q8,48 20,44 Q30,36 42,42 Q56,46 54,62 Z" fill="{c}" {INK}/>\n'
            f'  <path d="M20,50 Q28,46 34,50" fill="none" stroke="{d}" stroke-width="2" stroke-linecap="round"/>\n'
            f'  <ellipse cx="24" cy="47" rx="4" ry="2" fill="{l}" fill-opacity="0.8"/>\n')


def sign(wood, wood_d):
    return (f'  <rect x="29" y="34" width="6" height="28" fill="{wood_d}" {INK}/>\n'
            f'  <rect x="12" y="18" width="40" height="20" rx="4" fill="{wood}" {INK}/>\n'
            f'  <path d="M20,28 H40 M36,24 L41,28 L36,32" fill="none" stroke="{wood_d}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>\n')


def flower(stem, petal):
    return (f'  <path d="M32,62 V40" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>\n'
            f'  <path d="M32,62 V40" stroke="{stem}" stroke-width="2.5" stroke-linecap="round"/>\n'
            + ''.join(f'  <circle cx="{f(32 + 7 * dx)}" cy="{f(36 + 7 * dy)}" r="6" fill="{petal}" {INK}/>\n'
                      for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
            + f'  <circle cx="32" cy="36" r="4.5" fill="#ffffff" {INK}/>\n')


def cactus(c, d):
    return (f'  <path d="M27,62 V30 Q27,24 32,24 Q37,24 37,30 V62 Z" fill="{c}" {INK}/>\n'
            f'  <path d="M27,48 H20 Q17,48 17,44 V38" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>\n'
            f'  <path d="M27,48 H20 Q17,48 17,44 V38" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <path d="M32,30 V58" stroke="{d}" stroke-width="2" stroke-linecap="round"/>\n')


def crystal(c, d):
    return (f'  <polygon points="18,62 16,44 22,34 28,44 27,62" fill="{c}" {INK}/>\n'
            f'  <polygon points="28,62 27,36 35,20 43,36 42,62" fill="{c}" {INK}/>\n'
            f'  <path d="M35,24 V58" stroke="#ffffff" stroke-width="2" stroke-opacity="0.7" stroke-linecap="round"/>\n'
            f'  <polygon points="42,62 42,46 48,40 52,48 51,62" fill="{d}" {INK}/>\n')


def mushroom(stem, cap, spot):
    return (f'  <rect x="27" y="40" width="10" height="22" rx="4" fill="{stem}" {INK}/>\n'
            f'  <path d="M12,44 Q14,24 32,24 Q50,24 52,44 Z" fill="{cap}" {INK}/>\n'
            f'  <circle cx="25" cy="34" r="3" fill="{spot}"/>\n  <circle cx="39" cy="32" r="2.5" fill="{spot}"/>\n')


def torch(wood, acc):
    return (f'  <rect x="29" y="30" width="6" height="32" fill="{wood}" {INK}/>\n'
            f'  <rect x="24" y="26" width="16" height="8" rx="2" fill="#62657c" {INK}/>\n'
            f'  <path d="M32,4 Q42,14 38,22 Q36,27 32,27 Q28,27 26,22 Q22,14 32,4 Z" fill="#ffb13a" {INK}/>\n'
            f'  <path d="M32,12 Q37,18 35,22 Q33,25 32,25 Q30,25 29,22 Q27,18 32,12 Z" fill="#ffe27a"/>\n')


def barrel(wood, wood_d):
    return (f'  <rect x="16" y="30" width="32" height="32" rx="8" fill="{wood}" {INK}/>\n'
            f'  <path d="M17,38 H47 M17,54 H47" stroke="{wood_d}" stroke-width="3"/>\n')


def snowbush(c, d):
    return bush('#9dbcd8', '#7fa0c0', '#ffffff') + f'  <path d="M12,44 Q18,36 24,42 Q30,28 40,34 Q48,34 52,44 Q40,40 32,42 Q22,44 12,44 Z" fill="#ffffff" {INK}/>\n'


def gumdrop(c):
    return (f'  <path d="M14,62 Q14,34 32,34 Q50,34 50,62 Z" fill="{c}" {INK}/>\n'
            f'  <ellipse cx="25" cy="42" rx="4" ry="2.5" fill="#ffffff" fill-opacity="0.7"/>\n')


def looks(t, p):
    if t == 'forest':
        return [bush(p['top'], p['top_d'], p['top_l']), rock('#a9a3b5', '#7f7890', '#d8d3e0'), sign(p['wood'], p['wood_d'])]
    if t == 'desert':
        return [cactus(p['acc'], '#3f8f3f'), rock('#d49a5c', '#b07a40', '#f0c690'), sign(p['wood'], p['wood_d'])]
    if t == 'snow':
        return [snowbush(p['top'], p['top_d']), rock('#8aa6c8', '#6c89ad', '#ffffff'), sign(p['wood'], p['wood_d'])]
    if t == 'candy':
        return [gumdrop(p['acc']), gumdrop('#ffd84a'), flower('#5cb85c', p['top'])]
    if t == 'cave':
        return [crystal(p['acc'], '#4fb8c8'), mushroom('#e8e0f0', '#b48cff', '#f3eaff'), rock(p['block'], p['dirt_d'], p['block_l'])]
    if t == 'castle':
        return [torch(p['wood'], p['acc']), barrel(p['wood'], p['wood_d']), rock(p['block'], p['dirt_d'], p['block_l'])]
    return [mushroom('#f0e6d0', '#7fe3c4', '#e9fff6'), mushroom('#f0e6d0', p['acc'], '#fff5c8'), rock(p['block'], p['dirt_d'], p['block_l'])]


def main():
    for t, p in THEMES.items():
        for i, body in enumerate(looks(t, p)):
            write(f'tiles/{t}/deco_{i}.svg', svg(64, 64, body))


if __name__ == '__main__':
    main()

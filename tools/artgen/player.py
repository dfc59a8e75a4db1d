import math
from common import *

W, H = 64, 96
HEAD = (32, 30)
HR = 18
LEG = 17
ARM = 13
HIPS = ((28, 72), (36, 72))
SHOULDERS = ((24, 53), (40, 53))

SKINS = {
    'Bramo': dict(skin='#ffd2a6', shirt='#3aa0ff', shirt_d='#2a7fd0', pants='#4657a8', pants_d='#36448a',
                  shoe='#8a4b2a', hand='#ffd2a6'),
    'Santa': dict(skin='#ffd2a6', shirt='#e53935', shirt_d='#b82828', pants='#d13030', pants_d='#a82424',
                  shoe='#3d3644', hand='#f4f4f4'),
    'Robot': dict(skin='#c9d4de', shirt='#8fa3b8', shirt_d='#6f8398', pants='#71859b', pants_d='#5a6d82',
                  shoe='#4a5566', hand='#c9d4de'),
    'Policeman': dict(skin='#ffd2a6', shirt='#3158b0', shirt_d='#22428a', pants='#24305a', pants_d='#1b2446',
                      shoe='#3d3644', hand='#ffd2a6'),
    'Cowboy': dict(skin='#f3c392', shirt='#f2dfb4', shirt_d='#d4bd8c', pants='#4b78c2', pants_d='#3a5f9e',
                   shoe='#7a4422', hand='#f3c392'),
    'Pirate': dict(skin='#f3c392', shirt='#fbf6ee', shirt_d='#d9d0c4', pants='#5a3d2e', pants_d='#472f23',
                   shoe='#3d3644', hand='#f3c392'),
    'Senior': dict(skin='#ffd9b8', shirt='#8a6cc4', shirt_d='#6d51a6', pants='#c9b07e', pants_d='#a8915f',
                   shoe='#6b4a30', hand='#ffd9b8'),
}

# Poses: leg angles (back, front) and arm angles (back, front) in degrees from
# straight down, positive = towards the facing side; by = body drop in px
# (None = computed so the lower foot touches the canvas bottom).
POSES = {
    'idle_0': dict(legs=(-6, 6), arms=(-10, 12), by=None, lean=0, face='normal'),
    'idle_1': dict(legs=(-6, 6), arms=(-14, 16), by=1.5, lean=0, face='blink', squash=True),
    'run_0': dict(legs=(-32, 30), arms=(40, -45), by=None, lean=6, face='normal'),
    'run_1': dict(legs=(-8, 10), arms=(10, -12), by=-1.5, lean=6, face='normal', lift=(0, 6)),
    'run_2': dict(legs=(30, -32), arms=(-45, 40), by=None, lean=6, face='normal'),
    'run_3': dict(legs=(10, -8), arms=(-12, 10), by=-1.5, lean=6, face='normal', lift=(6, 0)),
    'jump_0': dict(legs=(-28, 40), arms=(160, 104), by=-6, lean=0, face='jump', tuck=(0, 5)),
    'fall_0': dict(legs=(-14, 18), arms=(-100, 100), by=-4, lean=0, face='fall'),
    'hurt_0': dict(legs=(-22, 24), arms=(-60, 70), by=-3, lean=-12, face='hurt'),
    'death_0': dict(legs=(-30, 30), arms=(-135, 128), by=-2, lean=0, face='dead'),
}


def end(p, a, l):
    r = math.radians(a)
    return p[0] + l * math.sin(r), p[1] + l * math.cos(r)


def shoe(x, y, a, col):
    # shoes point forward; they tilt with half the leg angle
    return (f'    <ellipse cx="{f(x + 3)}" cy="{f(y + 1)}" rx="7.5" ry="4.5" fill="{col}" stroke="{OUT}" '
            f'stroke-width="2.5" transform="rotate({f(-a * 0.4)} {f(x)} {f(y)})"/>\n'
            f'    <ellipse cx="{f(x + 4)}" cy="{f(y - 1)}" rx="3" ry="1.3" fill="#ffffff" fill-opacity="0.35" '
            f'transform="rotate({f(-a * 0.4)} {f(x)} {f(y)})"/>\n')


def leg(hip, a, col, shoecol, by, extra=0):
    h = (hip[0], hip[1] + by)
    e = end(h, a, LEG - extra)
    return limb(h[0], h[1], e[0], e[1], col, 11, 5) + shoe(e[0], e[1], a, shoecol)


def arm(sh, a, col, hand):
    e = end(sh, a, ARM)
    return (limb(sh[0], sh[1], e[0], e[1], col, 10, 4) +
            f'    <circle cx="{f(e[0])}" cy="{f(e[1])}" r="4.2" fill="{hand}" stroke="{OUT}" stroke-width="2.5"/>\n')


TORSO = 'x="18" y="46" width="28" height="30" rx="11"'
PANTS = 'M18,66 L46,66 L46,65 A11,11 0 0 1 35,76 L29,76 A11,11 0 0 1 18,65 Z'


def torso(s, name):
    o = f'    <rect {TORSO} fill="{s["shirt"]}"/>\n'
    o += f'    <path d="{PANTS}" fill="{s["pants"]}"/>\n'
    o += f'    <line x1="18" y1="66" x2="46" y2="66" stroke="{OUT}" stroke-width="2"/>\n'
    if name == 'Bramo':
        o += f'    <path d="M26,46 L32,53 L38,46 Z" fill="#ffffff" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        o += f'    <circle cx="32" cy="59" r="1.6" fill="{OUT}"/>\n'
    elif name == 'Santa':
        o += f'    <rect x="30" y="47" width="6" height="19" fill="#ffffff"/>\n'
        o += f'    <rect x="18" y="62" width="28" height="5" fill="{OUT}"/>\n'
        o += f'    <rect x="29" y="61" width="8" height="7" rx="1.5" fill="#ffcf3a" stroke="{OUT}" stroke-width="1.5"/>\n'
    elif name == 'Robot':
        o += f'    <rect x="24" y="51" width="16" height="11" rx="3" fill="#5a6d82" stroke="{OUT}" stroke-width="1.5"/>\n'
        o += '    <circle cx="28" cy="56.5" r="2" fill="#ff5a5a"/>\n'
        o += '    <circle cx="33" cy="56.5" r="2" fill="#ffd23a"/>\n'
        o += '    <circle cx="38" cy="56.5" r="2" fill="#5ef08a"/>\n'
        o += f'    <line x1="22" y1="70" x2="42" y2="70" stroke="#5a6d82" stroke-width="1.5"/>\n'
    elif name == 'Policeman':
        o += f'    <path d="M27,46 L32,52 L37,46 Z" fill="#9fc3ff" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        o += f'    <polygon points="{star_points(39, 56, 4.2, 1.9)}" fill="#ffcf3a" stroke="{OUT}" stroke-width="1.2" stroke-linejoin="round"/>\n'
        o += f'    <rect x="18" y="63" width="28" height="3" fill="{OUT}"/>\n'
    elif name == 'Cowboy':
        o += f'    <path d="M18.5,52 A11,11 0 0 1 26,46.6 L26,66 L18,66 Z" fill="#9a5a30"/>\n'
        o += f'    <path d="M45.5,52 A11,11 0 0 0 38,46.6 L38,66 L46,66 Z" fill="#9a5a30"/>\n'
        o += f'    <line x1="26" y1="47" x2="26" y2="66" stroke="{OUT}" stroke-width="1.5"/>\n'
        o += f'    <line x1="38" y1="47" x2="38" y2="66" stroke="{OUT}" stroke-width="1.5"/>\n'
        o += f'    <path d="M24,46 L32,56 L40,46 Z" fill="#e0453a" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        o += f'    <rect x="18" y="62" width="28" height="4" fill="#6b3d1e"/>\n'
        o += f'    <rect x="29" y="61" width="6" height="6" rx="1" fill="#ffcf3a" stroke="{OUT}" stroke-width="1.2"/>\n'
    elif name == 'Pirate':
        o += '    <rect x="18" y="53" width="28" height="4" fill="#e04848"/>\n'
        o += '    <rect x="18" y="59" width="28" height="4" fill="#e04848"/>\n'
        o += f'    <rect x="18" y="63" width="28" height="3.5" fill="#6b3d1e"/>\n'
        o += f'    <rect x="30" y="62" width="6" height="5.5" rx="1" fill="#ffcf3a" stroke="{OUT}" stroke-width="1.2"/>\n'
    elif name == 'Senior':
        o += f'    <path d="M27,46 L32,52 L37,46 Z" fill="#f4f0e6" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        o += f'    <line x1="32" y1="52" x2="32" y2="66" stroke="{OUT}" stroke-width="1.5"/>\n'
        for y in (56, 61):
            o += f'    <circle cx="35" cy="{y}" r="1.5" fill="#ffe08a" stroke="{OUT}" stroke-width="1"/>\n'
        o += f'    <rect x="36" y="55" width="7" height="6" rx="1.5" fill="#6d51a6" stroke="{OUT}" stroke-width="1.2"/>\n'
    o += f'    <rect {TORSO} fill="none" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return o


def eyes(face, ink=OUT, white='#ffffff'):
    o = ''
    pos = ((36, 28), (45, 28))
    if face in ('normal', 'jump', 'fall'):
        for x, y in pos:
            o += f'    <ellipse cx="{x}" cy="{y}" rx="3.6" ry="5" fill="{white}" stroke="{OUT}" stroke-width="1.5"/>\n'
            py = y - 1.5 if face == 'fall' else y + 0.5
            o += f'    <circle cx="{f(x + 1.3)}" cy="{f(py)}" r="2.3" fill="{ink}"/>\n'
            o += f'    <circle cx="{f(x + 2)}" cy="{f(py - 1)}" r="0.8" fill="#ffffff"/>\n'
    elif face == 'blink':
        for x, y in pos:
            o += f'    <path d="M{x - 3.5},{y + 1} Q{x},{y + 3.5} {x + 3.5},{y + 1}" fill="none" stroke="{ink}" stroke-width="2" stroke-linecap="round"/>\n'
    elif face == 'hurt':
        (x1, y1), (x2, y2) = pos
        o += f'    <path d="M{x1 - 3},{y1 - 3} L{x1 + 2.5},{y1} L{x1 - 3},{y1 + 3}" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>\n'
        o += f'    <path d="M{x2 + 3},{y2 - 3} L{x2 - 2.5},{y2} L{x2 + 3},{y2 + 3}" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>\n'
    elif face == 'dead':
        for x, y in pos:
            o += (f'    <path d="M{x - 3},{y - 3} L{x + 3},{y + 3} M{x + 3},{y - 3} L{x - 3},{y + 3}" '
                  f'fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>\n')
    return o


def mouth(face):
    if face in ('normal', 'blink'):
        return f'    <path d="M38,37.5 Q42,40.5 46,36.5" fill="none" stroke="{OUT}" stroke-width="2" stroke-linecap="round"/>\n'
    if face == 'jump':
        return f'    <path d="M37.5,36 Q42,43.5 46.5,35.5 Z" fill="#a8324a" stroke="{OUT}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    if face == 'fall':
        return f'    <ellipse cx="42" cy="38.5" rx="2" ry="2.4" fill="#a8324a" stroke="{OUT}" stroke-width="1.5"/>\n'
    if face == 'hurt':
        return f'    <path d="M37,39 Q39,36.5 41,39 Q43,41.5 45,39" fill="none" stroke="{OUT}" stroke-width="2" stroke-linecap="round"/>\n'
    return f'    <ellipse cx="42" cy="38.5" rx="3" ry="3.5" fill="#a8324a" stroke="{OUT}" stroke-width="1.8"/>\n'


def head(s, name, face):
    hx, hy = HEAD
    o = ''
    if name == 'Senior':  # hair puffs sit behind the head outline
        o += f'    <ellipse cx="17" cy="31" rx="6" ry="9" fill="#dcdce6" stroke="{OUT}" stroke-width="{OW}"/>\n'
    if name == 'Pirate':  # bandana knot tails fly behind
        o += f'    <path d="M16,24 L5,30 L8,34 Z M16,24 L7,38 L12,39 Z" fill="#c93a3a" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
    o += f'    <circle cx="{hx}" cy="{hy}" r="{HR}" fill="{s["skin"]}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    if name == 'Robot':
        o += f'    <path d="M18,24 A15,15 0 0 1 40,14" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>\n'
        o += f'    <circle cx="20" cy="31" r="3.5" fill="#8fa3b8" stroke="{OUT}" stroke-width="1.8"/>\n'
        o += f'    <rect x="29" y="21" width="20" height="14" rx="6" fill="#2e3850" stroke="{OUT}" stroke-width="2"/>\n'
        ink = '#5ff4ff'
        if face in ('normal', 'jump', 'fall'):
            for x in (35, 43.5):
                o += f'    <ellipse cx="{x}" cy="28" rx="2.6" ry="3.6" fill="{ink}"/>\n'
        else:
            o += eyes(face, ink)
        for x in (36, 39.5, 43):
            o += f'    <line x1="{x}" y1="39" x2="{x}" y2="43" stroke="#5a6d82" stroke-width="1.8" stroke-linecap="round"/>\n'
        # antenna
        o += f'    <line x1="30" y1="12" x2="28" y2="5" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round"/>\n'
        o += f'    <circle cx="28" cy="4.5" r="3.2" fill="#ff4a4a" stroke="{OUT}" stroke-width="1.8"/>\n'
        o += f'    <circle cx="27.2" cy="3.6" r="1" fill="#ffffff"/>\n'
        return o
    o += f'    <ellipse cx="43" cy="35" rx="3" ry="1.8" fill="#ff8fa0" fill-opacity="0.6"/>\n'
    if name == 'Santa':
        o += f'    <path d="M15,32 Q16,54 32,55 Q49,54 49,36 Q44,42 38,41 Q30,44 24,36 Z" fill="#ffffff" stroke="{OUT}" stroke-width="2.2" stroke-linejoin="round"/>\n'
    o += eyes(face)
    if name == 'Santa':
        o += f'    <path d="M35,37.5 Q41,34 47,37.5 Q41,40 35,37.5 Z" fill="#f4f4f4" stroke="{OUT}" stroke-width="1.5"/>\n'
    elif name == 'Senior':
        o += mouth(face)
        o += f'    <path d="M36,36 Q42,33 48,36.5 Q42,38.5 36,36 Z" fill="#e6e6ee" stroke="{OUT}" stroke-width="1.5"/>\n'
    else:
        o += mouth(face)
    o += f'    <circle cx="49.5" cy="32" r="3" fill="{s["skin"]}" stroke="{OUT}" stroke-width="2"/>\n'
    if name == 'Bramo':
        o += f'    <path d="M15,27 A17,17 0 0 1 49,25 Z" fill="#4cc152" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
        o += f'    <path d="M44,25 Q58,23 61,28.5 Q52,30 44,28 Z" fill="#2f9a3c" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        o += f'    <path d="M20,17 A13,13 0 0 1 32,13" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2.5" stroke-linecap="round"/>\n'
        o += f'    <circle cx="32" cy="11" r="2.5" fill="#2f9a3c" stroke="{OUT}" stroke-width="1.8"/>\n'
        o += f'    <path d="M14.5,27 Q13,34 17,37 Q18,31 21,28 Z" fill="#7a4a28" stroke="{OUT}" stroke-width="1.5"/>\n'
    elif name == 'Santa':
        o += f'    <path d="M15,22 Q18,6 34,9 Q42,10 48,22 Z" fill="#e53935" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
        o += f'    <path d="M22,12 Q12,8 7,16 Q12,14 18,17 Z" fill="#e53935" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        o += f'    <circle cx="7" cy="17" r="4.5" fill="#ffffff" stroke="{OUT}" stroke-width="2.2"/>\n'
        o += f'    <rect x="12" y="19" width="39" height="8" rx="4" fill="#ffffff" stroke="{OUT}" stroke-width="2.5"/>\n'
    elif name == 'Policeman':
        o += f'    <path d="M13,22 L12,13 Q32,3 52,13 L51,22 Z" fill="#24305a" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
        o += f'    <rect x="13" y="19" width="38" height="5" fill="#111a33"/>\n'
        o += f'    <path d="M13,22 L51,22" stroke="{OUT}" stroke-width="2"/>\n'
        o += f'    <path d="M42,23 Q56,22 60,27.5 Q50,29 41,26 Z" fill="#111a33" stroke="{OUT}" stroke-width="2.2" stroke-linejoin="round"/>\n'
        o += f'    <polygon points="{star_points(36, 14, 4.5, 2.2)}" fill="#ffcf3a" stroke="{OUT}" stroke-width="1.2" stroke-linejoin="round"/>\n'
    elif name == 'Cowboy':
        o += f'    <path d="M19,20 Q17,6 26,7 Q32,10 38,7 Q47,6 45,20 Z" fill="#b0703a" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
        o += f'    <rect x="19" y="15" width="26" height="4" fill="#6b3d1e"/>\n'
        o += f'    <path d="M4,19 Q8,24 32,23 Q56,24 60,18 Q58,16 52,19 Q32,22 12,19 Q6,17 4,19 Z" fill="#c17f44" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    elif name == 'Pirate':
        o += f'    <path d="M14.5,27 A17.5,17.5 0 0 1 49.5,27 Q32,21 14.5,27 Z" fill="#e04848" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
        for cx, cy in ((24, 17), (33, 14), (41, 18), (28, 21)):
            o += f'    <circle cx="{cx}" cy="{cy}" r="1.6" fill="#ffffff"/>\n'
        o += f'    <circle cx="16" cy="25" r="3.5" fill="#c93a3a" stroke="{OUT}" stroke-width="2"/>\n'
        # the patch covers the front eye; its strap runs over the head
        o += f'    <line x1="22" y1="18" x2="49" y2="26" stroke="{OUT}" stroke-width="2"/>\n'
        o += f'    <ellipse cx="45" cy="29" rx="4.8" ry="5" fill="{OUT}"/>\n'
    elif name == 'Senior':
        o += f'    <path d="M16.5,21 Q10,30 17,43 Q20,44 22,40 Q19,37 21,33 Q18,30 20,26 Q17,25 16.5,21 Z" fill="#dcdce6" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
        o += f'    <path d="M32,21.5 Q36,19 40,21 M41,21 Q45,19 49,21.5" fill="none" stroke="#dcdce6" stroke-width="2.5" stroke-linecap="round"/>\n'
        o += f'    <path d="M18,22 A15,15 0 0 1 28,14" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>\n'
        for x in (36, 45):
            o += f'    <circle cx="{x}" cy="28" r="5.6" fill="#bfe6ff" fill-opacity="0.25" stroke="{OUT}" stroke-width="1.8"/>\n'
        o += f'    <line x1="39.8" y1="27" x2="41.2" y2="27" stroke="{OUT}" stroke-width="1.8"/>\n'
        o += f'    <line x1="30.4" y1="27" x2="22" y2="26" stroke="{OUT}" stroke-width="1.8"/>\n'
    return o


def frame(name, pose):
    s = SKINS[name]
    p = POSES[pose]
    bl, fl = p['legs']
    ba, fa = p['arms']
    by = p['by']
    lift = p.get('lift', (0, 0))
    tuck = p.get('tuck', (0, 0))
    if by is None:  # keep the lower foot on the canvas bottom
        by = LEG - LEG * math.cos(math.radians(max(abs(bl), abs(fl))))
    lean = p['lean']
    up = f'translate(0 {f(by)}) rotate({lean} 32 72)'
    if p.get('squash'):
        up = f'translate(0 {f(by)}) rotate({lean} 32 72) translate(32 72) scale(1.03 0.98) translate(-32 -72)'
    o = f'  <g transform="{up}">\n' + arm(SHOULDERS[0], ba, s['shirt_d'], s['hand']) + '  </g>\n'
    o += '  <g>\n'
    o += leg(HIPS[0], bl, s['pants_d'], s['shoe'], by + 0, lift[0] + tuck[0])
    o += leg(HIPS[1], fl, s['pants'], s['shoe'], by + 0, lift[1] + tuck[1])
    o += '  </g>\n'
    o += f'  <g transform="{up}">\n' + torso(s, name) + head(s, name, p['face'])
    o += arm(SHOULDERS[1], fa, s['shirt'], s['hand']) + '  </g>\n'
    return svg(W, H, o)


def build():
    for name in SKINS:
        for pose in POSES:
            write(f'player/{name}/{pose}.svg', frame(name, pose))


if __name__ == '__main__':
    build()

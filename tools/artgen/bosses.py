"""The five bosses, their dragon fire, the arena gate and the arena pineapple.

Bosses face left like every enemy; the feet stand on the canvas's bottom
edge (the flying dragon, which never lands while alive, is centred). Run
frames share one body and move only the legs, so the blink and fade of the
game tint a steady silhouette.

    python3 tools/artgen/bosses.py
"""
import math

from common import OUT, OW, svg, write, limb, rg, f

DANGER = '#e8523e'
DANGER_DARK = '#7a2e2a'
GOLD = '#ffd23a'


def eye(cx, cy, r=7, angry=True, dead=False):
    if dead:
        d = r * 0.8
        return (f'    <path d="M{f(cx-d)},{f(cy-d)} L{f(cx+d)},{f(cy+d)} M{f(cx+d)},{f(cy-d)} L{f(cx-d)},{f(cy+d)}" '
                f'stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>\n')
    s = (f'    <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r*1.1)}" fill="#ffffff" stroke="{OUT}" stroke-width="2"/>\n'
         f'    <circle cx="{f(cx-r*0.3)}" cy="{f(cy+r*0.15)}" r="{f(r*0.5)}" fill="{OUT}"/>\n')
    if angry:
        s += (f'    <path d="M{f(cx-r*1.3)},{f(cy-r*1.4)} L{f(cx+r*1.2)},{f(cy-r*0.7)}" stroke="{OUT}" '
              f'stroke-width="4" stroke-linecap="round"/>\n')
    return s


def highlight(path):
    return f'    <path d="{path}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>\n'


def legs(phase, xs, hip_y, foot_y, col, spread=10):
    """Four stubby legs; phase 0..2 swings the pairs against each other."""
    swing = [-1, 0, 1][phase] * spread
    s = ''
    for i, x in enumerate(xs):
        dx = swing if i % 2 == 0 else -swing
        s += limb(x, hip_y, x + dx, foot_y - 6, col, 22, 16)
        s += f'    <ellipse cx="{f(x + dx - 3)}" cy="{f(foot_y - 5)}" rx="12" ry="6" fill="{col}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return s


def dragon(body, belly, dark, spikes, phase=0, pose='run', wings=False, w=224, h=256):
    """A squat dragon facing left: big head low at the front (the mouth),
    a round body, a ridge of spikes along the back, a curled tail."""
    s = ''
    dead = pose == 'die'
    # Tail behind everything.
    s += (f'  <path d="M170,{h-70} Q222,{h-90} 214,{h-150} Q206,{h-176} 196,{h-160} Q204,{h-120} 160,{h-100} Z" '
          f'fill="{body}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
    s += f'  <polygon points="208,{h-168} 222,{h-190} 200,{h-178}" fill="{spikes}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    if wings:
        flap = [0, 18, 34][phase] if not dead else 40
        s += (f'  <path d="M120,{h-150} Q150,{h-228+flap} 206,{h-236+flap} Q184,{h-200+flap} 196,{h-178+flap*0.5} '
              f'Q168,{h-176} 150,{h-150} Z" fill="{dark}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
    back_legs = [140, 176]
    front_legs = [70, 104]
    if not wings:
        s += legs(phase if pose == 'run' else 1, back_legs + front_legs, h - 70, h, dark)
    # Back ridge (the red dragon's weak spot is drawn as its brightest part).
    ridge = ''
    for i, x in enumerate(range(82, 178, 19)):
        top = h - 196 - (8 if i in (1, 2, 3) else 0)
        ridge += f'{x-9},{h-168} {x},{top} {x+9},{h-168} '
    s += f'  <polygon points="{ridge.strip()}" fill="{spikes}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    # Body.
    s += f'  <ellipse cx="128" cy="{h-112}" rx="62" ry="{58}" fill="{body}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <ellipse cx="118" cy="{h-92}" rx="40" ry="30" fill="{belly}"/>\n'
    for k in range(3):
        y = h - 110 + k * 14
        s += f'  <path d="M{90+k*2},{y} Q118,{y+6} {146-k*2},{y}" fill="none" stroke="{dark}" stroke-width="2.5" stroke-linecap="round"/>\n'
    s += highlight(f'M84,{h-138} A56,50 0 0 1 128,{h-166}')
    # Head, low at the front, jaw open towards the left.
    hy = h - 118 if pose != 'die' else h - 80
    jaw = 14 if pose in ('idle', 'run') else 4
    s += f'  <g transform="translate(0 {hy - (h - 118)})">\n'
    s += (f'    <path d="M58,{h-150} Q16,{h-150} 10,{h-124} L12,{h-112} Q40,{h-110} 62,{h-112} Z" '
          f'fill="{body}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
    s += (f'    <path d="M62,{h-108} Q36,{h-108+jaw} 14,{h-104+jaw} Q18,{h-86} 60,{h-88} Z" '
          f'fill="{belly}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
    s += f'    <polygon points="22,{h-112} 27,{h-104} 32,{h-112} 38,{h-104} 43,{h-112}" fill="#ffffff" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
    s += f'    <circle cx="64" cy="{h-134}" r="30" fill="{body}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'    <path d="M70,{h-160} L84,{h-190} L88,{h-156} Z M52,{h-162} L56,{h-194} L66,{h-160} Z" fill="{GOLD}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    s += f'    <ellipse cx="18" cy="{h-140}" rx="3" ry="2.5" fill="{OUT}"/>\n'
    s += eye(56, h - 140, 8, dead=dead)
    s += highlight(f'M44,{h-152} A24,24 0 0 1 66,{h-162}')
    s += '  </g>\n'
    if wings:
        flap = [0, 18, 34][phase] if not dead else 40
        s += (f'  <path d="M110,{h-146} Q120,{h-214+flap} 170,{h-222+flap} Q150,{h-196+flap} 160,{h-176+flap*0.5} '
              f'Q140,{h-170} 126,{h-142} Z" fill="{body}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n')
        # Tucked claws under the belly.
        s += limb(96, h - 60, 90, h - 34, dark, 18, 12)
        s += limb(150, h - 62, 156, h - 36, dark, 18, 12)
    return svg(w, h, s)


def flying(phase=0, pose='run'):
    """The flying dragon: the dragon's body with wings, shrunk onto a
    shorter canvas, claws tucked in."""
    inner = dragon(*FLYING[:3], FLYING[3], phase=phase, pose=pose, wings=True)
    body = inner.split('\n', 1)[1].rsplit('</svg>', 1)[0]
    return svg(224, 166, f'  <g transform="translate(30 -16) scale(0.72)">\n{body}  </g>\n')


def gorilla(phase=0, pose='run', w=224, h=230):
    fur, face, dark = '#5b4a6e', '#c9a98a', '#3f3350'
    s = ''
    sw = [-1, 0, 1][phase] * 8 if pose == 'run' else 0
    # Legs.
    s += limb(132, h - 60, 124 + sw, h - 14, fur, 34, 27)
    s += limb(168, h - 60, 176 - sw, h - 14, fur, 34, 27)
    s += f'  <ellipse cx="{f(118+sw)}" cy="{h-9}" rx="16" ry="8" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <ellipse cx="{f(172-sw)}" cy="{h-9}" rx="16" ry="8" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    # Body, hunched forward.
    s += f'  <ellipse cx="140" cy="{h-108}" rx="66" ry="64" fill="{fur}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <ellipse cx="126" cy="{h-94}" rx="38" ry="36" fill="{face}"/>\n'
    s += highlight(f'M96,{h-150} A60,60 0 0 1 150,{h-170}')
    # Long arms to the ground (or up when jumping).
    if pose == 'jump':
        s += limb(96, h - 140, 56, h - 200, fur, 30, 23)
        s += limb(180, h - 140, 212, h - 196, fur, 30, 23)
        s += f'  <circle cx="54" cy="{h-204}" r="15" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
        s += f'  <circle cx="212" cy="{h-200}" r="15" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    else:
        s += limb(92, h - 140, 50 - sw, h - 20, fur, 30, 23)
        s += f'  <ellipse cx="{f(46-sw)}" cy="{h-12}" rx="18" ry="10" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    # Head, low at the front.
    hy = 0 if pose != 'die' else 40
    s += f'  <g transform="translate(0 {hy})">\n'
    s += f'    <circle cx="82" cy="{h-170}" r="40" fill="{fur}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'    <ellipse cx="72" cy="{h-160}" rx="28" ry="24" fill="{face}" stroke="{OUT}" stroke-width="2.5"/>\n'
    s += f'    <path d="M50,{h-186} Q74,{h-196} 98,{h-184}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>\n'
    s += eye(62, h - 174, 6, dead=pose == 'die')
    s += eye(84, h - 174, 6, dead=pose == 'die')
    s += f'    <ellipse cx="70" cy="{h-158}" rx="8" ry="5" fill="{dark}"/>\n'
    mouth = 'M56,{0} Q70,{1} 86,{0}'.format(h - 144, h - 136 if pose != 'die' else h - 150)
    s += f'    <path d="{mouth}" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>\n'
    s += f'    <polygon points="60,{h-146} 64,{h-139} 68,{h-146}" fill="#ffffff" stroke="{OUT}" stroke-width="1.2"/>\n'
    # A red crest: it hurts.
    s += f'    <path d="M64,{h-206} L74,{h-226} L82,{h-208} L92,{h-224} L98,{h-204} Z" fill="{DANGER}" stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    s += '  </g>\n'
    if pose != 'jump':
        s += limb(186, h - 140, 200 + sw, h - 20, fur, 30, 23)
        s += f'  <ellipse cx="{f(204+sw)}" cy="{h-12}" rx="18" ry="10" fill="{dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    return svg(w, h, s)


def golem(phase=0, pose='run', w=192, h=230):
    rock, rock_dark, moss = '#9296ab', '#62657c', '#7fbf6a'
    s = ''
    sw = [-1, 0, 1][phase] * 7 if pose == 'run' else 0
    s += f'  <rect x="{f(50+sw)}" y="{h-50}" width="36" height="48" rx="8" fill="{rock_dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <rect x="{f(110-sw)}" y="{h-50}" width="36" height="48" rx="8" fill="{rock_dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    # Blocky torso.
    s += f'  <path d="M28,{h-180} L168,{h-186} L180,{h-60} L16,{h-56} Z" fill="{rock}" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>\n'
    s += f'  <path d="M40,{h-120} L70,{h-132} M130,{h-150} L160,{h-140} M60,{h-170} L80,{h-160}" stroke="{rock_dark}" stroke-width="3" stroke-linecap="round"/>\n'
    s += f'  <path d="M28,{h-180} L100,{h-184} L90,{h-172} L40,{h-170} Z" fill="{moss}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
    # The glowing band low on the belly: where pineapples hurt it.
    glow = 'url(#core)'
    s += f'  <ellipse cx="96" cy="{h-60}" rx="104" ry="30" fill="{glow}"/>\n'
    s += f'  <rect x="8" y="{h-82}" width="176" height="42" rx="14" fill="{DANGER}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <rect x="22" y="{h-74}" width="148" height="10" rx="5" fill="#ffb13a"/>\n'
    # Arms.
    ay = 0 if pose != 'idle' else -16
    s += f'  <rect x="0" y="{h-160+ay}" width="34" height="84" rx="12" fill="{rock_dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    s += f'  <rect x="160" y="{h-160+ay}" width="32" height="84" rx="12" fill="{rock_dark}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    # Head block sunk in the shoulders, facing left.
    hy = 0 if pose != 'die' else 30
    s += f'  <g transform="translate(0 {hy})">\n'
    s += f'    <rect x="36" y="{h-224}" width="84" height="56" rx="10" fill="{rock}" stroke="{OUT}" stroke-width="{OW}"/>\n'
    if pose == 'die':
        s += eye(58, h - 200, 7, dead=True) + eye(90, h - 200, 7, dead=True)
    else:
        s += f'    <rect x="46" y="{h-206}" width="22" height="10" rx="4" fill="#ffd23a" stroke="{OUT}" stroke-width="2"/>\n'
        s += f'    <rect x="80" y="{h-206}" width="22" height="10" rx="4" fill="#ffd23a" stroke="{OUT}" stroke-width="2"/>\n'
        s += f'    <path d="M42,{h-214} L70,{h-206} M108,{h-214} L80,{h-206}" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'    <path d="M56,{h-180} L100,{h-180}" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>\n'
    s += highlight(f'M44,{h-214} L80,{h-218}')
    s += '  </g>\n'
    defs = rg('core', 96, h - 60, 104, [(0, '#ffb13a', 0.7), (1, '#ffb13a', 0)])
    return svg(w, h, s, defs)


def nails(w=102, h=38):
    s = ''
    n = 5
    for i in range(n):
        x0 = 4 + i * (w - 8) / n
        x1 = x0 + (w - 8) / n
        s += (f'  <polygon points="{f(x0)},{h-6} {f((x0+x1)/2)},3 {f(x1)},{h-6}" fill="{DANGER}" stroke="{OUT}" '
              f'stroke-width="2.5" stroke-linejoin="round"/>\n')
        s += f'  <path d="M{f((x0+x1)/2-3)},{h-12} L{f((x0+x1)/2-1)},10" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2" stroke-linecap="round"/>\n'
    s += f'  <rect x="2" y="{h-9}" width="{w-4}" height="8" rx="4" fill="{DANGER_DARK}" stroke="{OUT}" stroke-width="2.5"/>\n'
    return svg(w, h, s)


def fireball(frame, w=56, h=40):
    flick = [0, 4][frame]
    s = (f'  <path d="M50,20 Q40,{2+flick} 22,6 Q4,8 4,20 Q4,32 22,34 Q40,{38-flick} 50,20 Z" fill="url(#fire)" '
         f'stroke="{OUT}" stroke-width="2.5" stroke-linejoin="round"/>\n'
         f'  <ellipse cx="18" cy="20" rx="9" ry="7" fill="#fff3a0"/>\n'
         f'  <path d="M40,12 L54,{8+flick} M40,28 L54,{32-flick}" stroke="#ff8a3a" stroke-width="3" stroke-linecap="round"/>\n')
    defs = rg('fire', 18, 20, 34, [(0, '#ffe066'), (0.5, '#ff8a3a'), (1, DANGER)])
    return svg(w, h, s, defs)


def puff(frame, w=64, h=64):
    r = [14, 22, 28][frame]
    op = [1, 0.8, 0.4][frame]
    s = ''
    for k in range(7):
        a = math.radians(k * 360 / 7 + frame * 12)
        cx, cy = 32 + math.cos(a) * r * 0.7, 32 + math.sin(a) * r * 0.7
        s += f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r*0.45)}" fill="#ffb13a" fill-opacity="{op}" stroke="{OUT}" stroke-opacity="{op}" stroke-width="2"/>\n'
    s += f'  <circle cx="32" cy="32" r="{f(r*0.5)}" fill="#fff3a0" fill-opacity="{op}"/>\n'
    return svg(w, h, s)


def gate(w=64, h=512):
    s = f'  <rect x="4" y="0" width="56" height="{h}" rx="6" fill="#62657c" stroke="{OUT}" stroke-width="{OW}"/>\n'
    for x in (16, 32, 48):
        s += f'  <rect x="{x-4}" y="4" width="8" height="{h-20}" rx="3" fill="#9a6a44" stroke="{OUT}" stroke-width="2"/>\n'
    for y in range(40, h - 20, 72):
        s += f'  <rect x="6" y="{y}" width="52" height="10" rx="3" fill="#7d8099" stroke="{OUT}" stroke-width="2"/>\n'
    for x in (16, 32, 48):
        s += f'  <polygon points="{x-6},{h-16} {x},{h-2} {x+6},{h-16}" fill="#c2c5d4" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
    s += f'  <path d="M10,8 L10,{h-30}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>\n'
    return svg(w, h, s)


def boss_pineapple(w=48, h=48):
    s = (f'  <circle cx="24" cy="26" r="22" fill="url(#halo)"/>\n'
         f'  <path d="M24,14 L16,2 L22,8 L24,0 L26,8 L32,2 Z" fill="#5cc85a" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
         f'  <ellipse cx="24" cy="29" rx="12" ry="15" fill="{GOLD}" stroke="{OUT}" stroke-width="{OW}"/>\n'
         f'  <path d="M15,22 L33,38 M15,32 L27,43 M20,16 L33,28 M33,22 L15,38 M33,32 L21,43 M28,16 L15,28" '
         f'stroke="#d9801e" stroke-width="1.8" stroke-linecap="round"/>\n'
         f'  <path d="M16,24 A12,14 0 0 1 22,16" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2.5" stroke-linecap="round"/>\n')
    defs = rg('halo', 24, 26, 24, [(0, '#fff3a0', 0.9), (1, '#fff3a0', 0)])
    return svg(w, h, s, defs)


RED = ('#e8523e', '#ffb08a', '#a93a30', GOLD)
BLUE = ('#4f86d8', '#bfe0ff', '#2f5aa0', DANGER)
FLYING = ('#8a5cc8', '#f0c8ff', '#5a3a8c', DANGER)


def main():
    for name, pal in (('red_dragon', RED), ('blue_dragon', BLUE)):
        spikes = pal[3]
        # The blue dragon's back shows only a low ridge; its nails are a part of their own.
        for p in range(3):
            write(f'bosses/{name}_run_{p}.svg', dragon(*pal[:3], spikes, phase=p))
        write(f'bosses/{name}_die_0.svg', dragon(*pal[:3], spikes, phase=1, pose='die'))
    write('bosses/red_dragon_idle_0.svg', dragon(*RED[:3], RED[3], phase=1, pose='idle'))
    for p in range(3):
        write(f'bosses/flying_dragon_fly_{p}.svg', flying(p))
    write('bosses/flying_dragon_die_0.svg', flying(1, 'die'))
    for p in range(3):
        write(f'bosses/gorilla_run_{p}.svg', gorilla(p))
        write(f'bosses/golem_run_{p}.svg', golem(p))
    write('bosses/gorilla_jump_0.svg', gorilla(1, 'jump'))
    write('bosses/gorilla_die_0.svg', gorilla(1, 'die'))
    write('bosses/golem_idle_0.svg', golem(1, 'idle'))
    write('bosses/golem_die_0.svg', golem(1, 'die'))
    write('bosses/blue_dragon_nails.svg', nails())
    write('bosses/gate.svg', gate())
    write('bosses/boss_pineapple.svg', boss_pineapple())
    for i in range(2):
        write(f'projectiles/fireball_{i}.svg', fireball(i))
    for i in range(3):
        write(f'projectiles/fireball_puff_{i}.svg', puff(i))


if __name__ == '__main__':
    main()

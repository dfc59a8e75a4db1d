"""Composes test scenes out of the real sprite files (inlined with translate)
so tiling seams and scale can be checked through nanosvg."""
import re, os, sys
ROOT = '/work/main/levels/assets/sprites'


def inner(rel, prefix):
    s = open(os.path.join(ROOT, rel)).read()
    m = re.search(r'viewBox="([^"]+)"', s)
    vb = [float(v) for v in m.group(1).split()]
    d = re.search(r'<defs>(.*)</defs>', s, re.S)
    defs = d.group(1) if d else ''
    body = re.sub(r'<defs>.*</defs>', '', s, flags=re.S)
    body = re.sub(r'^.*?<svg[^>]*>', '', body, flags=re.S).replace('</svg>', '')
    # keep gradient ids unique per inlined file
    defs = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m[1]}"', defs)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m[1]})', body)
    return defs, body, vb


def scene(theme, out):
    W, H = 1280, 720
    defs_all, body = '', ''
    n = [0]

    def place(rel, x, y, w=None, h=None):
        n[0] += 1
        d, b, vb = inner(rel, f'p{n[0]}_')
        nonlocal defs_all, body
        defs_all += d
        sx = (w / vb[2]) if w else 1
        sy = (h / vb[3]) if h else sx
        body += f'<g transform="translate({x} {y}) scale({sx} {sy})">{b}</g>\n'

    place(f'backgrounds/{theme}.svg', 0, 0)
    T = 64
    gy = 9 * T  # ground row at y = 576
    for i in range(20):
        if 8 <= i <= 10:
            continue
        place(f'tiles/{theme}/ground_top.svg', i * T, gy)
        place(f'tiles/{theme}/ground_fill.svg', i * T, gy + T)
        place(f'tiles/{theme}/ground_fill.svg', i * T, gy + 2 * T)
    for i in range(8, 11):
        place(f'tiles/{theme}/bridge.svg', i * T, gy)
    for i in range(3):
        place(f'tiles/{theme}/block.svg', (13 + i) * T, gy - T)
    place(f'tiles/{theme}/block.svg', 14 * T, gy - 2 * T)
    for i in range(4):
        place(f'tiles/{theme}/platform.svg', (3 + i) * T, gy - 3 * T)
    place(f'tiles/{theme}/platform.svg', 17 * T, gy - 4 * T)
    skins = ['Bramo', 'Santa', 'Robot', 'Policeman', 'Cowboy', 'Pirate', 'Senior']
    for k, s in enumerate(skins[:3]):
        place(f'player/{s}/run_{k}.svg', (1 + k * 1.2) * T, gy - 96)
    place('player/Bramo/idle_0.svg', 4 * T, gy - 3 * T - 96)
    extra = [('enemies/walker_0.svg', 6 * T, gy - 64), ('enemies/hedgehog_0.svg', 11 * T, gy - 45),
             ('pickups/gem.svg', 9 * T + 13, gy - 120), ('pickups/gem_brick.svg', 9 * T, gy - 4 * T),
             ('pickups/chest_closed.svg', 16 * T, gy - 51), ('world/checkpoint_flag.svg', 12 * T, gy - 128),
             ('world/cloud_0.svg', 2 * T, 60), ('world/cloud_2.svg', 12 * T, 100),
             ('world/finish.svg', 19 * T, gy - 512), ('player/bubble.svg', 7 * T - 16, gy - 3 * T - 112),
             ('player/Pirate/jump_0.svg', 7 * T, gy - 3 * T - 96 - 16), ('pickups/pineapple.svg', 8 * T + 20, gy - 3 * T - 60),
             ('enemies/walker_2.svg', 17 * T, gy - 4 * T - 64)]
    for rel, x, y in extra:
        if os.path.exists(os.path.join(ROOT, rel)):
            place(rel, x, y)
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
         f'<defs>{defs_all}</defs>\n{body}</svg>\n')
    os.makedirs(os.path.dirname(out), exist_ok=True)
    open(out, 'w').write(s)


if __name__ == '__main__':
    os.system('rm -rf /tmp/preview')
    for t in sys.argv[1:]:
        scene(t, f'/tmp/preview/{t}/scene.svg')


def hud(theme, out, panel=False):
    W, H = 1280, 720
    defs_all, body = '', ''
    n = [0]

    def place(rel, x, y, w=None, h=None):
        n[0] += 1
        d, b, vb = inner(rel, f'p{n[0]}_')
        nonlocal defs_all, body
        defs_all += d
        sx = (w / vb[2]) if w else 1
        sy = (h / vb[3]) if h else sx
        body += f'<g transform="translate({x} {y}) scale({sx} {sy})">{b}</g>\n'
    scene(theme, '/tmp/_scene.svg')
    s = open('/tmp/_scene.svg').read()
    defs_all += re.search(r'<defs>(.*)</defs>', s, re.S).group(1)
    body += re.sub(r'^.*?</defs>', '', s, flags=re.S).replace('</svg>', '')
    for i in range(3):
        place('ui/heart.svg', 20 + i * 52, 16)
    place('ui/gem_icon.svg', 20, 72)
    place('ui/icon_pineapple.svg', 14, 120, 56, 56)
    place('ui/bar_frame.svg', 490, 16)
    body += '<g transform="translate(490 16)"><rect x="7" y="7" width="150" height="22" rx="11" fill="#ffd23a"/></g>'
    place('ui/button_pause.svg', 1180, 14)
    for i, ic in enumerate(('life', 'pineapple', 'shield', 'checkpoint')):
        x = 1070 - i * 104
        place('ui/boost_button.svg', x, 12)
        place(f'ui/icon_{ic}.svg', x + 16, 28)
        if i == 3:
            place('ui/boost_empty.svg', x + 66, 8)
    place('ui/button_left.svg', 30, 570)
    place('ui/button_right.svg', 180, 570)
    place('ui/button_shoot.svg', 960, 570)
    place('ui/button_jump.svg', 1120, 560)
    place('ui/button_toggle.svg', 608, 640)
    if panel:
        body += '<rect x="0" y="0" width="1280" height="720" fill="#000000" fill-opacity="0.45"/>'
        place('ui/panel.svg', 340, 150)
        for i, st in enumerate(('full', 'full', 'empty')):
            place(f'ui/star_{st}.svg', 500 + i * 100, 190, 96, 96)
        place('ui/button_green.svg', 660, 450)
        place('ui/icon_next.svg', 738, 458)
        place('ui/button_red.svg', 400, 450)
        place('ui/icon_home.svg', 478, 458)
        place('ui/toast.svg', 400, 330)
        place('ui/level_button.svg', 40, 220)
        place('ui/lock.svg', 68, 248)
        place('ui/theme_forest.svg', 960, 200)
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
         f'<defs>{defs_all}</defs>\n{body}</svg>\n')
    os.makedirs(os.path.dirname(out), exist_ok=True)
    open(out, 'w').write(s)

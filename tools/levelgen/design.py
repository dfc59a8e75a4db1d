#!/usr/bin/env python3
"""The first levels as code: writes levels/sketches/LevelN.txt, which
ascii2tmj.py turns into levels/LevelN.tmj.

Levels are built left to right from segments on a grid (x from -10, y from
8 down to -8; the base ground's top at y = -4). The jump figures behind the
sizes (held running jump clears 8, a tap 4.5; a running held jump climbs 4,
a standing one 3) are in levels/README.md.
Usage: design.py [N...]   (default: every level)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SKETCHES = os.path.join(HERE, "..", "..", "levels", "sketches")


class Level:
    def __init__(self, width, theme="forest"):
        self.w, self.h, self.theme = width + 10, 16, theme
        self.g = [[" "] * self.w for _ in range(self.h)]
        self.hidden = []  # sketch rectangles (c0, r0, c1, r1) of hidden layers
        self.ground(-10, -9, 8)  # the left wall

    def _set(self, x, y_top, ch):
        c, r = x + 10, 8 - y_top
        if 0 <= c < self.w and 0 <= r < self.h:
            self.g[r][c] = ch

    def ground(self, x0, x1, top, ch="#"):
        for x in range(x0, x1):
            for yt in range(top, -8, -1):
                self._set(x, yt, ch)
        return x1

    def row(self, x0, x1, top, ch):
        for x in range(x0, x1):
            self._set(x, top, ch)

    def put(self, x, top, ch):
        self._set(x, top, ch)

    def hide(self, x0, x1, top, bottom):
        """A hidden layer over the cells x0..x1-1 whose tops run from `top` down to `bottom`."""
        self.hidden.append((x0 + 10, 8 - top, x1 - 1 + 10, 8 - bottom))

    def gems(self, x0, x1, top, step=1):
        for x in range(x0, x1, step):
            self._set(x, top, "g")

    def write(self, n):
        path = os.path.join(SKETCHES, f"Level{n}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"theme: {self.theme}\noriginX: -10\noriginY: 8\n")
            if self.hidden:
                f.write("hidden: " + "; ".join(",".join(str(v) for v in h) for h in self.hidden) + "\n")
            f.write("---\n")
            for r in self.g:
                f.write("".join(r).rstrip() + "\n")


def level2():
    # Held jumps: ledges of 2 to 3, gaps of 4 to 5, walkers on flat stretches.
    L = Level(270)
    x = L.ground(-9, 10, -4)
    L.put(-4, -3, "S")
    L.gems(2, 9, -2, 2)
    x = L.ground(x + 4, 26, -4)            # gap 4
    L.put(20, -3, "w")
    x = L.ground(x, 34, -2)                 # ledge 2
    x = L.ground(x, 42, -1)
    L.gems(35, 42, 1, 2)
    x = L.ground(x + 5, 60, -1)             # gap 5 at height
    L.put(50, 0, "L")                       # a life before the bridge and the walkers
    L.put(55, 0, "c")
    L.row(62, 68, -3, "=")                  # a low bridge
    x = L.ground(60, 62, -4)
    x = L.ground(68, 90, -4)
    L.row(74, 78, 0, "k")                   # breaking blocks at the floor + 3
    L.put(76, 0, "l")                       # one holds a life
    L.gems(74, 78, 1)
    L.put(84, -3, "w")
    x = L.ground(x, 96, -1)                 # ledge 3
    x = L.ground(x + 4, 112, -1)            # gap 4
    L.put(102, 0, "a")                      # a pineapple for the hedgehog
    L.put(108, 0, "h")
    x = L.ground(x, 130, -4)
    L.put(120, -3, "c")
    L.hide(117, 124, -1, -3)                # a mound the player walks through: the chest inside
    L.gems(114, 128, -2, 2)
    x = L.ground(x + 5, 150, -4)            # gap 5
    L.put(142, -3, "w")
    x = L.ground(x, 158, -2)
    x = L.ground(x, 166, 0)
    L.gems(159, 166, 2, 2)
    x = L.ground(x + 4, 180, 0)             # gap 4 up high
    L.put(177, 1, "c")
    x = L.ground(x, 200, -4)
    L.put(190, -3, "h")
    L.gems(186, 194, -1, 2)
    x = L.ground(x + 3, 230, -4)
    L.put(212, -3, "w")
    L.put(224, -3, "w")
    L.gems(205, 229, -2, 3)
    L.ground(x, 262, -4)
    L.put(255, -3, "F")
    return L


def level3():
    # Platforms over pits and longer jumps; more enemies.
    L = Level(270)
    x = L.ground(-9, 12, -4)
    L.put(-4, -3, "S")
    L.gems(0, 11, -2, 2)
    L.row(15, 18, -3, "P")
    x = L.ground(21, 40, -4)                # pits either side of a platform
    L.put(30, -3, "w")
    L.row(43, 46, -2, "P")
    L.row(49, 52, -1, "P")
    L.gems(43, 52, 1, 2)
    x = L.ground(55, 70, -2)
    L.put(58, -1, "L")
    L.put(66, -1, "c")
    x = L.ground(x + 5, 96, -4)             # gap 5 with a drop
    L.put(82, -3, "w")
    L.put(90, -3, "h")
    L.row(84, 88, 0, "k")                   # breaking blocks, a shield in the middle
    L.put(86, 0, "v")
    L.gems(84, 88, 1)
    x = L.ground(x, 104, -1)
    x = L.ground(x + 6, 124, -1)            # gap 6: a full held jump
    L.gems(105, 109, 2)
    L.put(120, 0, "c")
    x = L.ground(x, 150, -4)
    L.put(135, -3, "w")
    L.put(145, -3, "w")
    L.gems(128, 138, -2, 2)
    L.row(139, 142, -1, "f")                # falling blocks over solid ground: a first safe meeting
    L.gems(139, 142, 0)
    L.gems(144, 148, -2, 2)
    L.row(152, 158, -4, "=")
    L.row(161, 167, -4, "=")
    x = L.ground(158, 161, -4)
    x = L.ground(167, 188, -3)
    L.put(178, -2, "h")
    L.row(190, 193, -1, "P")
    x = L.ground(196, 215, 0)
    L.put(210, 1, "c")
    L.gems(197, 209, 2, 2)
    x = L.ground(x + 4, 240, -4)
    L.put(228, -3, "w")
    L.gems(222, 238, -2, 2)
    L.ground(x, 262, -4)
    L.put(254, -3, "F")
    return L


def level4():
    # Double jumps: a 5-high wall, gaps of 7, enemies between them.
    L = Level(275)
    x = L.ground(-9, 12, -4)
    L.put(-4, -3, "S")
    L.gems(2, 11, -2, 2)
    x = L.ground(x, 22, 0)                  # a wall of 4: a full running jump
    L.gems(13, 21, 2, 2)
    x = L.ground(x + 4, 40, -2)
    L.put(28, -1, "L")                      # a life before the first double jump
    L.put(34, -1, "w")
    x = L.ground(x + 7, 62, -2)             # gap 7: double jump
    L.gems(41, 46, 1)
    L.put(57, -1, "c")
    x = L.ground(x, 84, -4)
    L.put(70, -3, "h")
    L.put(78, -3, "w")
    L.row(66, 70, 0, "B")
    L.gems(66, 70, 1)
    x = L.ground(x, 90, -1)
    x = L.ground(x, 96, 1)
    x = L.ground(x + 6, 112, 1)             # gap 6 up high
    L.put(108, 2, "c")
    L.gems(97, 101, 4)
    x = L.ground(x, 140, -4)
    L.put(122, -3, "w")
    L.put(131, -3, "w")
    L.gems(116, 138, -2, 2)
    L.row(142, 145, -2, "P")
    L.row(149, 152, 0, "P")
    L.row(156, 159, -2, "P")
    L.gems(149, 152, 2)
    x = L.ground(162, 186, -4)
    L.put(167, -3, "h")
    L.put(181, -3, "h")
    x = L.ground(x + 7, 206, -3)            # gap 7
    L.put(200, -2, "c")
    x = L.ground(x, 236, -4)
    L.put(215, -3, "w")
    L.put(226, -3, "w")
    L.gems(210, 234, -2, 3)
    L.ground(x, 266, -4)
    L.put(258, -3, "F")
    return L


def level5():
    # The first castle: tighter timing, stone bridges, walkers in halls.
    L = Level(275, theme="castle")
    x = L.ground(-9, 14, -4)
    L.put(-4, -3, "S")
    L.gems(2, 13, -2, 2)
    L.row(14, 22, -4, "=")
    x = L.ground(22, 40, -4)
    L.put(24, -3, "L")                      # a life before the walkers of the hall
    L.put(30, -3, "w")
    L.put(36, -3, "w")
    L.row(26, 38, 2, "B")                   # a low ceiling over the hall
    L.gems(27, 37, -2, 2)
    x = L.ground(x, 48, -1)
    x = L.ground(x + 5, 66, -1)
    L.put(60, 0, "c")
    x = L.ground(x + 4, 90, -4)
    L.put(76, -3, "h")
    L.put(84, -3, "w")
    L.gems(72, 88, -2, 2)
    L.row(92, 95, -2, "P")
    L.row(98, 101, 0, "P")
    x = L.ground(104, 120, 0)
    L.put(116, 1, "c")
    L.gems(105, 115, 2, 2)
    x = L.ground(x, 126, -2)
    x = L.ground(x, 150, -4)
    L.put(134, -3, "w")
    L.put(142, -3, "h")
    L.row(151, 160, -4, "=")
    x = L.ground(160, 178, -4)
    L.put(168, -3, "w")
    L.gems(162, 176, -2, 2)
    x = L.ground(x + 6, 196, -2)
    L.put(192, -1, "c")
    x = L.ground(x, 226, -4)
    L.put(206, -3, "w")
    L.put(214, -3, "h")
    L.put(222, -3, "w")
    L.gems(200, 224, -2, 3)
    L.ground(x, 266, -4)
    L.put(258, -3, "F")
    return L


LEVELS = {2: level2, 3: level3, 4: level4, 5: level5}

if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:]] or sorted(LEVELS)
    for n in wanted:
        LEVELS[n]().write(n)
        print(f"wrote levels/sketches/Level{n}.txt")

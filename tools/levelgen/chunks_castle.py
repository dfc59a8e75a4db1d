"""Castle chunks: the obstacle courses between the boss keeps. Fire-ball
columns rise out of the moats, maces swing over the floors, cannons hold
the far end of a hall, lasers turn over the candy keeps' pits and moving
nails pace the ramparts. Every hazard is first met where running on under
it is safe; the harder chunks make the player time a jump through it.

Fire balls run between y -8 and 8, so they stand over pits, never over
floor; the start height in `objects` sets their phase. Cannons face left
and sit on the floor (their box is solid): hop them at the chunk's end.
"""
from chunks import Chunk

CASTLE = ("castle",)


def balls(*cells):
    """Fire balls at (dx, dy): dx on the half-unit grid, dy from the entry surface."""
    return [("FireBall", x, y, {}) for x, y in cells]


def mace(dx, dy):
    return ("Mace", dx, dy, {})


def cannon(dx, dy=0.5, speed=8.0, pool=3):
    return ("Cannon", dx, dy, {"bulletSpeed": speed, "poolSize": pool})


def laser(dx, dy):
    return ("Laser", dx, dy, {})


LIBRARY = [
    # --- fire balls ------------------------------------------------------
    Chunk("fire-moat", """
.......ggg....
......g...g...
######.....###
""", 1, themes=CASTLE, base=-4, objects=balls((8.5, -6.0)),
          note="one fire-ball column in a moat: it is low as you arrive, jump it as you would the moat"),
    Chunk("fire-moat-pair", """
.......ggg.........ggg....
......g...g.......g...g...
######.....#######.....###
""", 2, themes=CASTLE, base=-4, objects=balls((8.5, -6.0), (20.5, 2.0)),
          note="two columns, out of step: the second one is high as you pass"),
    Chunk("fire-wave", """
........ggg.....
.......g...g....
######1....1####
""", 3, themes=CASTLE, base=-4, vars={"1": "#."}, objects=balls((7.5, -6.0), (8.5, -5.0), (9.5, -4.0), (10.5, -3.0)),
          note="a row of balls one apart, each a step behind the last: a wave to jump behind"),
    Chunk("fire-pillars", """
........gg.....gg.....gg....
.......####...####...####...
######...................###
""", 3, themes=CASTLE, base=-4, objects=balls((12.5, -7.0), (19.5, 5.0)),
          note="broad pillars over a moat, a fire column in each gap between them"),
    Chunk("fire-gauntlet", """
.......ggg....ggg.....ggg....
......g...g..g...g...g...g...
######.....##.....###.....###
""", 4, themes=CASTLE, base=-4, objects=balls((8.5, -6.0), (9.5, -5.0), (15.5, -2.0), (16.5, -1.0), (23.5, -1.0)),
          note="three moats in quick succession, each with its own fire"),
    # --- maces -----------------------------------------------------------
    Chunk("mace-hall", """
...................
...................
...................
.....g.g.g.g.g.....
###################
""", 1, themes=CASTLE, objects=[mace(9.5, 6.0)],
          note="a mace swings high over the floor: run on under it, never jump into it"),
    Chunk("mace-moat", """
....gg......
...g..g.....
###1...#####
""", 2, themes=CASTLE, vars={"1": "#."}, objects=[mace(5.0, 8.0)],
          note="a mace over a moat, hung for a short jump: a full held one meets it"),
    Chunk("mace-pair", """
....g.g......g.g.g.g........g.g....
...................................
###....###############....#########
""", 3, themes=CASTLE, objects=[mace(5.0, 8.0), mace(15.5, 4.9), mace(24.5, 8.0)],
          note="maces over two moats and one low over the floor between them: keep the jumps low"),
    # --- cannons ---------------------------------------------------------
    Chunk("cannon-ledge", """
....................
............PPPPP...
....................
....................
.....g.g.g.g........
####################
""", 2, themes=CASTLE, objects=[cannon(15.5, 3.5)],
          note="a cannon on a platform over the floor fires over a running player's head"),
    Chunk("cannon-hall", """
......g.g.g.g.g...........
..........................
..........................
##########################
""", 2, themes=CASTLE, objects=[cannon(19.5, speed=6.0)],
          note="a cannon at the end of a hall: jump its balls, then hop the cannon"),
    Chunk("cannon-stair", """
....................g.g.g.....g.g.g.g.............
.....g.g.g.g....g.................................
...............###################################
.........######...................................
##########........................................
""", 3, themes=CASTLE, objects=[cannon(42.5, 2.5, speed=6.0)],
          note="a stair up into a long hall with a cannon at its far end: jump its balls, hop the cannon"),
    # --- lasers ----------------------------------------------------------
    Chunk("laser-hall", """
.....................
.....................
.....................
.....................
.......g.g.g.g.......
#####################
""", 2, themes=CASTLE, objects=[laser(10.5, 4.5)],
          note="a laser turns high over the floor: only its tip sweeps a running player's head"),
    Chunk("laser-moat", """
.....ggg.....
....g...g....
###.....#####
""", 3, themes=CASTLE, objects=[laser(5.5, -1.0)],
          note="a laser turns in a moat: its top ball sweeps the jump's take-off and landing"),
    Chunk("laser-pair", """
.....ggg.........ggg.....
....g...g.......g...g....
###.....#########...#####
""", 4, themes=CASTLE, objects=[laser(5.5, -1.0), laser(17.5, -0.5)],
          note="two lasers in two moats, the second one higher"),
    # --- moving nails ----------------------------------------------------
    Chunk("nail-rampart", """
....g.g.g.g.g.g.g.g.g.g.g..
...........................
.....mm......mm......mm....
###########################
""", 3, themes=CASTLE, note="three rows of moving nails in a row: a quick tempo of hops"),
]

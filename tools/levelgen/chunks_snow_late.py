"""Snow chunks for the theme's hardest levels: a fixed-width form of a library
gap whose widest form leaves a press only a step or two of room
once birds and floes crowd around it."""
from chunks import Chunk

SNOW = ("snow",)

LIBRARY = [
    Chunk("bird-v-gap-6", """
.....ggg......
....g...g.....
..............
..............
###...v..#####
""", 3, themes=SNOW, note="a bird bobbing in a gap of 6: jump as it sinks"),
]

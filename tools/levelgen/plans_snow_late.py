"""Plans of the snow's hardest levels (57 here), just before the golem's
castle: no new kind, every snow kind met so far packed close together, two
or three of them in each rhythm group. They take these levels over from
plans_snow.py (REPLACES) so the two sets can be worked on side by side.
`room`, as there, is where room.py puts the special room."""
from chunks import beats

REPLACES = {57}

PLANS = {
    57: dict(room=150, concept="Shells and saws", cap=4, hardness=0.9,
             pool=["bird-v-flat", "stone-drifts", "hedgehog-flat", "ice-terrace"],
             beats=beats(["turtle-walkers", "saw-patrol", "chest-way"],
                         ["turtle-run", "saw-lift", "turtle-bridge", "chest-ledge"],
                         ["stone-drifts", "turtle-walkers", "bird-h-lane"], ["saw-lift"])),
}

"""Plans of the snow's hardest levels (57 and 59), just before the golem's
castle: no new kind, every snow kind met so far packed close together, two
or three of them in each rhythm group. They take these levels over from
plans_snow.py (REPLACES) so the two sets can be worked on side by side.
`room`, as there, is where room.py puts the special room."""
from chunks import beats

REPLACES = {57, 59}

PLANS = {
    57: dict(room=150, concept="Shells and saws", cap=4, hardness=0.9,
             pool=["bird-v-flat", "stone-drifts", "hedgehog-flat", "ice-terrace"],
             beats=beats(["turtle-walkers", "saw-patrol", "chest-way"],
                         ["turtle-run", "saw-lift", "turtle-bridge", "chest-ledge"],
                         ["stone-drifts", "turtle-walkers", "bird-h-lane"], ["saw-lift"])),
    59: dict(room=150, concept="The snow's last test", cap=5, hardness=0.7,
             pool=["stone-drifts", "sink-crossing", "turtle-run", "ice-terrace", "saw-patrol"],
             beats=beats(["saw-patrol", "bird-h-lane", "chest-way"],
                         ["bird-v-gap-6", "sink-stairs", "turtle-bridge"],
                         ["saw-lift", "stone-drifts", "chest-sink"],
                         ["turtle-walkers", "sink-crossing"])),
}

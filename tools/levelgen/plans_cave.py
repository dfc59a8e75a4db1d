"""Plans of the cave levels 81 to 99 (castles on the multiples of 5 are
planned elsewhere). The cave uses every kind met so far, closer together; the
difficulty eases at 81 and rises to the hardest levels of the game by 99.
Chunks come from chunks_cave.py."""
from chunks import beats

WAY, SKILL, HIDDEN, AREA = "cave-chest-way", "cave-chest-gap", "cave-false-wall", "cave-special"


def plan(concept, cap, hardness, pool, intro, develop, twist, conclude):
    return dict(concept=concept, cap=cap, hardness=hardness, pool=["cave-" + p for p in pool],
                beats=beats(*[[c if c.startswith("cave-") else "cave-" + c for c in b]
                              for b in (intro, develop, twist, conclude)]))


PLANS = {
    81: plan("Stalactite corridors", 3, 0.3, ["turtles", "logs", "crawl", "saw-track"],
             ["stalactites", WAY], ["crawl", "stalactites", HIDDEN], ["croc-stones", SKILL], ["stalactites"]),
    82: plan("Rolling logs", 3, 0.35, ["stalactites", "turtles", "bird-gap", "saw-track"],
             ["logs", WAY], ["logs", "turtles", SKILL], ["crawl", "logs", HIDDEN], ["logs"]),
    83: plan("Saws on the tracks", 3, 0.4, ["logs", "crawl", "turtles", "hedgehog-hall"],
             ["saw-track", WAY], ["saw-shaft", "saw-track", SKILL], ["stalactites", "saw-shaft"],
             ["saw-track", AREA]),
    84: plan("Crumbling bridges", 3, 0.45, ["stalactites", "logs", "turtles", "spikes-ledges"],
             ["crumble-bridge", WAY], ["crumble-bridge", "bird-gap", HIDDEN],
             ["sinking", "crumble-bridge", SKILL], ["crumble-bridge"]),
    86: plan("Sinking platforms", 3, 0.5, ["croc-stones", "saw-track", "crawl", "hedgehog-hall"],
             ["sinking", WAY], ["sinking", "spikes-ledges", SKILL], ["crumble-bridge", "sinking", HIDDEN],
             ["sinking"]),
    87: plan("Hedgehog halls", 4, 0.55, ["logs", "turtles", "saw-track", "stone-gallery"],
             ["hedgehog-hall", WAY], ["hedgehog-hall", "stalactites", SKILL], ["crawl", "hedgehog-hall", "bird-gap"],
             ["hedgehog-hall", AREA]),
    88: plan("Birds in the galleries", 4, 0.6, ["stalactites", "sinking", "saw-shaft", "logs"],
             ["bird-gap", WAY], ["bird-lane", "bird-gap", HIDDEN], ["bird-lane", "crawl", SKILL], ["bird-lane"]),
    89: plan("Turtle bridges", 4, 0.6, ["croc-stones", "spikes-ledges", "bird-gap", "hedgehog-hall"],
             ["turtles", WAY], ["turtle-bridge", "turtles", SKILL], ["turtle-bridge", "crumble-bridge", HIDDEN],
             ["turtle-bridge"]),
    91: plan("Flames in the pits", 4, 0.65, ["stalactites", "bird-lane", "saw-track", "turtles"],
             ["fire-gap", WAY], ["fire-gap", "croc-stones", SKILL], ["sinking", "fire-gap"], ["fire-gap", AREA]),
    92: plan("The stone gallery", 4, 0.7, ["saw-shaft", "hedgehog-hall", "logs", "bird-gap"],
             ["stalactites", WAY], ["stone-gallery", "crawl", HIDDEN], ["stone-gallery", "croc-stones", SKILL],
             ["stone-gallery"]),
    93: plan("Crocodile chains", 5, 0.75, ["stone-gallery", "turtle-bridge", "saw-track", "spikes-ledges"],
             ["croc-stones", WAY], ["croc-chain", "bird-gap", SKILL], ["croc-chain", "sinking", HIDDEN],
             ["croc-chain"]),
    94: plan("Saw galleries", 5, 0.8, ["fire-gap", "hedgehog-hall", "stone-gallery", "turtles"],
             ["saw-track", WAY], ["saw-gallery", "saw-shaft", SKILL], ["saw-gallery", "bird-lane"],
             ["saw-gallery", AREA]),
    96: plan("Ledges over the nails", 5, 0.85, ["saw-gallery", "bird-lane", "fire-gap", "sinking"],
             ["spikes-ledges", WAY], ["spikes-ledges", "turtle-bridge", SKILL],
             ["spikes-ledges", "croc-chain", HIDDEN], ["spikes-ledges"]),
    97: plan("Sinking through the flames", 5, 0.9, ["stone-gallery", "saw-gallery", "bird-lane", "turtle-bridge"],
             ["sinking", WAY], ["fire-gap", "sinking", HIDDEN], ["fire-gap", "croc-chain", SKILL],
             ["sinking", "fire-gap"]),
    98: plan("Everything at once", 5, 0.95, ["fire-gap", "spikes-ledges", "hedgehog-hall", "bird-lane"],
             ["bird-lane", WAY], ["saw-gallery", "croc-chain", SKILL], ["fire-gap", "stone-gallery"],
             ["turtle-bridge", AREA]),
    99: plan("The cave's last test", 5, 1.0,
             ["fire-gap", "turtle-bridge", "saw-gallery", "spikes-ledges", "stone-gallery"],
             ["stone-gallery", WAY], ["croc-chain", "saw-gallery", SKILL], ["fire-gap", "bird-lane", HIDDEN],
             ["croc-chain"]),
}

"""Plans of the cave's hard levels taken over here (96), among the hardest of the game:
every cave kind packed close together, two or three in each rhythm group,
with little ground between them. They take these levels over from
plans_cave.py (REPLACES) so the two sets can be worked on side by side."""
from plans_cave import AREA, HIDDEN, SKILL, WAY, plan

REPLACES = {96}

PLANS = {
    96: plan("Nails under the saws", 5, 0.7, ["stalactites", "bird-gap", "turtles", "sinking"],
             ["spikes-ledges", WAY], ["saw-track", "spikes-ledges", SKILL],
             ["croc-chain", HIDDEN], ["saw-shaft", "spikes-ledges"]),
}

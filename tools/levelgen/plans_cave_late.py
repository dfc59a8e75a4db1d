"""Plans of the cave's hardest levels, 96 to 99, the hardest of the game:
every cave kind packed close together, two or three in each rhythm group,
with little ground between them. They take these levels over from
plans_cave.py (REPLACES) so the two sets can be worked on side by side."""
from plans_cave import AREA, HIDDEN, SKILL, WAY, plan

REPLACES = {96, 97, 98, 99}

PLANS = {
    96: plan("Nails under the saws", 5, 0.7, ["stalactites", "bird-gap", "turtles", "sinking"],
             ["spikes-ledges", WAY], ["saw-track", "spikes-ledges", SKILL],
             ["croc-chain", HIDDEN], ["saw-shaft", "spikes-ledges"]),
    97: plan("Flames over the floes", 5, 0.9, ["stalactites", "crawl", "bird-gap", "turtles"],
             ["sinking", WAY], ["fire-gap", "bird-gap", SKILL],
             ["sinking", "fire-gap", AREA], ["bird-lane"]),
    98: plan("Everything at once", 5, 0.95, ["stalactites", "crawl", "logs", "saw-track"],
             ["bird-lane", WAY], ["saw-shaft", "croc-chain", SKILL],
             ["fire-gap", "stalactites", HIDDEN], ["turtle-bridge"]),
    99: plan("The cave's last test", 5, 1.0, ["stalactites", "logs", "crawl", "saw-track", "bird-gap"],
             ["stone-gallery", WAY], ["croc-chain", "saw-track", SKILL],
             ["fire-gap", "bird-lane", HIDDEN], ["croc-chain"]),
}

"""Plans of the candy levels, 61 to 79 (the castles are planned elsewhere).

The land opens easy (flames over flat ground, logs down low steps) and
climbs to the last test at 79; each level carries one idea through its
beats and keeps the earlier kinds as support. Every level hides its
curiosity chest: in a hollow of icing (a hidden layer: one per level, since
its fade covers the bounds of all its tiles) or, in about a third of them,
down a way into a secret stretch (a special area, its inside drawn with
the special tiles by hand after composing).
"""
from chunks import beats


def hardness(n):
    """Easy variants first, the hard ones open through the land."""
    return round(0.3 + 0.7 * (n - 61) / 18, 2)


PLANS = {
    61: dict(concept="Falling flames", cap=2, hardness=hardness(61),
             pool=["candy-gap", "candy-walkers", "candy-spring"],
             beats=beats(["fire-fall", "candy-chest-way"], ["fire-pit", "icing-hill"],
                         ["candy-walkers", "fire-fall", "candy-chest-gap"], ["fire-pit"])),
    62: dict(concept="Logs down the sugar hills", cap=2, hardness=hardness(62),
             pool=["candy-gap", "candy-bugs", "fire-fall"],
             beats=beats(["log-hill", "candy-chest-way"], ["log-hill", "icing-crust", "log-lane"],
                         ["log-bridge", "candy-chest-ledge"], ["log-hill"])),
    63: dict(concept="Flames over the gum ledges", cap=3, hardness=hardness(63),
             pool=["candy-gap", "candy-walkers", "log-hill"],
             beats=beats(["candy-bugs", "fire-fall", "candy-chest-way"], ["candy-bugs", "fire-pit", "icing-hill"],
                         ["candy-life", "fire-pair", "candy-chest-gap"], ["candy-bugs"])),
    64: dict(concept="Flames between the steps", cap=3, hardness=hardness(64),
             pool=["candy-gap", "log-hill", "candy-walkers", "candy-spring"],
             beats=beats(["fire-pit", "candy-chest-way"], ["fire-steps", "icing-crust"],
                         ["fire-steps", "candy-bugs", "candy-chest-ledge"], ["fire-steps"])),
    66: dict(concept="Birds over the gaps", cap=3, hardness=hardness(66),
             pool=["candy-gap", "candy-walkers", "fire-fall", "log-lane"],
             beats=beats(["candy-bird", "candy-chest-way"], ["candy-bird", "candy-stones", "icing-hill"],
                         ["candy-bird", "fire-pit", "candy-chest-gap"], ["candy-bird"])),
    67: dict(concept="Sinking platforms", cap=3, hardness=hardness(67),
             pool=["candy-gap", "log-hill", "candy-bugs", "fire-fall"],
             beats=beats(["candy-sink", "candy-chest-way"], ["candy-sink", "log-lane", "candy-secret"],
                         ["candy-life", "candy-sink", "fire-pit", "candy-chest-ledge"], ["candy-sink"])),
    68: dict(concept="Crocodiles under the flames", cap=3, hardness=hardness(68),
             pool=["candy-gap", "candy-walkers", "candy-stones", "log-hill"],
             beats=beats(["candy-croc", "candy-chest-way"], ["fire-pit", "candy-croc", "icing-hill"],
                         ["candy-croc", "fire-pair", "candy-chest-gap"], ["candy-croc"])),
    69: dict(concept="Fire rain", cap=4, hardness=hardness(69),
             pool=["candy-gap", "candy-bugs", "log-lane", "candy-croc"],
             beats=beats(["fire-pit", "candy-chest-way"], ["fire-rain", "candy-secret"],
                         ["candy-life", "fire-rain", "candy-sink", "candy-chest-ledge"], ["fire-rain"])),
    71: dict(concept="Logs on the bridges", cap=3, hardness=hardness(71),
             pool=["candy-gap", "candy-walkers", "fire-pit", "candy-stones"],
             beats=beats(["log-bridge", "candy-chest-way"], ["log-bridge", "log-lane", "icing-hill"],
                         ["log-bridge", "candy-bird", "candy-chest-gap"], ["log-bridge"])),
    72: dict(concept="Stones over the hedgehogs", cap=4, hardness=hardness(72),
             pool=["candy-gap", "candy-bugs", "fire-pair", "log-hill"],
             beats=beats(["candy-stones", "candy-chest-way"], ["candy-hedgehog", "candy-stones", "candy-secret"],
                         ["candy-life", "candy-hedgehog", "fire-steps", "candy-chest-ledge"], ["candy-stones"])),
    73: dict(concept="Flames in pairs", cap=4, hardness=hardness(73),
             pool=["candy-gap", "candy-croc", "log-lane", "candy-bird"],
             beats=beats(["fire-pair", "candy-chest-way"], ["fire-pair", "candy-hedgehog", "icing-hill"],
                         ["fire-pair", "fire-rain", "candy-chest-gap"], ["fire-pair"])),
    74: dict(concept="Sinking crossings", cap=4, hardness=hardness(74),
             pool=["candy-gap", "candy-bugs", "fire-pit", "candy-stones", "log-bridge"],
             beats=beats(["candy-sink", "candy-chest-way"], ["candy-sink", "candy-croc", "candy-secret"],
                         ["candy-life", "candy-sink", "candy-bird", "candy-chest-ledge"], ["candy-sink", "fire-pit"])),
    76: dict(concept="Logs and flames", cap=4, hardness=hardness(76),
             pool=["candy-gap", "candy-walkers", "candy-hedgehog", "candy-bird"],
             beats=beats(["log-lane", "fire-fall", "candy-chest-way"], ["log-hill", "fire-steps", "icing-hill"],
                         ["log-bridge", "fire-rain", "candy-chest-gap"], ["log-lane"])),
    77: dict(concept="Birds and crocodiles", cap=4, hardness=hardness(77),
             pool=["candy-gap", "candy-stones", "fire-pair", "log-lane", "candy-bugs"],
             beats=beats(["candy-croc", "candy-chest-way"], ["candy-bird", "candy-croc", "candy-secret"],
                         ["candy-life", "candy-bird", "candy-sink", "candy-chest-ledge"], ["candy-croc", "candy-bird"])),
    78: dict(concept="Up and down the sugar steps", cap=4, hardness=hardness(78),
             pool=["candy-gap", "candy-hedgehog", "candy-croc", "fire-rain", "candy-stones"],
             beats=beats(["fire-steps", "candy-chest-way"], ["log-hill", "fire-steps", "icing-hill"],
                         ["log-bridge", "candy-hedgehog", "candy-chest-gap"], ["fire-steps", "log-hill"])),
    79: dict(concept="The candy land's last test", cap=5, hardness=hardness(79),
             pool=["candy-gap", "fire-rain", "candy-croc", "candy-sink", "log-lane", "candy-bird", "fire-pair"],
             beats=beats(["log-lane", "candy-chest-way"], ["fire-rain", "candy-croc", "icing-crust"],
                         ["candy-life", "candy-sink", "fire-pair", "candy-chest-ledge"], ["log-bridge", "fire-rain"])),
}

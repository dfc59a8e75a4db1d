"""Plans of the five boss levels: a short warm-up of the castle's hazards,
the boss's arena, then only a short run to the finish (compose.py's
Composer.arena builds the arena from the plan's "boss")."""
import chunks

beats = chunks.beats

PLANS = {
    20: dict(concept="The red dragon's keep", cap=2, boss=("RedDragon",), length=130,
             pool=["moving-nails", "pillars"],
             beats=beats(["moving-nails", "chest-way"], ["pillars", "chest-roof"],
                         ["nail-moat", "chest-ledge"], [])),
    40: dict(concept="The gorilla's gatehouse", cap=3, boss=("Gorilla",), length=150,
             pool=["moving-nails", "gap-chain", "columns"],
             beats=beats(["gatehouse", "chest-way"], ["pillars", "chest-bricks"],
                         ["gatehouse", "nail-moat", "chest-gap"], [])),
    60: dict(concept="The golem's stairs", cap=3, boss=("Golem",), length=160,
             pool=["moving-nails", "pillars-rising", "double-dip"],
             beats=beats(["keep-stairs", "chest-way"], ["moving-nails", "chest-roof"],
                         ["pillars-rising", "chest-ledge"], [])),
    80: dict(concept="The blue dragon's moats", cap=4, boss=("BlueDragon",), length=170,
             pool=["moving-nails", "keep-stairs", "gap-chain"],
             beats=beats(["nail-moat", "chest-way"], ["keep-stairs", "chest-bricks"],
                         ["pillars-rising", "nail-moat", "chest-gap"], [])),
    100: dict(concept="The flying dragon's last keep", cap=4, boss=("FlyingDragon", 28, 2.0), length=180,
              pool=["moving-nails", "keep-stairs", "gatehouse", "double-dip"],
              beats=beats(["pillars-rising", "chest-way"], ["nail-moat", "moving-nails", "chest-roof"],
                          ["keep-stairs", "moat-hedgehog", "chest-ledge"], [])),
}

#pragma once

namespace hop {

class PrefabRegistry;

// The pickup kinds levels place: "Gem", "GemBrick" and "Chest".
class PickupKinds {
public:
    static void Register(PrefabRegistry& registry);
};

}  // namespace hop

#pragma once

namespace hop {

class PrefabRegistry;

// The enemy kinds levels place: "Walker" and "Hedgehog".
class EnemyKinds {
public:
    static void Register(PrefabRegistry& registry);
};

}  // namespace hop

#pragma once

namespace hop {

class KindRegistry;

// The enemy kinds levels place, one registration line each.
class EnemyKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop

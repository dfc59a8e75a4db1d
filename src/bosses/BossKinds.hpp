#pragma once

namespace hop {

class KindRegistry;

// The boss kinds: the arena, the five bosses and the arena pineapple.
class BossKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "RedDragon": the red dragon boss (BossRedMovement), stomped on its back
// while it runs or shot anywhere; it stops to spit fire. Placed in an arena.
class RedDragonKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Golem": the golem boss (BossGolemMovement), hit only by pineapples on its
// glowing belly; it pauses after each hit.
class GolemKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

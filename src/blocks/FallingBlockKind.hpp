#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "FallingBlock": a block that crumbles under a standing player.
class FallingBlockKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "FallingStone": a stone (StoneFalling) hanging where it is placed until
// the player comes close; hang it over Ground, the only layer it lands on.
class FallingStoneKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

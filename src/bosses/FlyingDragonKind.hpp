#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "FlyingDragon": the flying dragon boss (BossFlyingMovement), which holds
// the height it is placed at and is hit by pineapples on its belly.
class FlyingDragonKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

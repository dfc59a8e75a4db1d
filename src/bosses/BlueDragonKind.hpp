#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BlueDragon": the blue dragon boss (BossBlueMovement) with its back nails
// (BossNailsMovement); stomped on its head or on the retracted nails.
class BlueDragonKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

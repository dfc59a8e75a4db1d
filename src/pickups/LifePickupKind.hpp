#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "LifePickup": a free-standing heart giving one more life, once.
class LifePickupKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

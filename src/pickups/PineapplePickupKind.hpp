#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "PineapplePickup": a swaying pineapple giving one more to throw.
class PineapplePickupKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Finish": the flag that ends the level (NextLevel), from the ground up to
// y = 8 so it cannot be jumped over; one per level, above y = -7.
class FinishKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

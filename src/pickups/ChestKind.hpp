#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Chest": counted in the stars; feet on the bottom of its cell.
class ChestKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

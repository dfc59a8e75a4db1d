#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Laser": an arm (Laser) turning about the placed point with four fire
// balls on it, 1 and 2 units out on either side. Always active.
class LaserKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

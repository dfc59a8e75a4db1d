#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Hedgehog": the enemy that cannot be stomped (Jez). The placed point is
// the centre of the cell it stands in.
class HedgehogKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

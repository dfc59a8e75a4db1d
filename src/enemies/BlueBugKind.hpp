#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BlueBug": the crawler that keeps its speed, turns at walls and edges and
// is knocked out when its ground goes (BlueBugMovement). The placed point is
// the centre of the cell it stands in.
class BlueBugKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "RedBug": the crawler that turns only at walls and walks off edges
// (RedBugMovement). The placed point is the centre of the cell it stands in.
class RedBugKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Spring": a spring standing on the ground; the placed point is the centre
// of the cell above the ground it stands on.
class SpringKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

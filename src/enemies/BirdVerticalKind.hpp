#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BirdVertical": the bird bobbing round its placed height (BirdVertical).
// The placed point is the centre of its range.
class BirdVerticalKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

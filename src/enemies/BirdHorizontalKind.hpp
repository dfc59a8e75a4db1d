#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BirdHorizontal": the bird that shoots to the left from the start
// (BirdHorizontal). The placed point is its centre.
class BirdHorizontalKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

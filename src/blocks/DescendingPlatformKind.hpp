#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "DescendingPlatform": a 3 x 0.5 platform that sinks while stood on,
// centred on the placed cell's x with its top on the cell's top edge.
class DescendingPlatformKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

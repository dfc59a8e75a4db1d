#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "GemBrick": a solid brick that lets one of its gems fly to the counter
// each time the player hits it from below.
class GemBrickKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

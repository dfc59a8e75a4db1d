#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "PlayerStart": where a run begins (exactly one per level).
class PlayerStartKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

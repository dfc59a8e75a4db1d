#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Block": a breaking block of look `type` (0, 1 or 2, the pearl look),
// holding `content`: none, life, shield or gems (a brick gem on each piece).
class BlockKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BossArena": a rectangle over the arena (BossBattle), from the outer face of
// the entrance gate (left) to that of the exit gate (right), bottom on the
// floor. The boss placed inside it is its boss.
class BossArenaKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

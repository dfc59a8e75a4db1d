#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Gorilla": the gorilla boss (BossGorillaMovement), which runs and jumps.
class GorillaKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Log": a heavy log (Balvan) lying in the placed cell, pushed to the left
// and spun at load and at every wake-up.
class LogKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

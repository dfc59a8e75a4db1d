#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Crocodile": rises and sinks in its pit (Crocodile). The placed point is
// its centre at the top of the cycle; it sinks `distanceToPass` from there.
class CrocodileKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

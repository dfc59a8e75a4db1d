#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Mace": a spiked weight (buzdovan) hanging 2.5 units below the placed
// point, its hinge, and swinging from -65 to +65 degrees. Always active.
class MaceKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

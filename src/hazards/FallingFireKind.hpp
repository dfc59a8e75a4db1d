#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "FallingFire": a flame (FireStorm) falling from the placed point to below
// -7.5 and climbing back to above 5.5, for ever.
class FallingFireKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

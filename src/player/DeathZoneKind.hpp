#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "DeathZone": a drawn rectangle that ends the run on entry.
class DeathZoneKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

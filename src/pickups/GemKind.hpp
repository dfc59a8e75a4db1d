#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Gem": one gem to pick up, at the centre of its cell.
class GemKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

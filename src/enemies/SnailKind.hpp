#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Snail": the walker under the name designers know it by; the same object,
// properties and art as "Walker".
class SnailKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

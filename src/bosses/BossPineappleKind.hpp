#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "BossPineapple": the arena pineapple that comes back (AnanasBoss).
class BossPineappleKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

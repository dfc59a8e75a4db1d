#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "DamageTrigger": a drawn rectangle that costs a life on entry.
class DamageTriggerKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

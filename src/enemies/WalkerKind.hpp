#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Walker": the patrolling enemy (EnemyMovement) with its stomp and body
// triggers. The placed point is the centre of the cell it stands in.
class WalkerKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

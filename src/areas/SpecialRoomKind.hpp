#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "SpecialRoom": a bonus room above the level (heights 10 to 22), placed
// like "SpecialArea"; the inside landing and exit lie in the room.
class SpecialRoomKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

#pragma once
#include <string>

#include "levels/ObjectKind.hpp"

namespace hop {

class LevelContext;

// "SpecialArea": a special area on the level's band, placed as a polyline
// of four points in this order: the entrance marker, the inside landing,
// the inside exit and the outside landing.
class SpecialAreaKind {
public:
    static constexpr const char* ArrowSprite = "sprites/world/down_arrow.svg";
    static constexpr int ArrowSortingOrder = 5;  // over the terrain, under the player
    static ObjectKind Kind();
    // Shared with the room: the area object and its four marker children.
    static bool Build(LevelContext& level, const PlacedObject& placed, std::string& error, bool room);
};

}  // namespace hop

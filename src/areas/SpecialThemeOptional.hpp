#pragma once
#include "areas/SpecialTheme.hpp"

namespace hop {

// A special room: a bonus room above the level, between heights 10 and 22,
// reached and left like a special area. A point counts as inside only
// within both its x range and its heights.
class SpecialThemeOptional : public SpecialTheme {
public:
    static constexpr float RoomBottom = 10.0f;  // world y
    static constexpr float RoomTop = 22.0f;

    void UpdateCameraPolygonPoints() override;
    bool IsPositionInsideSpecialTheme(float x, float y) const override;
    Zone GetCameraPolygonPositions(float playerX, float playerY) const override;
};

}  // namespace hop

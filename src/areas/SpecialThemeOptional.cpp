/*
 * Chooses the camera bounds for a special area that is a separate room above the level: the room's
 * own rectangle inside it, the default band across the level elsewhere.
 */
#include "areas/SpecialThemeOptional.hpp"

#include "areas/CameraPolygonController.hpp"

namespace hop {

// Goes by the run's state, whereas GetCameraPolygonPositions judges the position it is given.
void SpecialThemeOptional::UpdateCameraPolygonPoints() {
    if (CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME)
        ApplyZone(
            {InsideLandingX() - offsetSpecialGameLeft, InsideExitX() + offsetSpecialGameRight, RoomTop, RoomBottom});
    else
        ApplyZone({CameraPolygonController::LeftPositionDefault, LevelRight(), BandTop, BandBottom});
}

bool SpecialThemeOptional::IsPositionInsideSpecialTheme(float x, float y) const {
    // Both edges count as inside, so y = 10 and y = 22 pass.
    return SpecialTheme::IsPositionInsideSpecialTheme(x, y) && y >= RoomBottom && y <= RoomTop;
}

SpecialTheme::Zone SpecialThemeOptional::GetCameraPolygonPositions(float playerX, float playerY) const {
    if (IsPositionInsideSpecialTheme(playerX, playerY))
        return {InsideLandingX() - offsetSpecialGameLeft, InsideExitX() + offsetSpecialGameRight, RoomTop, RoomBottom};
    return {CameraPolygonController::LeftPositionDefault, LevelRight(), BandTop, BandBottom};
}

}  // namespace hop

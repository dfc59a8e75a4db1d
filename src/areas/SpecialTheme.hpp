#pragma once
#include <array>

#include "areas/SpecialThemeState.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class SpriteRenderer;
class TileMapRenderer;

// A special area: a stretch of the level on its own height band, drawn in
// the SPECIAL look, that the player reaches by going down at the entrance
// marker and leaves by going down at the inside exit. Its children 0 to 3
// are the entrance marker (carrying the down arrow), the inside landing,
// the inside exit and the outside landing.
class SpecialTheme : public Component {
public:
    // After the controller's set-up (it registers there) and before the
    // blocks' (they ask whether they lie inside) and the start marker's.
    static constexpr int ExecutionOrder = -400;

    static constexpr float offsetSpecialGameLeft = 4.0f;  // world units
    static constexpr float offsetSpecialGameRight = 6.0f;
    static constexpr float offsetOutsideSpecialGameLeft = 8.0f;
    static constexpr float offsetOutsideSpecialGameRight = 10.0f;
    static constexpr float BandTop = 6.0f;  // world y: the level's own band
    static constexpr float BandBottom = -6.0f;
    static constexpr int TilemapOrderMovingDown = 11;  // the ground drawn over the sinking player
    static constexpr int TilemapOrderDefault = -2;

    struct Zone {
        float left, right, top, bottom;
        bool operator==(const Zone&) const = default;
    };

    void OnSetup() override;
    void OnFrame() override;

    SpecialThemeState CurrentState() const;
    void SetCurrentState(SpecialThemeState state);
    void ToNextState();

    void UpdateTheme();
    void UpdatePlayerPosition();
    void UpdateDownArrowSprite();
    // Closes the gap to the marker in 0.5 s while sinking at 2 units/s.
    Vec2 GetPlayerMovingDownVelocity() const;
    void UpdateTilemapRenderer(bool movingDown);

    // The camera zone after a passage; also moves the activation edges.
    virtual void UpdateCameraPolygonPoints();
    virtual bool IsPositionInsideSpecialTheme(float x, float y) const;
    // The camera zone around a start point (the level start).
    virtual Zone GetCameraPolygonPositions(float playerX, float playerY) const;

    // The renderer of the level's ground tile layer; none in a level
    // without drawn ground.
    Ref<TileMapRenderer> GroundTilemap;
    int themeStateIndex = 0;
    std::array<SpecialThemeState, 6> themeStates{SpecialThemeState::NOT_ACTIVE, SpecialThemeState::BEFORE_SPECIAL_GAME,
                                                 SpecialThemeState::NOT_ACTIVE, SpecialThemeState::INSIDE_SPECIAL_GAME,
                                                 SpecialThemeState::NOT_ACTIVE, SpecialThemeState::NOT_ACTIVE};
    // Entrance marker, inside landing, inside exit, outside landing.
    std::array<Vec2, 4> themePositions{};
    Ref<SpriteRenderer> downArrowSprite;

protected:
    float EntranceX() const { return themePositions[0].x; }
    float InsideLandingX() const { return themePositions[1].x; }
    float InsideExitX() const { return themePositions[2].x; }
    float OutsideLandingX() const { return themePositions[3].x; }
    // The whole level's right edge for the camera.
    static float LevelRight();
    static void ApplyZone(const Zone& zone);

private:
    using Handler = void (SpecialTheme::*)();
    void NothingToShow() {}
    void WatchEntrance();
    void WatchInsideExit();
    std::array<Handler, 3> downButtonUpdateFunctions{};  // by SpecialThemeState
};

}  // namespace hop

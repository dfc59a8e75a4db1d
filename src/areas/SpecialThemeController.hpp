#pragma once
#include "areas/SpecialTheme.hpp"
#include "core/Theme.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class GameObject;
class UiButton;
class playerJump;

// Holds the level's special area (if any), shows the down button while the
// player stands at its entrance or inside exit, and runs the passage down
// through the ground and up again at the other place. One per level scene,
// on the game screen.
class SpecialThemeController : public Component {
public:
    // After the registry's creation (it takes the player from it) and before
    // the areas' set-up, which register here.
    static constexpr int ExecutionOrder = -600;

    static constexpr float PlayerDistanceThreshold = 0.7f;    // world units
    static constexpr double DownButtonActiveThreshold = 6.0;  // seconds
    static constexpr double SinkTime = 0.5;                   // seconds: closing in while sinking
    static constexpr double DownTime = 0.75;                  // sinking straight down
    static constexpr double RestTime = 0.75;                  // resting under the ground
    static constexpr double RiseTime = 1.2;                   // rising out at the landing
    static constexpr float RiseSpeed = 2.0f;                  // world units per second, up and down

    static Ref<SpecialThemeController> Instance;  // set on set-up

    void OnSetup() override;

    // Without an area: never inside, and the whole level's zone.
    bool IsPositionInsideSpecialTheme(float x, float y) const;
    SpecialTheme::Zone GetCameraPolygonPositions(float playerX, float playerY) const;
    void SetSpecialThemeState(bool inside);
    void UpdateDownArrowSprite();

    void TryUpdateDownButton(float targetX);
    void UpdateDownButton(bool activate);
    void OnDownButtonClick();

    // The look at a world point: SPECIAL inside the level's area, else the
    // level's own theme (what breaking blocks choose their sprites by).
    static Theme ThemeAt(float x, float y);
    // The level loaders forget the current area; harmless without a
    // controller (the menu has none).
    static void ClearCurrentTheme();
    // Whether the player is in the area now: from landing inside until the
    // exit passage brings it out.
    bool PlayerInside() const;

    Ref<UiButton> DownButton;  // set in the scene, hidden at start
    Ref<SpecialTheme> CurrentTheme;
    Ref<GameObject> playerTransform;
    Ref<class playerJump> playerJump;
    bool downButtonActive = false;
    bool downButtonClicked = false;
    double downButtonActiveTime = 0.0;  // game time the button appeared

private:
    Routine PlayerMovingDownAnimation();
    // A loss (the timer, say) during the passage leaves the player to the
    // game over: the passage no longer moves it or hands control back.
    bool PlayerLost() const;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Canvas;

// Start-of-scene configuration: clears the scene-load guard, switches the
// sound manager on from the stored switches, starts the menu music, sets 60
// frames per second without vertical sync and adapts the canvas scaling to
// the screen's shape. Every scene carries one.
class GameConfiguration : public Component {
public:
    static constexpr float CANVAS_ASPECT_RATIO_LIMIT = 0.66f;

    void OnSetup() override;
    // Height over width strictly above the limit blends width and height.
    static float MatchFor(int widthPx, int heightPx, float sceneMatch);

    Ref<Canvas> CanvasScaler;  // set in the scene
    // Set in the scene: false in the levels, whose own track starts after
    // the level banner and must not play over the menu's.
    bool playMenuMusic = true;
};

}  // namespace hop

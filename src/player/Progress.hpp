#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class UiImage;
class UiText;

// How far through the level the player is: a percentage label and a
// filled bar, 0 % at x = -6 and 100 % at the finish's x - 6.
class Progress : public Component {
public:
    static constexpr float StartOffset = 6.0f;  // world units: 0 % lies this far left of x = 0
    static constexpr int Throttle = 6;          // the bar is recomputed every seventh step

    void OnSetup() override;
    void OnStep() override;

    // Level reset: 0 %, empty bar.
    void Begin();
    void SetMaxPosition(float width) { maxPosition = width; }

    Ref<UiText> progressText;    // set in the scene
    Ref<UiImage> progressImage;  // filled; set in the scene
    Ref<GameObject> playerTransform;
    // World x of the level end; the finish writes its own x on its creation.
    float maxPosition = 270.0f;
    int lastProgress = 0;
    int num = 0;
};

}  // namespace hop

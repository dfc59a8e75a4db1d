#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class Scores;
class WakeUp;

// A chest: it pulses gently until the player touches it, then counts once,
// hides itself, and its pick effects swell, shrink and fade out.
class ChestPick : public Component {
public:
    static constexpr float PickScaleStep = 0.02f;  // effect scale change per physics step
    static constexpr double PickScaleMax = 1.2;
    static constexpr double PickScaleMin = 0.8;
    static constexpr float FadeOffset = 0.015f;  // opacity per physics step

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool playerCollected = false;
    Scores* gameScore = nullptr;
    float pickColor = 1.0f;
    std::vector<Ref<GameObject>> picks;  // effect sprites, inactive at first; set in the scene
    std::vector<float> growingPick;      // +1 or -1 per effect: the way its scale is going
    float rectOffset = 0.005f;           // chest scale change per physics step while it waits
    float maxScale = 1.15f;
    float minScale = 1.0f;
    bool growing = true;

private:
    void Pulse();
    void FadePicks();

    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

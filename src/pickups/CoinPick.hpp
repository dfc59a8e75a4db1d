#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class Scores;
class WakeUp;

// A gem placed in the level: taken once when the player touches it, it hides
// itself, counts, and lets its pick effects jump up and fade out.
class CoinPick : public Component {
public:
    static constexpr float PickForce = 300.0f;   // upward, applied once to each effect
    static constexpr float FadeOffset = 0.008f;  // opacity per effect per physics step

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool playerCollected = false;
    Scores* gameScore = nullptr;
    float pickColor = 1.0f;              // running opacity of the fade
    std::vector<Ref<GameObject>> picks;  // effect sprites with bodies, inactive at first; set in the scene

private:
    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

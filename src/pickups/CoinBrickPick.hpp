#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class Scores;
class WakeUp;

// A gem let out of a brick: from its first activation it flies to the gem
// magnet under the on-screen counter and is counted when it arrives.
class CoinBrickPick : public Component {
public:
    static constexpr const char* MagnetName = "coinMagnet";

    void OnSetup() override;
    void OnStep() override;

    Scores* gameScore = nullptr;
    Ref<GameObject> magnetTransform;  // none in a scene without a magnet: the gem stays put
    WakeUp* wakeUp = nullptr;
    float coinSpeed = 20.0f;  // world units per second
};

}  // namespace hop

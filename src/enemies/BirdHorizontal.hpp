#pragma once
#include "enemies/Bird.hpp"

namespace hop {

// A bird flying straight to the left at high speed from its set-up; once it
// is more than 12 units behind the player it is gone for good.
class BirdHorizontal : public Bird {
public:
    static constexpr float BehindPlayer = 12.0f;  // world units left of the player

    void OnSetup() override;
    void OnStep() override;

    float speedX = 25.0f;  // world units per second, to the left
    Ref<GameObject> playerTransform;
};

}  // namespace hop

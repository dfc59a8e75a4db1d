#pragma once
#include "enemies/Bird.hpp"

namespace hop {

class Rigidbody;

// A bird bobbing up and down by `radius` around its starting height, upwards
// first. It turns only once past a bound, so it overshoots each by up to one
// step of travel.
class BirdVertical : public Bird {
public:
    void OnSetup() override;
    void OnStep() override;

    float speedY = 2.0f;       // world units per second
    float radius = 2.0f;       // world units, half the height of the range
    float birdCenterY = 0.0f;  // world y, the centre of the range
    Rigidbody* rb = nullptr;
};

}  // namespace hop

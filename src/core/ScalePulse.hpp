#pragma once
#include "engine/Math.hpp"

namespace hop {

// The gentle pulse of a waiting chest and of a scaled text: the scale moves
// `step` per physics step towards `max`, turns once past it, moves back
// towards `min` and turns once below it.
class ScalePulse {
public:
    static Vec2 Step(Vec2 scale, float step, float min, float max, bool& growing);

    ScalePulse() = delete;
};

}  // namespace hop

#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "FireBall": one fire ball (FireBallController) starting upwards from the
// placed point. Balls placed exactly 1.0 apart in x form one group, woken
// and put to sleep together; the start height sets each one's phase.
class FireBallKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop

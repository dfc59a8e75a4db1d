/*
 * Moves a scale one step up or down, with the direction kept by the caller between calls.
 */
#include "core/ScalePulse.hpp"

namespace hop {

Vec2 ScalePulse::Step(Vec2 s, float step, float min, float max, bool& growing) {
    if (growing) {
        s.x += step;
        s.y += step;
        // Only x decides the turn, after the move, so it can pass the limit by up to about one
        // step.
        if (s.x > max) growing = false;
    } else {
        s.x -= step;
        s.y -= step;
        if (s.x < min) growing = true;
    }
    return s;
}

}  // namespace hop

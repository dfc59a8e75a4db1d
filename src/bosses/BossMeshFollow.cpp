/*
 * Copies the body's position on set-up and every frame, but takes only the sign of its horizontal
 * scale.
 */
#include "bosses/BossMeshFollow.hpp"

#include <cmath>

#include "engine/GameObject.hpp"

namespace hop {

void BossMeshFollow::Follow() {
    const GameObject* b = body.get();
    if (!b) return;
    gameObject().SetPosition(b->position());
    const Vec2 s = gameObject().localScale();
    const float facing = b->lossyScale().x < 0.0f ? -1.0f : 1.0f;
    // Dropping the old sign first keeps repeated frames from flipping it back: -2 with a
    // right-facing body gives 2.
    gameObject().SetLocalScale({facing * std::fabs(s.x), s.y});
}

}  // namespace hop

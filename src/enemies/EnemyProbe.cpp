/*
 * Casts short lines from a marker, down for ground or sideways for a wall, and reduces the result
 * to hit or no hit. A null marker counts as no hit.
 */
#include "enemies/EnemyProbe.hpp"

#include "core/Layers.hpp"
#include "engine/GameObject.hpp"

namespace hop {

bool EnemyProbe::Down(const GameObject* marker, RaycastHit (&buffer)[1]) {
    if (!marker) return false;
    const Vec2 from = marker->position();
    return Physics::LineCast(from, {from.x, from.y - DownLength}, Layers::WallMask, buffer, 1) > 0;
}

bool EnemyProbe::Wall(const GameObject* marker, bool right, float radius, RaycastHit (&buffer)[1]) {
    if (!marker) return false;
    const Vec2 from = marker->position();
    // From x = 2 with a radius of 0.2 the line ends at 2.2 facing right and at 1.8 facing left.
    return Physics::LineCast(from, {from.x + (right ? radius : -radius), from.y}, Layers::WallMask, buffer, 1) > 0;
}

}  // namespace hop

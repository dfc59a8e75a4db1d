/*
 * Sets the red bug's velocity on each update: a dead one fades and loses its horizontal speed, a
 * living one walks and turns at walls.
 */
#include "enemies/RedBugMovement.hpp"

#include "enemies/EnemyProbe.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

Vec2 RedBugMovement::GetEnemyFinalVelocity() const { return {0.0f, rb ? rb->velocity().y : 0.0f}; }

void RedBugMovement::UpdateEnemy() {
    if (died) {
        FadeEnemy();
        rb->SetVelocity(GetEnemyFinalVelocity());
        return;
    }
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, rb->velocity().y});
    // A waiting turn is tried first, which skips the wall probe.
    if (flipQueued || EnemyProbe::Wall(wallCheck.get(), moveRight, wallCheckRadius, linecastArray)) Flip();
}

void RedBugMovement::Flip() {
    flipQueued = true;
    // Turning in mid-fall would send it back over the ledge it left.
    if (rb->velocity().y < FallingVelocity) return;
    flipQueued = false;
    // The base class makes the actual turn; this override only decides when.
    BugMovement::Flip();
}

}  // namespace hop

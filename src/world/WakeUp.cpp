/*
 * Carries an object's position and velocity across a sleep: SetSleep saves them, Wake writes them
 * back, and OverwriteSaved can replace them in between. Without a rigidbody nothing is saved or
 * restored.
 */
#include "world/WakeUp.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void WakeUp::OnSetup() { rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>()); }

void WakeUp::SetSleep() {
    Rigidbody* body = rb.get();
    if (!body) return;
    sleeped = true;
    const Vec2 p = gameObject().position();
    x = p.x;
    y = p.y;
    const Vec2 v = body->velocity();
    velX = v.x;
    velY = v.y;
}

void WakeUp::Wake() {
    Rigidbody* body = rb.get();
    // The flag is not cleared here, so a repeated Wake applies the same saved state again.
    if (!body || !sleeped) return;
    // A walker or a falling enemy carries on exactly as it was left.
    body->SetVelocity({velX, velY});
    gameObject().SetPosition({x, y});
}

void WakeUp::OverwriteSaved(Vec2 position, Vec2 velocity) {
    if (!sleeped) return;
    x = position.x;
    y = position.y;
    velX = velocity.x;
    velY = velocity.y;
}

}  // namespace hop

/*
 * Gives a cloud a random leftward speed and, after a short settling time, keeps it within reach of
 * its parent layer.
 */
#include "blocks/cloudMovement.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void cloudMovement::OnSetup() {
    rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>());
    StartDrifting();
}

// Each showing again (a theme change) gives a new speed.
void cloudMovement::OnEnable() {
    // Before set-up there is no body reference yet, and OnSetup starts the drift itself.
    if (IsSetUp()) StartDrifting();
}

void cloudMovement::StartDrifting() {
    if (Rigidbody* body = rb.get()) body->SetVelocity({-Random::Range(minVelocity, maxVelocity), 0.0f});
}

void cloudMovement::OnStep() {
    freq += 1.0f;
    if (freq <= SettleSteps) return;
    GameObject* layer = gameObject().parent();
    if (!layer) return;
    const Vec2 p = gameObject().position();
    // With the layer at x 100, a cloud at 84.9 lands at 114.9.
    if (layer->position().x - p.x > WrapBehind) gameObject().SetPosition({p.x + WrapJump, p.y});
}

}  // namespace hop

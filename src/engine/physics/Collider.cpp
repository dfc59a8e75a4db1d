/*
 * Ties a collider's settings and life cycle to the current PhysicsScene. Setters store the value
 * before they notify the scene, so it reads the new one; with no current scene the value is just
 * kept. While rec_ is null the queries fall back to no body, the collider's own object, not in the
 * world and id 0.
 */
#include "engine/physics/Collider.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsScene.hpp"

namespace hop {

// rec_ keeps its null default, so the copy does not share the original's record.
Collider::Collider(const Collider& other)
    : Component(other),
      trigger_(other.trigger_),
      oneWay_(other.oneWay_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider::~Collider() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->ForgetCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (PhysicsScene* s = PhysicsScene::Current()) s->ColliderSettingsChanged(*this);
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (PhysicsScene* s = PhysicsScene::Current()) s->ColliderSettingsChanged(*this);
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (PhysicsScene* s = PhysicsScene::Current()) s->ColliderSettingsChanged(*this);
}

// Needs no notice to the scene: ContactTracker::PreSolve reads the flag from the collider each
// time.
void Collider::SetOneWay(bool oneWay) { oneWay_ = oneWay; }

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const { return rec_ && rec_->body ? rec_->body->rb : nullptr; }

GameObject* Collider::bodyObject() const { return rec_ && rec_->body ? rec_->body->object : owner(); }

bool Collider::inWorld() const { return rec_ && rec_->inWorld; }

uint32_t Collider::logicalId() const { return rec_ ? rec_->id : 0u; }

void Collider::OnEnable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->JoinCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->LeaveCollider(*this);
}

void Collider::OnDestroyed() { OnDisable(); }

void Collider::ShapeChanged() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->RebuildCollider(*this);
}

}  // namespace hop

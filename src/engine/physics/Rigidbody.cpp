/*
 * Keeps a body's settings in fields and mirrors them to a Box2D body while rec_ provides one.
 * Motion is read from that live body when there is one and from the fields otherwise. Type, mass,
 * joining and leaving go through PhysicsScene, and those calls are skipped when no scene is
 * current.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsScene.hpp"

namespace hop {
namespace {
b2Body* B2(BodyRec* rec) { return rec ? rec->body : nullptr; }
}  // namespace

// Reads motion through the getters, so a simulated source hands over its present speed rather than
// a stored one. rec_, force_ and torque_ are not copied and start at their defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      type_(other.type_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      fixedRotation_(other.fixedRotation_),
      continuous_(other.continuous_) {}

Rigidbody::~Rigidbody() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->ForgetBody(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (PhysicsScene* s = PhysicsScene::Current()) s->ApplyBodyType(*this);
}

Vec2 Rigidbody::velocity() const {
    if (b2Body* b = B2(rec_)) return FromB2(b->GetLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = B2(rec_)) b->SetLinearVelocity(ToB2(v));
}

float Rigidbody::angularVelocity() const {
    // Box2D works in radians, this class in degrees: pi radians per second reads as 180.
    if (b2Body* b = B2(rec_)) return b->GetAngularVelocity() * RadToDeg;
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = B2(rec_)) b->SetAngularVelocity(degreesPerSecond * DegToRad);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(mass > 0.0f)) return;
    mass_ = mass;
    if (PhysicsScene* s = PhysicsScene::Current()) s->ApplyMass(*this);
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = B2(rec_)) b->SetGravityScale(scale);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (b2Body* b = B2(rec_)) {
        b->SetFixedRotation(fixed);  // resets Box2D's mass: ours again
        if (PhysicsScene* s = PhysicsScene::Current()) s->ApplyMass(*this);
    }
}

void Rigidbody::SetContinuous(bool on) {
    continuous_ = on;
    if (b2Body* b = B2(rec_)) b->SetBullet(on);
}

void Rigidbody::AddForce(Vec2 force) {
    force_ += force;
    // The flag wakes a sleeping body, which would otherwise ignore the force.
    if (b2Body* b = B2(rec_)) b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddTorque(float torque) {
    torque_ += torque;
    if (b2Body* b = B2(rec_)) b->ApplyTorque(torque, true);
}

Vec2 Rigidbody::position() const {
    if (b2Body* b = B2(rec_)) return FromB2(b->GetPosition());
    // With neither a body nor an owner the result is the origin.
    return owner() ? owner()->position() : Vec2{};
}

void Rigidbody::OnEnable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->JoinBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->LeaveBody(*this);
}

void Rigidbody::OnDestroyed() { OnDisable(); }

}  // namespace hop

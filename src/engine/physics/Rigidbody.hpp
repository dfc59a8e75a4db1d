#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

struct BodyRec;

enum class BodyType { Dynamic, Kinematic, Static };

// A simulated body on a scene object. Its colliders are the colliders on the
// object and on children without a nearer body. Settings written while the
// object is inactive are kept and applied when it joins the world again.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    explicit Rigidbody(BodyType type) : type_(type) {}
    // Copies the settings and the current motion; the copy has its own body.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    BodyType bodyType() const { return type_; }
    // Keeps position, re-applies the mass; kinematic bodies ignore gravity and forces.
    void SetBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return mass_; }
    // Explicit, never derived from collider area.
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // Swept collision against other moving bodies (fast projectiles).
    bool continuous() const { return continuous_; }
    void SetContinuous(bool on);

    // Acts during the next step only: dv = F h / m. Several add up; a velocity
    // set afterwards in the same hook is the base the force adds to.
    void AddForce(Vec2 force);
    // Acts during the next step only: dw = torque h / I.
    void AddTorque(float torque);

    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    friend class PhysicsScene;
    BodyRec* rec_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0.0f;  // degrees per second
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    bool continuous_ = false;
    Vec2 force_{};  // forces of the coming step, kept for kind changes
    float torque_ = 0.0f;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Rigidbody;
struct JointRec;

// Pins this object's body to another body or to a world point, free to turn,
// with an optional motor (the mace).
class HingeJoint : public Component {
public:
    static constexpr float MaxMotorTorque = 10000.0f;

    HingeJoint() = default;
    HingeJoint(const HingeJoint& other);
    ~HingeJoint() override;

    // Pivot in this object's local space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 localAnchor);
    // None: the pivot is fixed in the world where it is when the joint forms.
    Rigidbody* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody* body);

    // Degrees per second; a positive speed turns towards smaller z angles.
    void SetMotorSpeed(float degreesPerSecond);
    float motorSpeed() const { return motorSpeed_; }
    bool useMotor() const { return useMotor_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    friend class PhysicsScene;
    JointRec* rec_ = nullptr;
    Vec2 anchor_{};
    Ref<Rigidbody> connected_;
    float motorSpeed_ = 0.0f;
    bool useMotor_ = false;
};

}  // namespace hop

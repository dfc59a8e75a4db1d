/*
 * Holds the hinge's settings and tells the current PhysicsScene when it is enabled or disabled;
 * the scene creates the Box2D joint. The setters store values that the scene reads when the joint
 * forms, and SetMotorSpeed also updates a joint that already exists.
 */
#include "engine/physics/HingeJoint.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

// rec_ stays null in the copy, so the copy gets a joint record of its own when it joins.
HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other),
      anchor_(other.anchor_),
      connected_(other.connected_),
      motorSpeed_(other.motorSpeed_),
      useMotor_(other.useMotor_) {}

HingeJoint::~HingeJoint() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->ForgetJoint(*this);
}

void HingeJoint::SetAnchor(Vec2 localAnchor) { anchor_ = localAnchor; }

void HingeJoint::SetConnectedBody(Rigidbody* body) { connected_ = Ref<Rigidbody>(body); }

void HingeJoint::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    useMotor_ = true;
    if (rec_ && rec_->joint) {
        rec_->joint->EnableMotor(true);
        rec_->joint->SetMaxMotorTorque(MaxMotorTorque);
        // Box2D turns counter-clockwise for positive speeds.
        rec_->joint->SetMotorSpeed(-degreesPerSecond * DegToRad);
    }
}

void HingeJoint::OnEnable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->JoinJoint(*this);
}

void HingeJoint::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::Current()) s->LeaveJoint(*this);
}

void HingeJoint::OnDestroyed() { OnDisable(); }

}  // namespace hop

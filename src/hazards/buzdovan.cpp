/*
 * Keeps a hinged weight swinging by choosing the motor's direction from its angle in each frame;
 * between the two limits the speed set last stays in force.
 */
#include "hazards/buzdovan.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "player/playerLife.hpp"

namespace hop {

void buzdovan::OnSetup() {
    hj = gameObject().Get<HingeJoint>();
    SetMotorSpeed(FirstSwingSpeed);
}

void buzdovan::SetMotorSpeed(float degreesPerSecond) {
    if (hj) hj->SetMotorSpeed(degreesPerSecond);
}

void buzdovan::OnFrame() {
    float z = NormalizeDegrees(gameObject().localRotation());  // 0 to 360
    // Puts the angle between -180 and 180 so that both limits compare directly: 290 becomes -70,
    // which is below -65.
    if (z > 180.0f) z -= 360.0f;
    if (z > angle)
        SetMotorSpeed(speed);
    else if (z < -angle)
        SetMotorSpeed(-speed);
}

void buzdovan::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != GameObjects::PlayerName) return;
    if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife(Cause);
}

}  // namespace hop

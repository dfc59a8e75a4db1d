#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Rigidbody;

// The object's side of the distance activation: it keeps the body's motion
// across a sleep, and `finishedForever` withdraws the object for good.
class WakeUp : public Component {
public:
    void OnSetup() override;

    // Called by the activation just before the object is deactivated.
    virtual void SetSleep();
    // Called by the activation when the object comes back (after activating
    // it, or just before for static objects).
    virtual void Wake();
    // Replaces the state saved by the last sleep, so an object put back
    // while asleep wakes where it was put (nothing saved: nothing to do).
    void OverwriteSaved(Vec2 position, Vec2 velocity);

    // Killed, collected or broken: the activation never wakes it again.
    bool finishedForever = false;

protected:
    bool sleeped = false;  // a state has been saved at least once

private:
    Ref<Rigidbody> rb;
    float velX = 0.0f, velY = 0.0f;  // world units per second
    float x = 0.0f, y = 0.0f;        // world units
};

}  // namespace hop

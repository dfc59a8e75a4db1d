#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class Rigidbody;
class playerJump;

// A platform that sinks while the player stands on or right beside it and
// stops dead when the player leaves; the respawn after a continue puts it
// back where it started.
class PlatformDescending : public Component {
public:
    static constexpr const char* Tag = "PlatformDescending";
    static constexpr float FeetDrop = 0.95f;  // world units from the player's centre to the point tested

    void OnSetup() override;
    void OnStep() override;
    // Back at the start, at rest. Asleep, it also wakes there: the state its
    // wake-up saved when it went to sleep (sunk) is replaced.
    void RestorePosition();

    Ref<Rigidbody> rb;
    Vec2 startPosition;
    Ref<GameObject> playerTransform;
    Ref<class playerJump> playerJump;
    float fallingVelocity = 1.0f;  // world units per second
    float maxDistance = 1.8f;      // world units from the player's feet point to the centre
};

}  // namespace hop

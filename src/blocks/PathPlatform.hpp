#pragma once
#include "engine/Ref.hpp"
#include "player/PlatformBase.hpp"
#include "world/PathMovement.hpp"

namespace hop {

class Animator;
class Rigidbody;

// A floating platform that travels back and forth along the waypoints of its
// holder (the holder's other children), 0.25 below each marker. It carries
// the player who stands on it sideways; vertically its collider does the
// lifting and gravity keeps the player on it going down.
class PathPlatform : public PlatformBase {
public:
    using Direction = PathMovement::Direction;
    static constexpr float MarkerDrop = 0.25f;  // world units: the platform passes this far below each marker

    void OnSetup() override;
    void OnStep() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void AddPlayerVelocity() override;

    float speed = 2.0f;       // world units per second; set in the scene
    bool closedPath = false;  // set in the scene: the waypoints form a loop
    PathMovement path;        // positions, index, dirIndex, dirTarget
    bool playerOnPlatform = false;
    Ref<Animator> playerAnimator;
    Ref<Rigidbody> rbPlayer;
    Ref<Rigidbody> rb;

private:
    void BuildPath();
};

}  // namespace hop

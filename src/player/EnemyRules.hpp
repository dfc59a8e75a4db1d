#pragma once

namespace hop {

class Collider;
class GameObject;
class playerJump;
class playerLife;

// How every enemy tells the player and the player's helpers apart: by the
// exact name or tag of the object carrying the other collider, nothing else.
class EnemyRules {
public:
    static constexpr const char* AnanasTag = "Ananas";  // the player's pineapple bullets
    static constexpr double StompVelocity = -0.2;       // world units per second: falling faster stomps

    // The player object itself.
    static bool IsPlayer(const Collider& other);
    // The shield bubble; "the player" is then its parent.
    static bool IsBubble(const Collider& other);
    static bool IsAnanas(const Collider& other);
    // Whether the player object is falling fast enough to stomp. The velocity
    // is compared widened to double, as the threshold is a double.
    static bool IsStomping(const GameObject& player, double threshold = StompVelocity);
    // The one sound enemies play themselves, for stomps and most deaths.
    static void PlayEnemyDie();

    EnemyRules() = delete;
};

}  // namespace hop

/*
 * Answers stomps, pineapples and the bubble on top of the turtle. OnSetup caches the turtle, the
 * player's jump and body, and fills one handler table for stomps and one for pineapples, both
 * indexed by the turtle's state. OnTriggerEnter picks a handler from them; the bubble bypasses the
 * tables and acts the same in every state.
 */
#include "enemies/TurtleDie.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"

namespace hop {

namespace {
constexpr size_t Index(TurtleMovement::TurtleState s) { return static_cast<size_t>(s); }
}  // namespace

void TurtleDie::OnSetup() {
    using S = TurtleMovement::TurtleState;
    if (GameObject* parent = gameObject().parent()) turtleMovement = parent->Get<TurtleMovement>();
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* player = registry->Player.get()) {
            // The member hides the class of the same name here, so the type needs its hop::
            // prefix.
            playerJump = player->Get<hop::playerJump>();
            playerRB = player->Get<Rigidbody>();
        }
    // A stomp sends a walking turtle or a sliding shell to the dead state and sets a resting shell
    // moving. A falling one ignores it, without bounce or sound.
    playerFuncs[Index(S::ALIVE)] = &TurtleDie::StompIntoShell;
    playerFuncs[Index(S::DEAD)] = &TurtleDie::StompKick;
    playerFuncs[Index(S::DEAD_MOVING)] = &TurtleDie::StompIntoShell;
    playerFuncs[Index(S::DEAD_FALLING)] = &TurtleDie::Nothing;
    ananasFuncs[Index(S::ALIVE)] = &TurtleDie::AnanasIntoShell;
    ananasFuncs[Index(S::DEAD)] = &TurtleDie::AnanasKill;
    ananasFuncs[Index(S::DEAD_MOVING)] = &TurtleDie::AnanasIntoShell;
    ananasFuncs[Index(S::DEAD_FALLING)] = &TurtleDie::Nothing;
}

void TurtleDie::OnTriggerEnter(Collider& other) {
    if (!turtleMovement) return;
    // Read before any call that may change the state, so one touch leads to one transition.
    const size_t state = Index(turtleMovement->state);
    // A player who is not stomping has no effect here; the body trigger handles that touch.
    if (EnemyRules::IsPlayer(other) && PlayerStomping()) {
        (this->*playerFuncs[state])();
    } else if (EnemyRules::IsAnanas(other)) {
        if (turtleMovement->TakeAnanas(other.gameObject())) (this->*ananasFuncs[state])();
    } else if (EnemyRules::IsBubble(other)) {
        // The bubble kills whether or not the player is coming down; only the bounce depends on
        // it.
        if (PlayerStomping()) Bounce();
        EnemyRules::PlayEnemyDie();
        turtleMovement->TurtleDieAnans();
    }
}

bool TurtleDie::PlayerStomping() const {
    // Uses the body cached at set-up, and is false when no player was found then.
    return playerRB && static_cast<double>(playerRB->velocity().y) < EnemyRules::StompVelocity;
}

void TurtleDie::Bounce() {
    if (playerJump) playerJump->EnemyJump();
}

void TurtleDie::StompIntoShell() {
    turtleMovement->ToDeadState();
    Bounce();
    EnemyRules::PlayEnemyDie();
}

void TurtleDie::StompKick() {
    // Stomping a resting shell kicks it into motion, and the bounce lifts the player off it.
    turtleMovement->ToDeadMovingState();
    Bounce();
    EnemyRules::PlayEnemyDie();
}

// Neither pineapple handler bounces the player or plays the death sound, unlike the stomps.
void TurtleDie::AnanasIntoShell() { turtleMovement->ToDeadState(); }

void TurtleDie::AnanasKill() { turtleMovement->TurtleDieAnans(); }

}  // namespace hop

/*
 * Answers touches on the turtle's body by looking up a handler for the turtle's current state.
 * OnSetup finds the parent's movement and the player's life and fills two tables, one for the
 * player and one for pineapples. OnTriggerEnter reads the state, picks the table by what touched,
 * and calls the handler.
 */
#include "enemies/PlayerDieByTurtle.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {
constexpr size_t Index(TurtleMovement::TurtleState s) { return static_cast<size_t>(s); }
}  // namespace

void PlayerDieByTurtle::OnSetup() {
    using S = TurtleMovement::TurtleState;
    // Without a parent this stays null and OnTriggerEnter returns early, which is why the handlers
    // use it unchecked.
    if (GameObject* parent = gameObject().parent()) turtleMovement = parent->Get<TurtleMovement>();
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* player = registry->Player.get()) playerLife = player->Get<hop::playerLife>();
    // The tables are indexed by the state's numeric value. Their slots start out null, so a new
    // state needs an entry in both before a touch can look it up.
    functions[Index(S::ALIVE)] = &PlayerDieByTurtle::Hurt;
    functions[Index(S::DEAD)] = &PlayerDieByTurtle::Nothing;
    functions[Index(S::DEAD_MOVING)] = &PlayerDieByTurtle::HurtIfKickedAWhileAgo;
    functions[Index(S::DEAD_FALLING)] = &PlayerDieByTurtle::Nothing;
    ananasFuncs[Index(S::ALIVE)] = &PlayerDieByTurtle::AnanasIntoShell;
    ananasFuncs[Index(S::DEAD)] = &PlayerDieByTurtle::AnanasKill;
    ananasFuncs[Index(S::DEAD_MOVING)] = &PlayerDieByTurtle::AnanasIntoShell;
    ananasFuncs[Index(S::DEAD_FALLING)] = &PlayerDieByTurtle::Nothing;
}

void PlayerDieByTurtle::OnTriggerEnter(Collider& other) {
    if (!turtleMovement) return;
    // Read once before TakeAnanas runs, so the handler chosen matches the state at contact.
    const size_t state = Index(turtleMovement->state);
    if (EnemyRules::IsPlayer(other)) {
        (this->*functions[state])();
    } else if (EnemyRules::IsAnanas(other)) {
        // The handler runs only if the turtle accepts this pineapple.
        if (turtleMovement->TakeAnanas(other.gameObject())) (this->*ananasFuncs[state])();
    }
}

void PlayerDieByTurtle::Hurt() {
    if (playerLife) playerLife->LostLife("Turtle");
}

void PlayerDieByTurtle::HurtIfKickedAWhileAgo() {
    if (turtleMovement->CanPlayerDieDeadMoving()) Hurt();
}

void PlayerDieByTurtle::AnanasIntoShell() { turtleMovement->ToDeadState(); }

void PlayerDieByTurtle::AnanasKill() { turtleMovement->TurtleDieAnans(); }

}  // namespace hop

/*
 * Spins a blade and, when its holder has other children, moves it along their positions. OnSetup
 * finds the body first because SetPositions needs it to start the path; from then on OnStep lets
 * the path change direction and turns the blade. Touching the player costs a life.
 */
#include "hazards/Saw.hpp"

#include <vector>

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"

namespace hop {

void Saw::OnSetup() {
    rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>());
    GameObject* holder = gameObject().parent();
    // The saw itself is one of the children, so a count of 1 means no path.
    if (holder && holder->childCount() > 1) SetPositions();
    if (GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr)
        playerLife = Ref<class playerLife>(p->Get<class playerLife>());
}

// The holder's other children are the path points, markers only.
void Saw::SetPositions() {
    GameObject* holder = gameObject().parent();
    Rigidbody* body = rb.get();
    if (!body) return;
    std::vector<Vec2> points;
    points.reserve(holder->childCount() - 1);
    for (GameObject* child : holder->children()) {
        // The saw is told from the markers by its name alone, so a marker must not share it.
        if (child->name() == GameObjects::SawName) continue;
        points.push_back(child->position());
        child->SetActive(false);
    }
    // Set before Start, so the path begins with the level's speed.
    path.speed = speed;
    // Seeded from the game's source: the same run starts every saw at the
    // same point.
    SeededRandom random;
    path.Start(std::move(points), closedPath, random, gameObject(), *body);
}

void Saw::OnStep() {
    if (Rigidbody* body = rb.get()) path.TryChangeDirection(gameObject(), *body);
    gameObject().Rotate(-(rotationSpeed * static_cast<float>(Time::FixedDeltaTime)));
}

void Saw::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != GameObjects::PlayerName) return;
    if (class playerLife* life = playerLife.get()) life->LostLife("Saw");
}

}  // namespace hop

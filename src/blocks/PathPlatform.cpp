/*
 * Moves a platform along waypoints and passes its sideways speed to the player riding it. Set-up
 * reads the path from the sibling markers and starts PathMovement, which is then asked on each
 * step whether to change direction. Contacts make and break the link with the player, both in the
 * flag here and in the player's own components, and AddPlayerVelocity has an effect only while
 * that flag is set.
 */
#include "blocks/PathPlatform.hpp"

#include <vector>

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"

namespace hop {
namespace {
bool IsPlayer(const Collider& other) { return other.gameObject().name() == GameObjects::PlayerName; }
}  // namespace

void PathPlatform::OnSetup() {
    if (GameObjects::Instance)
        if (GameObject* p = GameObjects::Instance->Player.get()) {
            playerAnimator = Ref<Animator>(p->Get<Animator>());
            rbPlayer = Ref<Rigidbody>(p->Get<Rigidbody>());
        }
    rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>());
    // Has to come after rb is filled: BuildPath returns without a path when there is no body.
    BuildPath();
}

// The waypoints are the holder's other children, in child order; they are
// markers only and are switched off once read.
void PathPlatform::BuildPath() {
    GameObject* holder = gameObject().parent();
    Rigidbody* body = rb.get();
    if (!holder || !body) return;
    std::vector<Vec2> points;
    // The platform is itself a child of the holder, so the count is at least 1 and the subtraction
    // cannot wrap round.
    points.reserve(holder->childCount() - 1);
    for (GameObject* child : holder->children()) {
        // Without this skip the platform would become one of its own waypoints and be switched off
        // with the markers.
        if (child->name() == GameObjects::PlatformName) continue;
        const Vec2 p = child->position();
        points.push_back({p.x, p.y - MarkerDrop});
        child->SetActive(false);
    }
    path.speed = speed;
    SeededRandom random;
    path.Start(std::move(points), closedPath, random, gameObject(), *body);
}

void PathPlatform::OnStep() {
    if (Rigidbody* body = rb.get()) path.TryChangeDirection(gameObject(), *body);
}

// Only a contact made while not rising from a jump takes the player on; a
// later contact entry may.
void PathPlatform::OnContactEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    Animator* anim = playerAnimator.get();
    if (anim && anim->GetBool("jumping")) return;
    GameObject& p = other.gameObject();
    playerOnPlatform = true;
    if (auto* jump = p.Get<playerJump>()) jump->onMovingPlatform = true;
    if (auto* run = p.Get<player>()) run->platformPlayer = Ref<PlatformBase>(this);
}

void PathPlatform::OnContactExit(Collider& other) {
    if (!IsPlayer(other)) return;
    GameObject& p = other.gameObject();
    playerOnPlatform = false;
    if (auto* jump = p.Get<playerJump>()) jump->onMovingPlatform = false;
    if (auto* run = p.Get<player>()) run->platformPlayer = {};
}

void PathPlatform::AddPlayerVelocity() {
    Rigidbody* player = rbPlayer.get();
    Rigidbody* own = rb.get();
    if (!playerOnPlatform || !player || !own) return;
    const Vec2 v = player->velocity();
    // Added to the player's speed, not put in its place: running at 3 on a platform moving at -2
    // gives 1. Each call adds again, so it belongs once after each fresh setting of the player's
    // speed.
    player->SetVelocity({v.x + own->velocity().x, v.y});
}

}  // namespace hop

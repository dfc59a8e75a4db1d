#include "player/PlayerStartCoordinates.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"
#include "world/ObjectsController.hpp"

namespace hop {

void PlayerStartCoordinates::OnSetup() {
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->color.a = 0.0f;
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (p) {
        const Vec2 start = gameObject().position() - Vec2{0.0f, StartDrop};
        p->SetPosition(start);
        if (auto* anim = p->Get<Animator>()) anim->ResetTrigger("restore");
        // The last safe position starts at the start point, so a fall before
        // the first safe step does not respawn the player at the origin.
        if (auto* restore = p->Get<Restore>()) restore->SetLastPosition(start.x, start.y);
        // The run's reset, in its fixed order, for the parts that exist.
        if (auto* life = p->Get<playerLife>()) life->Begin();
        if (auto* jump = p->Get<playerJump>()) jump->Begin();
        if (auto* run = p->Get<player>()) run->Begin();
        if (auto* rb = p->Get<Rigidbody>()) {
            rb->SetVelocity({0.0f, 0.0f});
            rb->SetGravityScale(6.0f);
        }
        if (auto* anim = p->Get<Animator>()) anim->SetTrigger("restore");
    }
    if (ObjectsController::Instance) ObjectsController::Instance->SetEdgesFromCameraZone();
    // The marker acts once per scene load.
    gameObject().SetActive(false);
}

}  // namespace hop

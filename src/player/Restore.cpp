/*
 * Brings the player's components into a playable state, in two ways. A new run, fresh or from a
 * checkpoint, passes through InitializeScripts, which begins the per-run components again. A
 * continue passes through RestorePlayer, which has its own shorter sequence and returns the player
 * to lastX and lastY. Those two values must therefore be set before a respawn can happen, by the
 * start code first and by later safe steps after that.
 */
#include "player/Restore.hpp"

#include <vector>

#include "blocks/PathPlatform.hpp"
#include "blocks/PlatformDescending.hpp"
#include "boosts/AnanasController.hpp"
#include "boosts/ShieldController.hpp"
#include "bosses/HealthBarController.hpp"
#include "core/GameLoopController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiImage.hpp"
#include "flow/GameOverController.hpp"
#include "flow/Scores.hpp"
#include "flow/StartingLevel.hpp"
#include "player/CollisionController.hpp"
#include "player/Progress.hpp"
#include "player/TimeController.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"
#include "ui/UIAnimation.hpp"
#include "world/ObjectsController.hpp"

namespace hop {

void Restore::OnSetup() { collisionController = Ref<CollisionController>(gameObject().Get<CollisionController>()); }

CollisionController* Restore::Collision() {
    // The start marker may call in before this component's set-up.
    if (!collisionController) collisionController = Ref<CollisionController>(gameObject().Get<CollisionController>());
    return collisionController.get();
}

void Restore::UpdatePlayerCollider(bool enable) {
    if (auto* box = gameObject().Get<BoxCollider>()) box->SetEnabled(enable);
}

void Restore::InitializeScripts() {
    GameObject& o = gameObject();
    // Each step is the reset of one per-run component; a component the
    // player does not carry is skipped, the order of the others holds.
    if (HealthBarController* bar = HealthBarController::Instance.get()) bar->HideHealthBar();
    if (auto* ananas = o.Get<AnanasController>()) ananas->Begin();
    if (auto* scores = o.Get<Scores>()) scores->Begin();
    if (auto* time = o.Get<TimeController>()) time->Begin();
    if (auto* progress = o.Get<Progress>()) progress->Begin();
    if (auto* life = o.Get<playerLife>()) life->Begin();
    if (auto* gameOver = o.Get<GameOverController>()) gameOver->Begin();
    if (auto* jump = o.Get<playerJump>()) jump->Begin();
    if (auto* run = o.Get<player>()) run->Begin();
    // Speed left from an earlier run is dropped, so the player does not enter the new one already
    // moving.
    if (auto* rb = o.Get<Rigidbody>()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(GravityScaleStart);
    }
    UpdatePlayerCollider(true);
    if (auto* anim = o.Get<Animator>()) anim->SetTrigger("restore");
    if (GameObject* banner = movement.get())
        if (auto* starting = banner->Get<StartingLevel>()) starting->Begin();
}

// Leaves lastX and lastY alone, so the respawn point has to be set separately, as the start marker
// does when it runs these same two steps itself.
void Restore::StartLevel() {
    InitializeScripts();
    DisableCanvasAndFadePanel();
}

void Restore::StartLevelCheckPoint() {
    InitializeScripts();
    if (auto* shield = gameObject().Get<ShieldController>()) shield->BecomeUnstoppable(true);
    // Must come before the call below, which passes on lastX and lastY; without PlayerInfo they
    // keep their earlier values.
    if (PlayerInfo* info = PlayerInfo::Instance.get()) SetLastPosition(info->checkPointX, info->checkPointY);
    if (CollisionController* c = Collision()) c->SetPlayerTransformPosition(lastX, lastY);
    DisableCanvasAndFadePanel();
}

// Does not go through InitializeScripts: Scores, Progress and the level banner are not begun
// again, and the clock is topped up by AddTime instead of being reset.
void Restore::RestorePlayer() {
    GameObject& o = gameObject();
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Click.get());
    Time::timeScale = 1.0;
    if (auto* time = o.Get<TimeController>()) time->AddTime();
    if (auto* rb = o.Get<Rigidbody>()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(GravityScaleRestore);
    }
    UpdatePlayerCollider(true);
    if (auto* anim = o.Get<Animator>()) anim->SetTrigger("restore");
    if (auto* life = o.Get<playerLife>()) life->Restore();
    if (auto* gameOver = o.Get<GameOverController>()) gameOver->Begin();
    if (auto* loop = o.Get<GameLoopController>()) loop->PlayGameLoop();
    if (auto* run = o.Get<player>()) {
        // Both sides of a ride that the game over cut short are cleared:
        // left set, the respawned player would be carried and could jump in
        // mid-air.
        if (auto* jump = o.Get<playerJump>()) jump->onMovingPlatform = false;
        // The platform is reached through platformPlayer, so its flag has to be cleared before
        // that reference is emptied. A platform of another type fails the cast and only loses the
        // reference.
        if (auto* path = dynamic_cast<PathPlatform*>(run->platformPlayer.get())) path->playerOnPlatform = false;
        run->platformPlayer = {};
    }
    // The move comes before the platforms, the collision controller and the object update, so the
    // last of these already finds the player at the respawn point.
    o.SetPosition({lastX, lastY});
    for (const Ref<PlatformDescending>& platform : descendingPlatforms)
        if (PlatformDescending* d = platform.get()) d->RestorePosition();
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->StartShowUIAnimation();
    if (CollisionController* c = Collision()) c->SetPlayerTransformPosition(lastX, lastY);
    // Objects around the new position wake at once, not on the next pass.
    if (ObjectsController* objects = ObjectsController::Instance.get()) objects->UpdateAllObjects();
}

void Restore::DisableCanvasAndFadePanel() {
    if (GameObject* canvas = menuCanvas.get()) canvas->SetActive(false);
    if (UiImage* fade = fadePanelGame.get()) {
        // Only the alpha is cleared, so the panel keeps its own colour and is still transparent
        // when it is next switched on.
        fade->color = Color{fade->color.r, fade->color.g, fade->color.b, 0.0f};
        fade->gameObject().SetActive(false);
    }
}

}  // namespace hop

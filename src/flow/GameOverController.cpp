#include "flow/GameOverController.hpp"

#include "boosts/ShieldController.hpp"
#include "core/AnalyticsController.hpp"
#include "core/GameLoopController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"

namespace hop {

void GameOverController::OnSetup() {
    Begin();
    TakeReferences();
}

void GameOverController::TakeReferences() {
    GameObject& o = gameObject();
    rb = o.Get<Rigidbody>();
    animator = o.Get<Animator>();
    playerLife = o.Get<class playerLife>();
}

void GameOverController::Begin() {
    if (GameObject* panel = gameOverPanel.get()) panel->SetActive(false);
    showedGameOverPanel = false;
}

void GameOverController::GameOverAnimation() {
    // A hit or a death zone may end the run before this component's set-up.
    if (!playerLife) TakeReferences();
    GameObject& o = gameObject();
    if (playerLife) {
        playerLife->SetNumberOfLives(0);
        playerLife->Deactivate();
    }
    if (auto* loop = o.Get<GameLoopController>()) loop->StopGameLoop();
    // The player now falls through everything, and no further hit arrives.
    if (auto* box = o.Get<BoxCollider>()) box->SetEnabled(false);
    if (auto* shield = o.Get<ShieldController>()) shield->EndBoost();
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->GameOver.get());
    if (rb) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->AddForce({0.0f, DeathJumpImpulse / static_cast<float>(Time::FixedDeltaTime)});
        rb->SetGravityScale(DeathGravityScale);
    }
    if (animator) {
        animator->ResetTrigger("restore");
        animator->SetTrigger("death");
    }
    const int level = SceneLoader::GetPlayingLevel();
    if (PlayerInfo* info = PlayerInfo::Instance.get(); info && level == info->currentLevel)
        info->SetCurrentLevelAttempts(info->currentLevelAttempts + 1);
    levelFailData["position"] = AnalyticsController::FailPosition(o.position().x);
    AnalyticsController::CustomEvent(AnalyticsController::LevelFailEventName(level), levelFailData);
}

}  // namespace hop

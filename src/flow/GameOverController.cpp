/*
 * Carries a lost run from the death jump to the game-over panel. GameOverAnimation takes the
 * player out of play, throws it upwards and records the loss; OnStep then watches the fall and,
 * once the player is low enough, calls the listener that fills the panel. The flags lossPending
 * and showedGameOverPanel make each stage happen once per loss, and Begin clears both for the next
 * one.
 */
#include "flow/GameOverController.hpp"

#include "boosts/ShieldController.hpp"
#include "core/AnalyticsController.hpp"
#include "core/GameLoopController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "flow/GameOverListener.hpp"
#include "flow/LevelCompleteController.hpp"
#include "player/playerLife.hpp"
#include "ui/AdMobController.hpp"
#include "ui/UIAnimation.hpp"

namespace hop {

void GameOverController::OnSetup() {
    Begin();
    TakeReferences();
}

// Called from set-up, and from GameOverAnimation when a loss comes first. Without an engine the
// two scene lookups stay empty, and their users test for that.
void GameOverController::TakeReferences() {
    GameObject& o = gameObject();
    rb = o.Get<Rigidbody>();
    animator = o.Get<Animator>();
    playerLife = o.Get<class playerLife>();
    if (!Engine::Exists()) return;
    adMobController = Ref<AdMobController>(Engine::Get().scene().FindComponent<AdMobController>());
    gameOverListener = Ref<GameOverListener>(Engine::Get().scene().FindComponent<GameOverListener>());
}

void GameOverController::Begin() {
    if (GameObject* panel = gameOverPanel.get()) panel->SetActive(false);
    showedGameOverPanel = false;
    lossPending = false;
}

// All four conditions matter: a loss whose player is still falling does not count yet, nor does
// one whose player has been made active again.
bool GameOverController::IsInGameOver() const {
    return lossPending && showedGameOverPanel && playerLife && !playerLife->IsActive();
}

void GameOverController::OnStep() {
    if (!lossPending || !playerLife || playerLife->IsActive()) return;
    if (!(gameObject().position().y < PanelBelowY)) return;
    // This comes before the test below, so gravity is held at zero on every later step too, not
    // just when the panel opens.
    if (rb) rb->SetGravityScale(0.0f);  // it keeps drifting at its speed, out of sight
    if (showedGameOverPanel) return;
    // Set before the calls below, so the panel and the advertisement are requested once per loss.
    showedGameOverPanel = true;
    if (GameOverListener* listener = gameOverListener.get()) listener->OnGameOver();
    if (AdMobController* ads = adMobController.get()) ads->ShowInterstitialAd(true);
}

void GameOverController::GameOverAnimation() {
    // A hit or a death zone may end the run before this component's set-up.
    if (!playerLife) TakeReferences();
    GameObject& o = gameObject();
    // A finished level is never lost, and one loss is handled once.
    if (auto* complete = o.Get<LevelCompleteController>(); complete && complete->completed) return;
    if (lossPending) return;
    // Set before anything else changes, so a second loss reported in the same step returns above
    // without counting another attempt.
    lossPending = true;
    if (playerLife) {
        playerLife->SetNumberOfLives(0);
        // OnStep waits for an inactive playerLife; a player left active would fall without the
        // panel opening.
        playerLife->Deactivate();
    }
    if (auto* loop = o.Get<GameLoopController>()) loop->StopGameLoop();
    // The player now falls through everything, and no further hit arrives.
    if (auto* box = o.Get<BoxCollider>()) box->SetEnabled(false);
    if (auto* shield = o.Get<ShieldController>()) shield->EndBoost();
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->StartHideUIAnimation();
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->GameOver.get());
    if (rb) {
        // Clearing the old speed first gives the same jump height whether the player was falling
        // or rising.
        rb->SetVelocity({0.0f, 0.0f});
        // Dividing by the step turns the impulse into a force: with a step of 0.02 s, 18 / 0.02 =
        // 900, which over that one step gives 18 again.
        rb->AddForce({0.0f, DeathJumpImpulse / static_cast<float>(Time::FixedDeltaTime)});
        rb->SetGravityScale(DeathGravityScale);
    }
    if (animator) {
        animator->ResetTrigger("restore");
        animator->SetTrigger("death");
    }
    const int level = SceneLoader::GetPlayingLevel();
    // Only the level the player has progressed to counts attempts; losing a replayed earlier level
    // leaves the number alone.
    if (PlayerInfo* info = PlayerInfo::Instance.get(); info && level == info->currentLevel)
        info->SetCurrentLevelAttempts(info->currentLevelAttempts + 1);
    levelFailData["position"] = AnalyticsController::FailPosition(o.position().x);
    AnalyticsController::CustomEvent(AnalyticsController::LevelFailEventName(level), levelFailData);
}

}  // namespace hop

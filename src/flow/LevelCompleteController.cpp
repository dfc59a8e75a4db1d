/*
 * Ends a run at the finish. LevelComplete freezes the player and starts two sequences side by
 * side: one fades the player out, the other waits for the jingle and then opens the rating prompt
 * or the panel with the scoring. If the prompt opens, the sequence ends there and CloseRatePanel
 * has to carry on to the scoring. The completed flag, which GameOverController also reads, keeps a
 * finished run from being finished again or lost.
 */
#include "flow/LevelCompleteController.hpp"

#include "boosts/ShieldController.hpp"
#include "core/GameLoopController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "player/PlayerSkinController.hpp"
#include "player/Restore.hpp"
#include "player/playerLife.hpp"
#include "ui/UIAnimation.hpp"

namespace hop {

void LevelCompleteController::OnSetup() { TakeReferences(); }

void LevelCompleteController::TakeReferences() {
    GameObject& o = gameObject();
    rb = o.Get<Rigidbody>();
    animator = o.Get<Animator>();
    shieldController = o.Get<ShieldController>();
}

// Levels 3 and 9 give remainders 0 and 0, level 4 gives 1. Levels 1 and 2 give -2 and -1, so the
// prompt does not appear before level 3.
bool LevelCompleteController::ShowsRatePrompt(int level, bool rated) {
    return !rated && (level - RateFirstLevel) % RateEvery == 0;
}

void LevelCompleteController::LevelComplete() {
    if (completed) return;
    // The finish may be touched before OnSetup has run; rb stands for all three references.
    if (!rb) TakeReferences();
    GameObject& o = gameObject();
    auto* life = o.Get<playerLife>();
    // A player who lost in this very step has no finish to reach.
    if (life && !life->IsActive()) return;
    // Set only after the test for a lost player, as GameOverController ignores a loss once it is
    // true.
    completed = true;
    if (life) life->Deactivate();
    if (auto* loop = o.Get<GameLoopController>()) loop->StopGameLoop();
    if (auto* restore = o.Get<Restore>()) restore->UpdatePlayerCollider(false);
    if (shieldController) shieldController->EndBoost();
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->StartHideUIAnimation();
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->LevelComplete.get());
    if (rb) {
        rb->SetVelocity({0.0f, 0.0f});
        // With speed cleared but gravity left on, the frozen player would sink during the fade.
        rb->SetGravityScale(0.0f);
    }
    if (animator) animator->SetEnabled(false);  // the pose freezes
    // Old handles are stopped first, so no earlier wait or fade runs beside the new ones.
    StopSequence(panelWait_);
    StopSequence(fade_);
    panelWait_ = StartSequence(WaitThenShowPanel());
    fade_ = StartSequence(FadePlayerLevelComplete());
}

Routine LevelCompleteController::WaitThenShowPanel() {
    const AudioSource* jingle = SoundManager::Instance ? SoundManager::Instance->LevelComplete.get() : nullptr;
    // Without a sound manager or a jingle the wait is 0 seconds and the panel follows without
    // delay.
    co_await WaitSeconds{jingle ? jingle->ClipLength() : 0.0};
    const PlayerInfo* info = PlayerInfo::Instance.get();
    if (ShowsRatePrompt(SceneLoader::GetPlayingLevel(), info && info->RatedGame())) {
        // A level that is due a prompt but has no prompt object falls through to the panel, so the
        // scoring is not lost.
        if (GameObject* prompt = ratePanel.get()) {
            prompt->SetActive(true);
            co_return;  // the scoring waits for the prompt to close
        }
    }
    ShowPanelAndScore();
}

// Once the score is stored this is false even if the prompt is still active, so nobody waits for a
// button that no longer matters.
bool LevelCompleteController::RatePromptWaiting() const {
    const GameObject* prompt = ratePanel.get();
    const auto* scores = gameObject().Get<Scores>();
    return completed && prompt && prompt->activeSelf() && !(scores && scores->scoreStored);
}

void LevelCompleteController::CloseRatePanel() {
    // Without a finished run there is nothing to score.
    if (!completed) return;
    if (GameObject* prompt = ratePanel.get()) prompt->SetActive(false);
    ShowPanelAndScore();
}

void LevelCompleteController::ShowPanelAndScore() {
    if (GameObject* panel = levelCompletePanel.get()) panel->SetActive(true);
    // Scoring starts after the panel is active, so the count-up plays on a visible panel.
    if (auto* scores = gameObject().Get<Scores>()) scores->LevelComplete();
}

Routine LevelCompleteController::FadePlayerLevelComplete() {
    // Alpha lost per physics step: with a step of 0.02 s it is 0.02 / 0.75, about 0.027, so the
    // fade takes about 38 steps.
    const float step = static_cast<float>(Time::FixedDeltaTime / FadeSeconds);
    // The skin controller has precedence; the player's own sprite is tinted only when there is
    // none.
    auto tint = [this](Color c) {
        if (PlayerSkinController* skins = PlayerSkinController::Instance.get())
            skins->SetPlayerColor(c);
        else if (auto* sprite = gameObject().Get<SpriteRenderer>())
            sprite->materialColor = c;
    };
    const WaitStep nextStep;
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= step) {
        tint({1, 1, 1, alpha});
        co_await nextStep;
    }
    // The loop ends without drawing the value that reached zero or below, so full transparency is
    // set here.
    tint({1, 1, 1, 0});
}

}  // namespace hop

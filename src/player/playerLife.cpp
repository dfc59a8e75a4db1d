#include "player/playerLife.hpp"

#include <algorithm>

#include "boosts/ShieldController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "flow/GameOverController.hpp"

namespace hop {

void playerLife::OnSetup() {
    shieldController = Ref<ShieldController>(gameObject().Get<ShieldController>());
    Begin();
    UpdateBoost();
    InitButtons();
}

ShieldController* playerLife::Shield() {
    // The level start may reset the lives before this component's set-up.
    if (!shieldController) shieldController = Ref<ShieldController>(gameObject().Get<ShieldController>());
    return shieldController.get();
}

void playerLife::OnStep() {
    if (!isActive_) return;
    if (ShieldController* shield = Shield()) shield->HandleUnstoppable();
}

void playerLife::LostLife(const char* cause) {
    ShieldController* shield = Shield();
    if (shield && shield->IsBoostActive()) return;
    // Two hazards in the step of the last life both report a hit before the
    // game over's disabled collider can stop the second one.
    if (!isActive_ || livesLeft <= 0) return;
    livesLeft -= 1;
    hitsTaken.Count(cause);
    UpdateHearts();
    if (livesLeft == 0) {
        if (auto* gameOver = gameObject().Get<GameOverController>()) gameOver->GameOverAnimation();
        return;
    }
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->LostLife.get());
    // Further hits in this step are ignored from here on.
    if (shield) shield->BecomeUnstoppable(false);
}

void playerLife::AddLife() {
    livesLeft = std::min(livesLeft + 1, MaxLives);
    UpdateHearts();
}

void playerLife::Begin() {
    if (ShieldController* shield = Shield()) shield->ResetBoost();
    isActive_ = true;
    livesLeft = 1;
    UpdateHearts();
}

void playerLife::Restore() {
    isActive_ = true;
    livesLeft = 2;
    UpdateHearts();
    if (ShieldController* shield = Shield()) shield->BecomeUnstoppable(false);
}

void playerLife::SetNumberOfLives(int lives) {
    livesLeft = lives;
    UpdateHearts();
}

void playerLife::OnBoostClick() {
    if (BoostsLeft() < 1 || !isActive_ || livesLeft >= MaxLives) return;
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Boost.get());
    livesLeft = MaxLives;
    UpdateHearts();
    // Stored later with the other deferred stocks.
    PlayerInfo::Instance->boostLife -= 1;
    UpdateBoost();
}

int playerLife::BoostsLeft() const { return PlayerInfo::Instance ? PlayerInfo::Instance->boostLife : 0; }

void playerLife::UpdateHearts() {
    const Ref<UiImage>* hearts[MaxLives] = {&life1, &life2, &life3};
    for (int k = 0; k < MaxLives; ++k)
        if (UiImage* heart = hearts[k]->get()) heart->color = livesLeft >= k + 1 ? LifeColorFilled : LifeColorNotFilled;
}

}  // namespace hop

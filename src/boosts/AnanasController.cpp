/*
 * Keeps the pineapple count for the level and spends ANANAS boosts to raise it. Changes to the
 * count are followed by ShowCount, while the boost stock lives in PlayerInfo and its labels are
 * refreshed by UpdateBoost.
 */
#include "boosts/AnanasController.hpp"

#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "core/TextController.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UiText.hpp"
#include "player/playerLife.hpp"

namespace hop {

void AnanasController::OnSetup() {
    playerLife = gameObject().Get<class playerLife>();
    ShowCount();
    UpdateBoost();
    InitButtons();
}

void AnanasController::Begin() {
    const int n = SceneLoader::GetPlayingLevel();
    // After a boost, 10 left stay 10 on a reset in the same level, but 2 left go back to 3 and
    // count as unbought again.
    if (n != lastLevel || !boughtAnanas || ananasLeft <= KeptAbove) {
        boughtAnanas = false;
        ananasLeft = StartAnanas;
    }
    ShowCount();
    lastLevel = n;
}

void AnanasController::AddAnanas() {
    ++ananasLeft;
    ShowCount();
}

void AnanasController::RemoveAnanas() {
    --ananasLeft;
    ShowCount();
}

void AnanasController::OnBoostClick() {
    PlayerInfo* info = PlayerInfo::Instance.get();
    // Refusals leave the stock untouched, because Boost::BoostClick compares it before and after
    // to tell whether an item was spent.
    if (!info || BoostsLeft() == 0 || !playerLife || !playerLife->IsActive()) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Boost.get());
    boughtAnanas = true;
    ananasLeft += BoostAnanas;
    // Stored with the other boost counts at the end of the run.
    --info->boostAnanas;
    ShowCount();
    UpdateBoost();
}

int AnanasController::BoostsLeft() const {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    return info ? info->boostAnanas : 0;
}

void AnanasController::ShowCount() {
    if (UiText* text = ananasLeftText.get()) TextController::Instance.SetText(text, ananasLeft, 2);
}

}  // namespace hop

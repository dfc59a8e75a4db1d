/*
 * Handles the taps on the rating prompt: both handlers first check that it is still open, and both
 * finish by asking the player's LevelCompleteController to close it.
 */
#include "ui/RateController.hpp"

#include "core/GameLinks.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/Scores.hpp"

namespace hop {

bool RateController::PromptOpen() const {
    const GameObject* p = prompt.get();
    // An unset prompt counts as open, so the buttons still work without that reference.
    return !p || p->activeInHierarchy();
}

void RateController::OnRateButtonClick() {
    if (!PromptOpen()) return;
    // Only the address from the settings is ever opened.
    GameLinks::OpenGameURL();
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->Rate();
    GameObject* p = player.get();
    // Opening the page and recording the rating need no player; the bonus and the closing do.
    if (!p) return;
    if (auto* scores = p->Get<Scores>()) scores->RateButtonClicked();
    if (auto* complete = p->Get<LevelCompleteController>()) complete->CloseRatePanel();
}

void RateController::OnExitPanelClick() {
    if (!PromptOpen()) return;
    GameObject* p = player.get();
    if (auto* complete = p ? p->Get<LevelCompleteController>() : nullptr) complete->CloseRatePanel();
}

}  // namespace hop

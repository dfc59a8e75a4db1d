/*
 * Keeps the menu shop's labels in step with PlayerInfo. The gem label is written on set-up and
 * after a purchase, the boost counts on opening and after a purchase, so OnShopOpen has to be
 * called whenever the panel is shown for the counts to be current.
 */
#include "ui/ShopControllerLevels.hpp"

#include <string>

#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/ToastController.hpp"

namespace hop {

Ref<ShopControllerLevels> ShopControllerLevels::Instance;

namespace {
int CountOf(const PlayerInfo& info, BoostType type) {
    switch (type) {
        case BoostType::LIFE:
            return info.boostLife;
        case BoostType::ANANAS:
            return info.boostAnanas;
        case BoostType::SHIELD:
            return info.boostShield;
        case BoostType::CHECKPOINT:
            break;
    }
    return info.boostCheckPoint;
}
}  // namespace

void ShopControllerLevels::OnSetup() {
    Instance = this;
    ShowGems();
}

void ShopControllerLevels::OnShopOpen() {
    // Walks the types by number, which needs BoostType to run from 0 to BoostTypeCount - 1;
    // BoostTexts is indexed the same way.
    for (int t = 0; t < BoostTypeCount; ++t) ShowCount(static_cast<BoostType>(t));
}

// The menu has no boost components to ask, so the count comes from the
// progress store, as on opening.
void ShopControllerLevels::OnBoostBought(BoostType boostType) {
    ShowGems();
    ShowCount(boostType);
}

void ShopControllerLevels::OnNotEnoughGems() {
    // Buy calls this before taking any gems, so no label needs a redraw.
    if (ToastController* t = ToastController::instance.get())
        t->ActivateToast(NotEnoughGemsText, ToastType::TOAST_SHOP);
}

void ShopControllerLevels::ShowGems() {
    if (UiText* t = TextGems.get())
        if (PlayerInfo* info = PlayerInfo::Instance.get()) t->SetText(std::to_string(info->coins));
}

void ShopControllerLevels::ShowCount(BoostType type) {
    UiText* t = BoostTexts[static_cast<size_t>(type)].get();
    PlayerInfo* info = PlayerInfo::Instance.get();
    // If the label or the PlayerInfo is missing, the old text stays.
    if (t && info) t->SetText(std::to_string(CountOf(*info, type)));
}

}  // namespace hop

#include "boosts/Boost.hpp"

#include <cstdio>

#include "core/AnalyticsController.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/ShopControllerGame.hpp"

namespace hop {

void Boost::InitButtons() {
    const Ref<Boost> self(this);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        UiButton* button = Buttons[i].get();
        if (!button) continue;
        const bool fromPause = i == 1;
        button->AddClickListener([self, fromPause] {
            if (Boost* b = self.get()) b->BoostClick(fromPause);
        });
    }
}

void Boost::BoostClick(bool clickFromPause) {
    // An empty stock opens the in-level shop on this boost instead.
    const int before = BoostsLeft();
    if (before < 1) {
        if (ShopControllerGame* shop = ShopControllerGame::Instance.get())
            shop->OnShopOpen(BoostType(), clickFromPause);
        return;
    }
    OnBoostClick();
    // Only a tap that used a boost is an item spent: the LIFE boost at full
    // lives, a refused checkpoint or an inactive player use nothing.
    if (BoostsLeft() >= before) return;
    AnalyticsController::ItemSpent(clickFromPause ? AnalyticsController::FromPause : AnalyticsController::FromGame,
                                   BoostTypeName(BoostType()));
}

void Boost::UpdateBoost() {
    const int n = BoostsLeft();
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    for (const Ref<UiText>& label : Texts) {
        UiText* text = label.get();
        if (!text) continue;
        text->SetText(digits, static_cast<size_t>(length > 0 ? length : 0));
        text->gameObject().SetActive(n != 0);
    }
    for (const Ref<UiButton>& ref : Buttons) {
        UiButton* button = ref.get();
        if (!button) continue;
        if (GameObject* indicator = button->gameObject().GetChild(EmptyIndicatorIndex)) indicator->SetActive(n == 0);
    }
}

}  // namespace hop

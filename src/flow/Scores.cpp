#include "flow/Scores.hpp"

#include <cstdio>
#include <vector>

#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

void Scores::Begin() {
    // Every run re-opens the scene-load guard.
    SceneLoader::isSceneLoading = false;
    diamondSum = 0;
    coinsSum = 0;
    // Once per reset; gems that appear later (from bricks) are not counted
    // here and can lift a result past every gem placed.
    std::vector<GameObject*> gems;
    Engine::Get().FindWithTag(CoinTag, gems);
    coinsInLevel = static_cast<int>(gems.size());
    ShowCoins();
}

void Scores::UpdateCoins() {
    ++coinsSum;
    ShowCoins();
}

void Scores::UpdateDiamonds() { ++diamondSum; }

void Scores::ShowCoins() {
    UiText* text = coins.get();
    if (!text) return;
    // At least two digits; the display stops at 9999 while the count goes on.
    const int shown = coinsSum > 9999 ? 9999 : coinsSum;
    char digits[8];
    const int length = std::snprintf(digits, sizeof digits, "%02d", shown);
    text->SetText(digits, static_cast<size_t>(length));
}

}  // namespace hop

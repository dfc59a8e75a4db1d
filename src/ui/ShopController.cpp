/*
 * Carries out a purchase for either shop: picks the price table, checks the wallet, takes the
 * gems, adds the boosts, then plays the sound, calls the subclass hook and reports to analytics.
 * OnBoostBought runs after PlayerInfo has been given the new values, so a shop can redraw its
 * labels from there.
 */
#include "ui/ShopController.hpp"

#include "core/AnalyticsController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"

namespace hop {

const ShopController::Table& ShopController::CostsOf(BoostType type) {
    switch (type) {
        case BoostType::LIFE:
            return lifeCost;
        case BoostType::ANANAS:
            return ananasCost;
        case BoostType::SHIELD:
            return shieldCost;
        case BoostType::CHECKPOINT:
            break;
    }
    // CHECKPOINT breaks out to this return, so the function returns a table whatever the value of
    // type.
    return checkPointCost;
}

void ShopController::Buy(BoostType type, int package) {
    PlayerInfo* info = PlayerInfo::Instance.get();
    // Has to come before the tables are indexed: valid packages are 0 to 2.
    if (!info || package < 0 || package >= static_cast<int>(boosts.size())) return;
    const size_t p = static_cast<size_t>(package);
    const int cost = CostsOf(type)[p];
    if (info->coins < cost) {
        OnNotEnoughGems();
        return;
    }
    // With 7000 gems, package 1 of LIFE costs 6200, leaves 800 and adds 9 to the stock.
    info->SetCoins(info->coins - cost);
    const int received = boosts[p];
    switch (type) {
        case BoostType::LIFE:
            info->SetBoostLife(info->boostLife + received);
            break;
        case BoostType::ANANAS:
            info->SetBoostAnanas(info->boostAnanas + received);
            break;
        case BoostType::SHIELD:
            info->SetBoostShield(info->boostShield + received);
            break;
        case BoostType::CHECKPOINT:
            info->SetBoostCheckPoint(info->boostCheckPoint + received);
            break;
    }
    if (SoundManager* s = SoundManager::Instance.get()) SoundManager::PlaySound(s->Shop.get());
    OnBoostBought(type);
    InformAnalytics(type, package);
}

void ShopController::InformAnalytics(BoostType type, int package) const {
    AnalyticsController::ItemAcquired(ShopType(), static_cast<float>(boosts[static_cast<size_t>(package)]),
                                      BoostTypeName(type));
}

}  // namespace hop

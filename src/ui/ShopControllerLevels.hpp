#pragma once
#include <array>

#include "engine/Ref.hpp"
#include "ui/ShopController.hpp"

namespace hop {

class UiText;

// The menu's shop: all four boosts in all three packages, with the wallet
// and the boost counts on show.
class ShopControllerLevels : public ShopController {
public:
    static Ref<ShopControllerLevels> Instance;  // set on set-up
    static constexpr const char* NotEnoughGemsText = "Not enough gems!";

    void OnSetup() override;
    void OnShopOpen();

    void OnBoostBought(BoostType boostType) override;
    void OnNotEnoughGems() override;
    std::string ShopType() const override { return "Shop Levels"; }

    Ref<UiText> TextGems;                                // set in the scene
    std::array<Ref<UiText>, BoostTypeCount> BoostTexts;  // by BoostType, set in the scene

private:
    void ShowGems();
    void ShowCount(BoostType type);
};

}  // namespace hop

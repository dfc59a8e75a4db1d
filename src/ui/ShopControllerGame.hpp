#pragma once
#include <array>
#include <map>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "ui/ShopController.hpp"

namespace hop {

class UiRect;
class UiText;

// The in-level shop: the three packages of one boost, opened from a boost
// button whose stock has run out, during play or from the pause panel.
// While open during play it holds the time scale at 0.
class ShopControllerGame : public ShopController {
public:
    static Ref<ShopControllerGame> Instance;                   // set on set-up
    static constexpr Vec2 PauseShopPosition{-185.0f, -70.0f};  // UI units, beside the pause panel

    ShopControllerGame();
    void OnSetup() override;

    // Opening from play needs the player in play: a shop opened during the
    // death fall would freeze it.
    void OnShopOpen(BoostType boostType, bool fromPause);
    void BuyBoostClicked(int package);
    void ShopExit();
    void UpdateGemsText();
    // Open, and opened from play rather than from the pause panel.
    bool IsPlayShopOpen() const;

    void OnBoostBought(BoostType boostType) override;
    void OnNotEnoughGems() override;
    std::string ShopType() const override { return IsPauseShop ? "Shop Pause" : "Shop Game"; }

    // Set in the scene.
    std::array<Ref<UiText>, 3> ShopPauseTexts;
    std::array<Ref<GameObject>, 3> ShopPauseImages;  // child k + 1 shows the icon of BoostType k
    Ref<GameObject> ShopPanel;                       // child 0 is the animated window
    Ref<UiText> GemsTextGameOver;
    Ref<UiText> GemsText;
    Ref<UiRect> GemsTransform;

    std::map<BoostType, void (ShopController::*)(int)> ShopMethods;
    std::map<BoostType, const Table*> Prices;
    BoostType CurrentBoostType = BoostType::LIFE;
    bool IsPauseShop = false;

private:
    Routine NoGemsAnimation();
    static bool PlayerActive();
    static bool PausePanelShown();
    SequenceHandle pulse_;
};

}  // namespace hop

#include <gtest/gtest.h>

#include "core/PlayerInfo.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiText.hpp"
#include "support/GameLevelFixture.hpp"
#include "ui/PriceTag.hpp"
#include "ui/ShopControllerGame.hpp"

namespace hop::test {
namespace {

// The in-level shop opened by a boost button whose stock ran out.
class GameShopTest : public GameLevelFixture {
protected:
    void SetUp() override {
        LoadLevel({"##############################"}, {{"PlayerStart", {3.5f, 2.25f}}});
        Steps(10);
        PlayerInfo::Instance->SetBoostShield(0);
        shop = ShopControllerGame::Instance.get();
        ASSERT_NE(shop, nullptr);
    }
    bool Open() const { return shop->ShopPanel && shop->ShopPanel->activeSelf(); }
    ShopControllerGame* shop = nullptr;
};

TEST_F(GameShopTest, AnEmptyBoostOpensItsShopAndABuyFillsTheStock) {
    PlayerInfo::Instance->SetCoins(5000);
    Click("boost-shield");
    ASSERT_TRUE(Open());
    EXPECT_EQ(shop->CurrentBoostType, BoostType::SHIELD);
    EXPECT_EQ(Time::timeScale, 0.0);  // play stops while the shop is open
    EXPECT_EQ(shop->ShopPauseTexts[0]->text(), "3200");
    // The shield's prices: 3200 within reach, 8400 and 14000 shown out of it.
    auto affordable = [&](const char* b) { return Named(b)->Get<PriceTag>()->Affordable(); };
    EXPECT_TRUE(affordable("shop-buy-0"));
    EXPECT_FALSE(affordable("shop-buy-1"));
    Click("shop-buy-0");
    EXPECT_EQ(PlayerInfo::Instance->boostShield, 3);
    EXPECT_EQ(PlayerInfo::Instance->coins, 5000 - 3200);
    EXPECT_FALSE(affordable("shop-buy-0"));  // 1800 left
    Click("shop-exit");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Time::timeScale, 1.0);
}

TEST_F(GameShopTest, TooFewGemsBuyNothingAndAnInactivePlayerOpensNoShop) {
    PlayerInfo::Instance->SetCoins(100);
    Click("boost-shield");
    ASSERT_TRUE(Open());
    Click("shop-buy-2");
    EXPECT_EQ(PlayerInfo::Instance->boostShield, 0);
    EXPECT_EQ(PlayerInfo::Instance->coins, 100);
    Click("shop-exit");

    life->Deactivate();  // the death fall: a shop now would freeze it
    Click("boost-shield");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Time::timeScale, 1.0);
}

}  // namespace
}  // namespace hop::test

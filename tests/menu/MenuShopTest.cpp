/*
 * Opens the menu scene, taps the shop's named buttons and checks what a purchase, or a refused
 * one, does to the wallet, the stored settings, the labels, the sound, the toast and the
 * analytics. The tests that need a certain wallet or boost count write it to the settings before
 * OpenMenu, because the menu takes up its progress when it loads. Purchases then go through Tap,
 * so a buy button must also be reachable on screen. The wallet amounts sit on or next to a price
 * to pin the comparison at its edge.
 */
#include <gtest/gtest.h>

#include "core/AnalyticsController.hpp"
#include "engine/ui/UiText.hpp"
#include "menu/MenuFixture.hpp"
#include "ui/PriceTag.hpp"
#include "ui/ShopControllerLevels.hpp"
#include "ui/ToastController.hpp"

namespace hop::test {
namespace {

// The helpers dereference the singletons without a check, so they may be called only after
// OpenMenu.
class MenuShopTest : public MenuFixture {
protected:
    ShopControllerLevels& shop() { return *ShopControllerLevels::Instance.get(); }
    // The label is picked by the enum's numeric value, so BoostTexts has to stay in BoostType
    // order.
    std::string Count(BoostType t) { return shop().BoostTexts[static_cast<size_t>(t)]->text(); }
    bool ToastShown() { return Shown(ToastController::instance->ToastPanels[0]); }
};

TEST_F(MenuShopTest, OpeningShowsEveryPriceAndTheStoredCounts) {
    Settings::SetInt("BoostShield", 7);
    OpenMenu();
    ASSERT_TRUE(Tap("shop"));
    EXPECT_TRUE(Shown(popup->panelShop));
    EXPECT_TRUE(Shown(popup->fadeImage));
    // Pointers to the popup's label arrays, in the same row order as the expected prices below;
    // columns are the package index.
    const std::array<Ref<UiText>, 3>* labels[] = {&popup->gemsLife, &popup->gemsAnanas, &popup->gemsShield,
                                                  &popup->gemsCheckPoint};
    const char* expected[4][3] = {
        {"2400", "6200", "9800"}, {"2800", "7200", "12000"}, {"3200", "8400", "14000"}, {"3400", "8700", "14400"}};
    for (int t = 0; t < 4; ++t)
        for (int p = 0; p < 3; ++p) EXPECT_EQ((*labels[t])[static_cast<size_t>(p)]->text(), expected[t][p]);
    EXPECT_EQ(Count(BoostType::SHIELD), "7");
    // Nothing was stored for this boost, so it shows the starting count of 3, and the wallet below
    // shows its starting 500.
    EXPECT_EQ(Count(BoostType::LIFE), "3");
    EXPECT_EQ(shop().TextGems->text(), "500");
    ASSERT_TRUE(Tap("shop-close"));
    EXPECT_FALSE(Shown(popup->panelShop));
    EXPECT_FALSE(Shown(popup->fadeImage));
}

// The menu has no boost components: the refresh after a purchase reads the
// progress store, and the purchase is still reported.
TEST_F(MenuShopTest, AWalletOfExactlyTheCostBuysAndRefreshesFromTheStore) {
    // Exactly the price of the smallest life package: a comparison that demanded more than the
    // cost would refuse here.
    Settings::SetInt("Coins", 2400);
    OpenMenu();
    ASSERT_TRUE(Tap("shop"));
    ASSERT_TRUE(Tap("buy-life-0"));
    // The live wallet and the stored one are checked apart, since a purchase that updates one of
    // them would still look right in the other.
    EXPECT_EQ(PlayerInfo::Instance->coins, 0);
    EXPECT_EQ(Settings::GetInt("Coins"), 0);
    // 3 to start with plus the package of 3.
    EXPECT_EQ(Settings::GetInt("BoostLife"), 6);
    EXPECT_EQ(Count(BoostType::LIFE), "6");
    EXPECT_EQ(shop().TextGems->text(), "0");
    EXPECT_TRUE(Sound(&SoundManager::Shop)->IsPlaying());
    EXPECT_FALSE(ToastShown());
    // The whole list is compared, so an additional event, such as a "spent" line, would fail too.
    // The context is "Shop Levels", the amount 3 and the item LIFE.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"acquired Shop Levels 3 LIFE"});
}

// Prices the wallet cannot pay are shown so, and follow the wallet as it
// changes; the price text itself stays the plain number.
TEST_F(MenuShopTest, PricesOutOfReachAreShownSoAndFollowTheWallet) {
    // The price of life package 1, and 1000 short of ananas package 1 at 7200.
    Settings::SetInt("Coins", 6200);
    OpenMenu();
    ASSERT_TRUE(Tap("shop"));
    Frames(1);
    auto affordable = [&](const char* binding) {
        return presentation->ui().FindNamed(binding)->gameObject().Get<PriceTag>()->Affordable();
    };
    auto labelColour = [&](const Ref<UiText>& t) { return t->color; };
    EXPECT_TRUE(affordable("buy-life-1"));  // exactly the price
    EXPECT_FALSE(affordable("buy-ananas-1"));
    EXPECT_EQ(labelColour(popup->gemsLife[1]), (Color{}));
    EXPECT_EQ(labelColour(popup->gemsAnanas[1]), PriceTag::LabelShort);
    EXPECT_EQ(popup->gemsAnanas[1]->text(), "7200");
    ASSERT_TRUE(Tap("buy-life-0"));  // 3800 left
    // The tags are looked at after a frame has run, as they were after opening. 6200 - 2400 leaves
    // 3800, which no longer pays 6200 but still covers the 3200 of the first shield package.
    Frames(1);
    EXPECT_FALSE(affordable("buy-life-1"));
    EXPECT_EQ(labelColour(popup->gemsLife[1]), PriceTag::LabelShort);
    EXPECT_TRUE(affordable("buy-shield-0"));
}

// Light text on the menu's pale sky and on the buttons carries an ink
// outline; the title and the counters use the display face.
TEST_F(MenuShopTest, LightTextIsOutlinedAndTitlesUseTheDisplayFace) {
    OpenMenu();
    int light = 0;
    for (const auto& object : engine->scene().objects()) {
        const GameObject* o = object.get();
        const UiText* t = o->Get<UiText>();
        // Light means the three channels add up to at least 2.4, an average of 0.8; white gives 3.
        // Whether the object is active plays no part.
        if (!t || t->text().empty() || t->color.r + t->color.g + t->color.b < 2.4f) continue;
        ++light;
        EXPECT_GT(t->outline.a, 0.0f) << o->name() << " \"" << t->text() << "\"";
    }
    // Without this the loop could pass by finding no light text at all.
    EXPECT_GT(light, 5);
    EXPECT_TRUE(shop().TextGems->display);
}

// One gem below the price of 2400, the other side of the edge from the exact-wallet test.
TEST_F(MenuShopTest, TooFewGemsChangeNothingAndShowTheToast) {
    Settings::SetInt("Coins", 2399);
    OpenMenu();
    ASSERT_TRUE(Tap("shop"));
    ASSERT_TRUE(Tap("buy-life-0"));
    EXPECT_EQ(PlayerInfo::Instance->coins, 2399);
    EXPECT_EQ(PlayerInfo::Instance->boostLife, 3);
    EXPECT_EQ(Count(BoostType::LIFE), "3");
    EXPECT_FALSE(Sound(&SoundManager::Shop)->IsPlaying());
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(ToastController::instance->textToast->text(), "Not enough gems!");
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(MenuShopTest, EveryBuyButtonSellsItsPackage) {
    // The twelve packages cost 92500 together, so the wallet does not run out before the last
    // purchase.
    Settings::SetInt("Coins", 100000);
    OpenMenu();
    ASSERT_TRUE(Tap("shop"));
    int wallet = 100000;
    // The position in this list is cast to BoostType below, so the order must match the enum.
    const char* keys[] = {"life", "ananas", "shield", "checkpoint"};
    for (int t = 0; t < 4; ++t)
        for (int p = 0; p < 3; ++p) {
            ASSERT_TRUE(Tap(std::string("buy-") + keys[t] + "-" + std::to_string(p)));
            // The expected wallet follows the shop's own cost table, which ties each button to its
            // own type and package: a button wired to a different price fails at once.
            wallet -= ShopController::CostsOf(static_cast<BoostType>(t))[static_cast<size_t>(p)];
            EXPECT_EQ(PlayerInfo::Instance->coins, wallet) << keys[t] << p;
        }
    // 3 + 3 + 9 + 18 of each.
    EXPECT_EQ(PlayerInfo::Instance->boostLife, 33);
    EXPECT_EQ(PlayerInfo::Instance->boostAnanas, 33);
    EXPECT_EQ(PlayerInfo::Instance->boostShield, 33);
    EXPECT_EQ(PlayerInfo::Instance->boostCheckPoint, 33);
    EXPECT_EQ(Count(BoostType::CHECKPOINT), "33");
}

}  // namespace
}  // namespace hop::test

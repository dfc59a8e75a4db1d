/*
 * Taps boosts and checks the effect on lives, stock and label, and the states in which a tap is
 * refused. SetUp loads the lives scene before each test, and the tests then write stock and lives
 * directly to reach the state they need. The last test loads a scene of its own to look boosts up
 * through BoostsController.
 */
#include <gtest/gtest.h>

#include "boosts/BoostsController.hpp"
#include "player/LivesFixture.hpp"

namespace hop::test {
namespace {

class BoostTest : public LivesFixture {
protected:
    void SetUp() override { LoadLives(); }
};

TEST_F(BoostTest, TheLifeBoostFillsTheHeartsAndUsesOneFromTheStock) {
    EXPECT_STREQ(Label(BoostType::LIFE).text().c_str(), "3");
    Tap(BoostType::LIFE);
    EXPECT_EQ(life->livesLeft, 3);
    EXPECT_FLOAT_EQ(HeartAlpha(2), 1.0f);
    EXPECT_EQ(info->boostLife, 2);
    EXPECT_STREQ(Label(BoostType::LIFE).text().c_str(), "2");
    // The stock used is stored with the others later, not at once.
    EXPECT_EQ(Settings::GetInt("BoostLife", -1), -1);
}

TEST_F(BoostTest, TheLifeBoostDoesNothingWhenItCannotHelp) {
    struct Case {
        const char* name;
        int lives;
        int stock;
        bool dead;
    };
    // Each case breaks one condition and keeps the others met, so a failure points at one check.
    // Begin runs first, so that the case's own values are set on top of its reset.
    for (const Case c : {Case{"full lives", 3, 3, false}, Case{"empty stock", 1, 0, false}, Case{"dead", 1, 3, true}}) {
        life->Begin();
        life->SetNumberOfLives(c.lives);
        info->boostLife = c.stock;
        if (c.dead) life->Deactivate();
        Tap(BoostType::LIFE);
        EXPECT_EQ(life->livesLeft, c.lives) << c.name;
        EXPECT_EQ(info->boostLife, c.stock) << c.name;
    }
}

TEST_F(BoostTest, TheLastUnitHidesTheLabelAndShowsTheEmptyIndicator) {
    info->boostLife = 1;
    // The stock was written straight into the info, so the label and the indicator have to be
    // refreshed by hand.
    life->UpdateBoost();
    EXPECT_TRUE(Label(BoostType::LIFE).gameObject().activeSelf());
    EXPECT_FALSE(EmptyIndicator(BoostType::LIFE)->activeSelf());
    Tap(BoostType::LIFE);
    EXPECT_EQ(info->boostLife, 0);
    EXPECT_FALSE(Label(BoostType::LIFE).gameObject().activeSelf());
    EXPECT_TRUE(EmptyIndicator(BoostType::LIFE)->activeSelf());
    // An empty stock is no use at all.
    life->SetNumberOfLives(1);
    // The tap before left 3 lives, which would refuse this one as well; at 1 life the empty stock
    // is the reason.
    Tap(BoostType::LIFE);
    EXPECT_EQ(life->livesLeft, 1);
}

TEST_F(BoostTest, BoostsAreFoundByType) {
    Load("Level2", [&](Scene& s) {
        GameObject& p = PlayerAssembly::Create(s, Start, nullptr, nullptr, nullptr);
        s.Create("Shop").Add<BoostsController>().Player = &p;
    });
    Frames(1);
    ASSERT_TRUE(BoostsController::Instance);
    GameObject* p = engine->scene().Find("player");
    EXPECT_EQ(BoostsController::Instance->Item(BoostType::LIFE), p->Get<playerLife>());
    EXPECT_EQ(BoostsController::Instance->Item(BoostType::SHIELD), p->Get<ShieldController>());
}

}  // namespace
}  // namespace hop::test

/*
 * Runs the shield boost through its start, renewal, replacement and end, checking the bubble, the
 * bar, the stock and the contacts between player and enemies. Times are counted from the clock
 * read right after the tap, and StepTo moves the simulation to such a moment. The contact switch
 * is shared state outside the shield: a shield running out turns it back on, while a level reset
 * leaves it off.
 */
#include <gtest/gtest.h>

#include "player/LivesFixture.hpp"

namespace hop::test {
namespace {

class ShieldTest : public LivesFixture {
protected:
    void SetUp() override { LoadLives(); }
    bool BarShown() const { return hud.shieldBar->gameObject().activeSelf(); }
};

TEST_F(ShieldTest, TheShieldBoostTurnsContactsOffAndShowsTheBubbleWhileItRuns) {
    EXPECT_FALSE(bubble->activeSelf());  // no bubble collider outside a shield
    EXPECT_EQ(bubble->layer(), Layers::EnemyDie);
    Tap(BoostType::SHIELD);
    const double startedAt = Time::Now();
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(bubble->activeInHierarchy());
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(PlayerEnemyContacts());
    EXPECT_EQ(info->boostShield, 2);
    EXPECT_STREQ(Label(BoostType::SHIELD).text().c_str(), "2");

    // Through a hazard without a scratch.
    IntoHazards();
    Steps(10);
    // The player has a single life here, so one hit getting through would have ended the game.
    EXPECT_EQ(life->livesLeft, 1);
    AwayFromHazards();

    StepTo(startedAt + 15.0);
    EXPECT_NEAR(hud.shieldBar->fillAmount, 0.5f, 0.01f);
    // The extra 0.04 s is two steps, enough for the step that notices the end of the 30 s to have
    // run.
    StepTo(startedAt + 30.0 + 0.04);
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(PlayerEnemyContacts());
    EXPECT_EQ(sprite->materialColor, (Color{1, 1, 1, 1}));
}

TEST_F(ShieldTest, OnlyTheSecondHalfOfAShieldCanBeRenewed) {
    Tap(BoostType::SHIELD);
    const double startedAt = Time::Now();
    StepTo(startedAt + 10.0);  // 20 of 30 seconds left
    Tap(BoostType::SHIELD);
    // With 20 s left, more than half of 30, the tap is refused: neither stock nor start time
    // moves. At 16 s, with 14 left, it is accepted and the full 30 s start again, without the
    // remainder added.
    EXPECT_EQ(info->boostShield, 2);
    EXPECT_NEAR(shield->boostStartTime, startedAt, 0.03);
    StepTo(startedAt + 16.0);  // 14 left
    Tap(BoostType::SHIELD);
    EXPECT_EQ(info->boostShield, 1);
    EXPECT_NEAR(shield->boostStartTime, startedAt + 16.0, 0.03);
    EXPECT_FLOAT_EQ(shield->shieldBoostDuration, 30.0f);
    // A pickup's shorter shield restarts a running one at its own length.
    StepTo(startedAt + 26.0);
    // The shield renewed at 16 s would last until 46 s. This call skips the half-time rule and
    // brings the end forward to 26 + 15 = 41 s, which the checks at 40.9 and 41.1 s enclose.
    shield->StartShieldBoost(15.0f);
    EXPECT_FLOAT_EQ(shield->shieldBoostDuration, 15.0f);
    StepTo(startedAt + 26.0 + 14.9);
    EXPECT_TRUE(Shielded());
    StepTo(startedAt + 26.0 + 15.1);
    EXPECT_FALSE(Shielded());
}

TEST_F(ShieldTest, ALostLifeOrTheShieldOverTheOtherState) {
    // With a second life the hazard costs one and starts the blink; with a single life it would be
    // a game over.
    life->AddLife();
    IntoHazards();
    ASSERT_TRUE(Unstoppable());
    AwayFromHazards();
    // A shield may replace the blink at once.
    Tap(BoostType::SHIELD);
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(bubble->activeSelf());
    // The respawn's protection replaces a shield, bubble and all.
    shield->BecomeUnstoppable(false);
    EXPECT_TRUE(Unstoppable());
    EXPECT_FALSE(bubble->activeSelf());
    // Contacts stay off through the change, since the blink needs them off as much as the shield
    // did.
    EXPECT_FALSE(PlayerEnemyContacts());
}

TEST_F(ShieldTest, ALevelResetHidesTheShieldAndLeavesTheContactSwitch) {
    Tap(BoostType::SHIELD);
    // These steps give the pulse time to leave white; otherwise the colour check after the reset
    // would prove nothing.
    Steps(20);
    ASSERT_NE(sprite->materialColor, (Color{1, 1, 1, 1}));  // pulsing
    life->Begin();
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(sprite->materialColor, (Color{1, 1, 1, 1}));
    // Leaving the level is what turns contacts back on.
    EXPECT_FALSE(PlayerEnemyContacts());
}

TEST_F(ShieldTest, NoShieldForADeadPlayerOrFromAnEmptyStock) {
    info->boostShield = 0;
    Tap(BoostType::SHIELD);
    EXPECT_FALSE(Shielded());
    // The stock is filled again so that the second refusal can come from the death alone.
    info->boostShield = 3;
    IntoHazards();
    ASSERT_FALSE(life->IsActive());
    Tap(BoostType::SHIELD);
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(info->boostShield, 3);
}

}  // namespace
}  // namespace hop::test

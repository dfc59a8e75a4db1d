#include <gtest/gtest.h>

#include "player/LivesFixture.hpp"

namespace hop::test {
namespace {

class LivesTest : public LivesFixture {};

TEST_F(LivesTest, ALevelStartsWithOneFilledHeart) {
    LoadLives();
    EXPECT_TRUE(life->IsActive());
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_FLOAT_EQ(HeartAlpha(0), 1.0f);
    EXPECT_FLOAT_EQ(HeartAlpha(1), 0.5f);
    EXPECT_FLOAT_EQ(HeartAlpha(2), 0.5f);
    // Pickups stop at three.
    for (int i = 0; i < 3; ++i) life->AddLife();
    EXPECT_EQ(life->livesLeft, 3);
    EXPECT_FLOAT_EQ(HeartAlpha(2), 1.0f);
}

TEST_F(LivesTest, AHitCostsALifeAndTheBlinkProtectsForTwoSeconds) {
    LoadLives();
    life->AddLife();
    life->AddLife();
    IntoHazards();
    const double hitAt = Time::Now();
    ASSERT_EQ(life->livesLeft, 2);
    EXPECT_FLOAT_EQ(HeartAlpha(2), 0.5f);
    EXPECT_TRUE(Unstoppable());
    EXPECT_FALSE(PlayerEnemyContacts());

    // The player blinks white and invisible while it stays inside the hazard.
    bool sawInvisible = false, sawVisible = false;
    while (Time::Now() < hitAt + 1.9) {
        Steps(1);
        sawInvisible |= sprite->materialColor.a == 0.0f;
        sawVisible |= sprite->materialColor.a == 1.0f;
        life->LostLife();  // ignored, as every hurting object's call is
    }
    EXPECT_TRUE(sawInvisible);
    EXPECT_TRUE(sawVisible);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_TRUE(Unstoppable());

    // Protection ends at two seconds and contacts come back, so a player
    // still inside the hazard is hurt once more, and protected anew.
    while (life->livesLeft == 2 && Time::Now() < hitAt + 3.0) Steps(1);
    EXPECT_NEAR(Time::Now(), hitAt + 2.0, 0.03);
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_TRUE(Unstoppable());
}

TEST_F(LivesTest, TwoHazardsInOneStepCostOneLife) {
    LoadLives(2);
    life->AddLife();
    IntoHazards();
    EXPECT_EQ(life->livesLeft, 1);
    EXPECT_TRUE(Unstoppable());
    EXPECT_TRUE(life->IsActive());
}

TEST_F(LivesTest, TheLastLifeStartsTheGameOver) {
    LoadLives(2);  // both reach the player in the step of its last life
    const int attempts = info->currentLevelAttempts;
    IntoHazards();
    EXPECT_EQ(life->livesLeft, 0);
    EXPECT_FALSE(life->IsActive());
    EXPECT_FALSE(Unstoppable());
    EXPECT_FALSE(playerObject->Get<BoxCollider>()->enabled());
    EXPECT_TRUE(PlayerEnemyContacts());
    EXPECT_EQ(info->currentLevelAttempts, attempts + 1);  // level 1 is the furthest unlocked
    // The death jump: 18 units of momentum upwards, then a fall through the floor.
    Steps(1);
    EXPECT_GT(body->velocity().y, 15.0f);
    Steps(150);
    EXPECT_LT(playerObject->position().y, -7.0f);
}

TEST_F(LivesTest, ADeadPlayerTakesNoMoreHits) {
    LoadLives();
    IntoHazards();
    ASSERT_EQ(life->livesLeft, 0);
    // A hurting object whose event was already queued in the same step.
    life->LostLife();
    EXPECT_EQ(life->livesLeft, 0);
    EXPECT_FALSE(Unstoppable());
    EXPECT_TRUE(PlayerEnemyContacts());
}

TEST_F(LivesTest, ADeathZoneEndsTheRunWhateverTheLives) {
    LoadLives();
    life->AddLife();
    life->AddLife();
    Tap(BoostType::SHIELD);
    ASSERT_TRUE(Shielded());
    ASSERT_EQ(Settings::GetInt("BoostShield", -1), -1);  // the stock used is not stored yet
    playerObject->SetPosition({PitX, Start.y});
    Steps(1);
    EXPECT_EQ(life->livesLeft, 0);
    EXPECT_FALSE(life->IsActive());
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(bubble->activeSelf());
    // A pit stores the stocks used in the run.
    EXPECT_EQ(Settings::GetInt("BoostShield", -1), 2);
    EXPECT_EQ(Settings::GetInt("BoostLife", -1), 3);
}

TEST_F(LivesTest, AfterAContinueTwoLivesAndAShortProtection) {
    LoadLives();
    IntoHazards();
    ASSERT_FALSE(life->IsActive());
    AwayFromHazards();
    life->Restore();
    EXPECT_TRUE(life->IsActive());
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_TRUE(Unstoppable());
    EXPECT_FALSE(PlayerEnemyContacts());
}

TEST_F(LivesTest, ProtectionLastsTwoSecondsOrFourFromACheckpoint) {
    LoadLives();
    struct Case {
        double start;
        bool fromCheckPoint;
        double until;
    };
    for (const Case c : {Case{10.0, false, 12.0}, Case{20.0, true, 24.0}}) {
        StepTo(c.start);
        shield->BecomeUnstoppable(c.fromCheckPoint);
        StepTo(c.until - 0.04);
        EXPECT_TRUE(Unstoppable()) << c.fromCheckPoint;
        StepTo(c.until + 0.04);
        EXPECT_FALSE(Unstoppable()) << c.fromCheckPoint;
        EXPECT_TRUE(PlayerEnemyContacts());
        EXPECT_EQ(sprite->materialColor, (Color{1, 1, 1, 1}));
    }
}

}  // namespace
}  // namespace hop::test

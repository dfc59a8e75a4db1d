#include <gtest/gtest.h>

#include "player/PlatformBase.hpp"
#include "player/PlayerFixture.hpp"

namespace hop::test {
namespace {

class RunningTest : public PlayerFixture {
protected:
    void SetUp() override {
        LoadLevel(Floor(), {5.0f, 1.0f});
        Settle();
    }
    // Holds right until full speed.
    void RunRightAtFullSpeed() {
        Press(right);
        Steps(30);
    }
};

TEST_F(RunningTest, HoldingRightRampsFromStandstillAndTheVelocityLagsOneStep) {
    Press(right);
    std::vector<float> vx;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        vx.push_back(Velocity().x);
    }
    EXPECT_EQ(vx[0], 0.0f);
    EXPECT_NEAR(vx[1], 0.27f, 1e-5f);
    EXPECT_NEAR(vx[12], 6.75f * 0.48f, 1e-4f);
    EXPECT_LT(vx[24], 6.75f);  // the 25th step still uses 0.96
    for (int step = 26; step <= 30; ++step) EXPECT_NEAR(vx[step - 1], 6.75f, 1e-4f) << "step " << step;
    EXPECT_EQ(run->horizontal, 1.0f);
    EXPECT_NEAR(animator->GetFloat("speed"), 1.0f, 1e-6f);
}

TEST_F(RunningTest, ReleasingAtFullSpeedSlidesTwentyStepsAndKeepsFacing) {
    RunRightAtFullSpeed();
    Release(right);
    int moving = 0;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        if (Velocity().x > 0.0f) ++moving;
        EXPECT_TRUE(run->facingRight);
    }
    // The first step after release still uses factor 1, then 0.95 ... 0.05.
    EXPECT_EQ(moving, 20);
    EXPECT_EQ(run->horizontal, 0.0f);
    EXPECT_GT(playerObject->localScale().x, 0.0f);
}

TEST_F(RunningTest, PressingLeftWhileRunningRightStopsAtOnceAndTurnsOnTheFirstNegativeFrame) {
    RunRightAtFullSpeed();
    // Holding right keeps left non-interactable, so the turn comes once
    // right is let go, while the player still slides right.
    Release(right);
    Steps(2);
    ASSERT_GT(Velocity().x, 5.0f);
    Press(left);
    EXPECT_EQ(run->horizontal, 0.0f);
    EXPECT_FALSE(right->interactable);
    EXPECT_TRUE(run->facingRight);

    Steps(1);  // this step's velocity uses the reset factor 0; the ramp turns negative
    EXPECT_EQ(Velocity().x, 0.0f);
    EXPECT_NEAR(run->horizontal, -0.04f, 1e-6f);
    EXPECT_FALSE(run->facingRight);
    EXPECT_LT(playerObject->localScale().x, 0.0f);

    Steps(1);
    EXPECT_NEAR(Velocity().x, -0.27f, 1e-5f);

    Release(left);
    EXPECT_TRUE(right->interactable);
}

TEST_F(RunningTest, PressingTheSameDirectionAgainWhileSlidingRestartsFromStandstill) {
    RunRightAtFullSpeed();
    Release(right);
    Steps(5);
    EXPECT_GT(run->horizontal, 0.5f);
    Press(right);
    EXPECT_EQ(run->horizontal, 0.0f);
    Steps(1);
    EXPECT_EQ(Velocity().x, 0.0f);
}

TEST_F(RunningTest, WhileInactivePressesDoNothingButReleasesStillClear) {
    Press(right);
    EXPECT_FALSE(left->interactable);
    life->Deactivate();
    // Releases act even now.
    Release(right);
    EXPECT_FALSE(run->movingRight);
    EXPECT_TRUE(left->interactable);

    Press(left);
    Press(right);
    Press(up);
    EXPECT_FALSE(run->movingLeft);
    EXPECT_FALSE(run->movingRight);
    EXPECT_FALSE(jump->jump);
    EXPECT_TRUE(left->interactable);
    EXPECT_TRUE(right->interactable);

    // No movement runs: the body keeps what it was given.
    body->SetVelocity({1.5f, 0.0f});
    Steps(3);
    EXPECT_NEAR(Velocity().x, 1.5f, 1e-5f);
}

TEST_F(RunningTest, DeactivationClearsHeldInputOnTheNextFrame) {
    Press(right);
    Press(up);
    Steps(10);
    EXPECT_FALSE(left->interactable);
    life->Deactivate();
    Steps(1);
    EXPECT_FALSE(run->movingRight);
    EXPECT_EQ(run->horizontal, 0.0f);
    EXPECT_TRUE(left->interactable);
    EXPECT_TRUE(jump->releasedJumpButton);

    // Back in control, nothing is held: a respawn starts from standstill.
    life->Activate();
    Steps(5);
    EXPECT_EQ(Velocity().x, 0.0f);
}

TEST_F(RunningTest, LevelResetFacesRightAndClearsInputAndThePlatform) {
    Press(left);
    Steps(10);
    ASSERT_FALSE(run->facingRight);
    run->Begin();
    EXPECT_TRUE(run->facingRight);
    EXPECT_GT(playerObject->localScale().x, 0.0f);
    EXPECT_FALSE(run->movingLeft);
    EXPECT_EQ(run->horizontal, 0.0f);
    EXPECT_FALSE(run->platformPlayer);
}

// Carries the player at a fixed horizontal velocity.
class Conveyor : public PlatformBase {
public:
    explicit Conveyor(Rigidbody* rb) : rb_(rb) {}
    void AddPlayerVelocity() override { rb_->SetVelocity(rb_->velocity() + Vec2{-2.0f, 0.0f}); }

private:
    Rigidbody* rb_;
};

TEST_F(RunningTest, OnAPlatformTheCarryIsAddedFreshEveryStep) {
    auto& platform = engine->scene().Create("platform").Add<Conveyor>(body);
    run->platformPlayer = &platform;
    Steps(5);
    EXPECT_NEAR(Velocity().x, -2.0f, 1e-5f);  // no input: moves with the platform
    RunRightAtFullSpeed();
    EXPECT_NEAR(Velocity().x, 6.75f - 2.0f, 1e-4f);
    run->platformPlayer = nullptr;
    Steps(1);
    EXPECT_NEAR(Velocity().x, 6.75f, 1e-4f);
}

}  // namespace
}  // namespace hop::test

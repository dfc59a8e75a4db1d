// The mace's swing and the log's push, rest and wake-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "hazards/Balvan.hpp"
#include "hazards/buzdovan.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class MaceLogTest : public GameLevelFixture {
protected:
    static std::vector<std::string> Rows() {
        return {"                                                                                ",  //
                "            ##                                                                  ",  //
                "################################################################################"};
    }
    void Load(float startX, std::vector<Place> objects) {
        objects.push_back({"PlayerStart", {startX, 2.25f}});
        LoadLevel(Rows(), std::move(objects));
    }
    // The swing's angle as the mace reads it: -180 to 180.
    static float Swing(const GameObject& mace) {
        float z = NormalizeDegrees(mace.localRotation());
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(MaceLogTest, TheMaceSwingsBetweenItsLimitsTurningAgainstTheMotorsSign) {
    Load(3.5f, {{"Mace", {20.5f, 6.0f}}});
    GameObject* mace = Named("mace");
    auto* hinge = mace->Get<HingeJoint>();
    Steps(1);
    EXPECT_FLOAT_EQ(hinge->motorSpeed(), buzdovan::FirstSwingSpeed);
    float low = 0.0f, high = 0.0f, previous = Swing(*mace), lastMotor = hinge->motorSpeed();
    int reversals = 0, against = 0;
    for (int s = 0; s < 600; ++s) {
        Steps(1);
        const float a = Swing(*mace);
        low = std::min(low, a);
        high = std::max(high, a);
        if (hinge->motorSpeed() != lastMotor) {
            ++reversals;
            lastMotor = hinge->motorSpeed();
        } else if ((lastMotor > 0.0f) != (a < previous)) {
            ++against;  // a positive speed must make the angle smaller
        }
        previous = a;
    }
    // 600 steps at 60 degrees a second: a little over four swings.
    EXPECT_GE(reversals, 4);
    EXPECT_LE(against, 2 * reversals);  // the weight's momentum carries it two steps past each reversal
    EXPECT_LT(low, -65.0f);
    EXPECT_GT(low, -70.0f);
    EXPECT_GT(high, 65.0f);
    EXPECT_LT(high, 70.0f);
    EXPECT_FLOAT_EQ(std::abs(hinge->motorSpeed()), 60.0f);
}

TEST_F(MaceLogTest, TheMacesReversalReadsItsAngleBroughtIntoPlusMinus180) {
    Load(3.5f, {{"Mace", {20.5f, 6.0f}}});
    GameObject* mace = Named("mace");
    auto* hinge = mace->Get<HingeJoint>();
    Steps(2);
    mace->SetLocalRotation(66.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(hinge->motorSpeed(), 60.0f);
    mace->SetLocalRotation(300.0f);  // -60: inside the arc
    Steps(1);
    EXPECT_FLOAT_EQ(hinge->motorSpeed(), 60.0f);
}

TEST_F(MaceLogTest, TheMaceHurtsAPlayerUnderIt) {
    Load(3.5f, {{"Mace", {20.5f, 4.25f}}});
    Steps(2);
    life->SetNumberOfLives(3);
    PlacePlayer({21.5f, 1.0f});
    StepUntil([&] { return life->livesLeft < 3; }, 300);
    EXPECT_EQ(life->hitsTaken.Of(buzdovan::Cause), 1);
}

TEST_F(MaceLogTest, TheLogIsPushedAtEveryWakeAndOnceAtRestIsNeverThrownUp) {
    Load(26.5f, {{"Log", {22.5f, 1.5f}}});
    GameObject* log = Named("log");
    auto* balvan = log->Get<Balvan>();
    auto* rb = log->Get<Rigidbody>();
    Steps(2);
    // 1500 for one step on a mass of 5: 6 units/s to the left, spinning.
    EXPECT_NEAR(rb->velocity().x, -6.0f, 0.01f);
    EXPECT_GT(rb->angularVelocity(), 0.0f);
    EXPECT_FALSE(balvan->died);

    // Asleep while rolling, then woken: its motion comes back and it is
    // pushed once more on top.
    PlacePlayer({75.5f, 1.0f});
    StepUntil([&] { return !log->activeSelf(); }, 30);
    PlacePlayer({26.5f, 1.0f});
    StepUntil([&] { return log->activeSelf(); }, 30);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, -12.0f, 0.05f);

    // Into the wall at x 14: at rest, no longer turning, never going up.
    StepUntil([&] { return balvan->died; }, 200);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0.0f);
    EXPECT_NEAR(log->position().x, 14.5f, 0.05f);
    for (int s = 0; s < 50; ++s) {
        Steps(1);
        EXPECT_LE(rb->velocity().y, 0.0f) << "step " << s;
    }

    // Woken again: spun and pushed again (against the wall), still held down.
    PlacePlayer({60.5f, 1.0f});
    StepUntil([&] { return !log->activeSelf(); }, 30);
    PlacePlayer({24.5f, 1.0f});
    StepUntil([&] { return log->activeSelf(); }, 30);
    Steps(1);
    EXPECT_GT(rb->angularVelocity(), 0.0f);
    EXPECT_TRUE(balvan->died);
    for (int s = 0; s < 30; ++s) {
        Steps(1);
        EXPECT_LE(rb->velocity().y, 0.0f) << "step " << s;
    }

    // And it hurts the player who walks into it.
    life->SetNumberOfLives(3);
    Press("left");
    StepUntil([&] { return life->livesLeft < 3; }, 300);
    EXPECT_EQ(life->hitsTaken.Of(Balvan::Cause), 1);
}

}  // namespace
}  // namespace hop::test

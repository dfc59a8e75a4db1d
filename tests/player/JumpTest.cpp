#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "player/PlayerFixture.hpp"
#include "support/SilentClip.hpp"

namespace hop::test {
namespace {

class JumpTest : public PlayerFixture {
protected:
    void SetUp() override {
        LoadLevel(Floor(200), {5.0f, 1.0f});
        Settle();
    }
    void RunRightAtFullSpeed() {
        Press(right);
        Steps(30);
    }
    // Presses jump; a tap lets go after two steps, well inside 0.2 s.
    void TakeOff(bool held) {
        Press(up);
        Steps(2);
        if (!held) Release(up);
    }
    // A whole jump from the ground; returns the apex of the feet above the take-off.
    float Jump(bool held) {
        const float startY = Position().y;
        TakeOff(held);
        const float top = StepsUntilLanded();
        Release(up);
        Steps(2);
        return top - startY;
    }
    // Steps until `when` holds (at most 200 steps).
    void StepUntil(const std::function<bool()>& when) {
        for (int i = 0; i < 200 && !when(); ++i) Steps(1);
        ASSERT_TRUE(when());
    }
    float Rise() const { return Position().y - jump->startJumpY; }
};

struct HeightCase {
    const char* name;
    bool running;
    bool held;
    float apex;      // feet above the take-off surface
    float distance;  // horizontal travel until the landing
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class JumpHeightTest : public JumpTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(JumpHeightTest, ReachesTheTunedApex) {
    const HeightCase& c = GetParam();
    if (c.running) RunRightAtFullSpeed();
    const Vec2 start = Position();
    TakeOff(c.held);
    float top = start.y;
    for (int i = 0; i < 200 && (Velocity().y > 0.0f || Position().y > start.y + 0.01f); ++i) {
        Steps(1);
        top = std::max(top, Position().y);
    }
    EXPECT_NEAR(top - start.y, c.apex, 0.03f);
    // Travel until the centre is back at its take-off height.
    EXPECT_NEAR(Position().x - start.x, c.distance, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Moves, JumpHeightTest,
                         ::testing::Values(HeightCase{"standing_tap", false, false, 1.97f, 0.0f},
                                           HeightCase{"standing_held", false, true, 3.95f, 0.0f},
                                           HeightCase{"running_tap", true, false, 2.46f, 4.5f},
                                           HeightCase{"running_held", true, true, 4.88f, 8.1f}),
                         [](const auto& info) { return info.param.name; });

// The hold window counts whole steps since the take-off, so the same held
// press rises to the same height whichever physics step it came on.
TEST_F(JumpTest, AHeldJumpPeaksAtOneHeightWhateverItsTakeOffStep) {
    struct Move {
        const char* name;
        bool running;
        float apex;
    };
    for (const Move m : {Move{"standing", false, 3.95f}, Move{"running", true, 4.88f}}) {
        float lowest = 100.0f, highest = -100.0f;
        for (int wait = 0; wait < 60; ++wait) {
            SCOPED_TRACE(std::string(m.name) + ", take-off after " + std::to_string(wait) + " more steps");
            Steps(wait);
            // Running jumps go right and left in turn, to stay on the floor.
            UiButton* towards = wait % 2 == 0 ? right : left;
            if (m.running) {
                Press(towards);
                Steps(30);
            }
            const float startY = Position().y;
            Press(up);
            const float top = StepsUntilLanded();
            Release(up);
            if (m.running) Release(towards);
            Steps(40);  // standing still again
            ASSERT_TRUE(jump->isGrounded);
            lowest = std::min(lowest, top - startY);
            highest = std::max(highest, top - startY);
        }
        EXPECT_NEAR(lowest, m.apex, 0.01f) << m.name;
        EXPECT_NEAR(highest, m.apex, 0.01f) << m.name;
        EXPECT_LT(highest - lowest, 1e-3f) << m.name;
    }
}

TEST_F(JumpTest, HoldKeepsTheRiseAtSevenAndAHalfInsideTheWindowOnly) {
    TakeOff(true);  // steps 1 and 2 after the take-off step
    std::vector<float> vy;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        vy.push_back(Velocity().y);
    }
    // After the step's integration a held rise reads 7.5 less one step of gravity.
    const float held = 7.5f - 9.81f * playerJump::GravityOnJump * 0.02f;
    // vy[i] is read after step i + 2 since the take-off. Steps 11 to 24 hold:
    // 0.2 < t < 0.485 s.
    EXPECT_LT(vy[10 - 2], held - 0.1f);
    for (int step = 11; step <= 24; ++step) EXPECT_NEAR(vy[step - 2], held, 1e-3f) << "step " << step;
    EXPECT_LT(vy[25 - 2], held - 0.1f);  // standing: no step at 0.5 s
}

TEST_F(JumpTest, ARunningJumpCarriesSevenSeventyFiveUntilTheLanding) {
    RunRightAtFullSpeed();
    TakeOff(true);
    EXPECT_NEAR(Velocity().x, 7.75f, 1e-4f);
    EXPECT_EQ(run->speed, 7.75f);
    StepsUntilLanded();
    EXPECT_EQ(run->speed, player::SpeedDefault);
    Steps(1);
    EXPECT_NEAR(Velocity().x, 6.75f, 1e-4f);
}

TEST_F(JumpTest, ADoubleJumpPutsTheRunSpeedBack) {
    Jump(false);  // the first landing allows double jumps
    RunRightAtFullSpeed();
    TakeOff(false);
    StepUntil([&] { return Velocity().y < 0.0f; });
    const Vec2 at = Position();
    Press(up);
    Steps(1);
    EXPECT_TRUE(jump->doubleJump);
    EXPECT_EQ(run->speed, player::SpeedDefault);
    // The puff appears under the feet where the double jump started.
    GameObject* puff = engine->scene().Find("puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_NEAR(puff->position().x, at.x, 1e-4f);
    EXPECT_NEAR(puff->position().y, at.y - 0.7f, 1e-4f);
    EXPECT_NEAR(engine->scene().Find("puff1")->position().x, at.x - 0.3f, 1e-4f);
    EXPECT_NEAR(engine->scene().Find("puff2")->position().y, at.y - 0.8f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(Velocity().x, 6.75f, 1e-4f);
}

// When the second press comes during the first jump.
enum class Moment { Apex, RisingAboveThree, FallingBelowThree };

struct DoubleJumpCase {
    const char* name;
    bool landedBefore;  // a jump has landed since the level start
    bool resetAfter;    // then a level reset (a checkpoint start) came
    bool running;
    bool held;
    Moment moment;
    bool doubles;
};

void PrintTo(const DoubleJumpCase& c, std::ostream* os) { *os << c.name; }

class DoubleJumpTest : public JumpTest, public ::testing::WithParamInterface<DoubleJumpCase> {};

TEST_P(DoubleJumpTest, FollowsThePermissionAndTheHeightRules) {
    const DoubleJumpCase& c = GetParam();
    if (c.landedBefore) Jump(false);
    if (c.resetAfter) LevelReset();
    if (c.running) RunRightAtFullSpeed();
    TakeOff(c.held);
    switch (c.moment) {
        case Moment::Apex:
            StepUntil([&] { return Velocity().y < 0.0f; });
            break;
        case Moment::RisingAboveThree:
            StepUntil([&] { return Rise() > 3.0f && Velocity().y > 0.0f; });
            break;
        case Moment::FallingBelowThree:
            StepUntil([&] { return Falling() && Rise() < 2.5f; });
            break;
    }
    const float vyBefore = Velocity().y;
    Press(up);
    Steps(1);
    EXPECT_FALSE(jump->jump) << "a request is consumed on the next step either way";
    if (c.doubles) {
        EXPECT_GT(Velocity().y, 14.0f);
        EXPECT_TRUE(Jumping());
    } else {
        EXPECT_LE(Velocity().y, vyBefore);  // a held rise stays at its hold velocity
        EXPECT_LT(Velocity().y, 10.0f);
    }
    // A dropped request is never kept until the landing.
    StepsUntilLanded();
    Release(up);
    Steps(10);
    EXPECT_FALSE(InAir());
    EXPECT_TRUE(jump->possibleDoubleJump);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DoubleJumpTest,
    ::testing::Values(
        DoubleJumpCase{"first_jump_after_level_start", false, false, false, false, Moment::Apex, false},
        DoubleJumpCase{"after_a_landing", true, false, false, false, Moment::Apex, true},
        DoubleJumpCase{"level_reset_withdraws_the_permission", true, true, false, false, Moment::Apex, false},
        DoubleJumpCase{"pressed_more_than_three_up", true, false, false, true, Moment::RisingAboveThree, false},
        DoubleJumpCase{"full_standing_jump_stays_under_the_bar", true, false, false, true, Moment::FallingBelowThree,
                       true},
        DoubleJumpCase{"full_running_jump_rose_past_the_bar", true, false, true, true, Moment::FallingBelowThree,
                       false}),
    [](const auto& info) { return info.param.name; });

TEST_F(JumpTest, TapThenDoubleJumpAtTheApexReachesFourPointTwo) {
    Jump(false);
    const float startY = Position().y;
    TakeOff(false);
    StepUntil([&] { return Velocity().y < 0.0f; });
    Press(up);
    Release(up);
    EXPECT_NEAR(StepsUntilLanded() - startY, 4.20f, 0.05f);
}

// Plays the jump sound from a short silent clip of our own, so the test does
// not depend on the generated sounds having been built.
class JumpSoundTest : public JumpTest {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() / ("hopscape-player-test-" + std::to_string(getpid()));
        WriteSilentClip(dir / "sounds" / "Jump.wav");
        setenv("HOPSCAPE_GENERATED", dir.c_str(), 1);
        JumpTest::SetUp();
    }
    void TearDown() override { unsetenv("HOPSCAPE_GENERATED"); }
};

TEST_F(JumpSoundTest, AnAirPressSoundsWhenItMayDoubleJumpAndIsSilentWhenDropped) {
    AudioSource* sound = SoundManager::Instance->Jump.get();
    ASSERT_GT(sound->ClipLength(), 0.0);
    // Before any landing the double jump is not allowed yet, but the press
    // still sounds like one.
    TakeOff(false);
    StepUntil([&] { return Velocity().y < 0.0f; });
    sound->Stop();
    Press(up);
    Steps(1);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FALSE(jump->doubleJump);
    StepsUntilLanded();
    Release(up);
    Steps(5);

    // Too high up: dropped without a sound.
    TakeOff(true);
    StepUntil([&] { return Rise() > 3.0f && Velocity().y > 0.0f; });
    sound->Stop();
    Release(up);
    Press(up);
    Steps(1);
    EXPECT_FALSE(sound->IsPlaying());
}

struct BounceCase {
    const char* name;
    bool spring;  // JumperJump, else EnemyJump
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class BounceTest : public JumpTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, HasAFixedHeightWhateverTheRunAndTheButton) {
    RunRightAtFullSpeed();
    Press(up);  // held through the whole bounce
    Steps(1);
    jump->jump = false;
    const float startY = Position().y;
    if (GetParam().spring)
        jump->JumperJump();
    else
        jump->EnemyJump();
    EXPECT_EQ(Velocity().y, playerJump::VelocityOnJump);
    EXPECT_EQ(run->speed, player::SpeedDefault);
    EXPECT_TRUE(jump->releasedJumpButton);
    EXPECT_NEAR(StepsUntilLanded() - startY, 1.97f, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Launches, BounceTest,
                         ::testing::Values(BounceCase{"stomp", false}, BounceCase{"spring", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(JumpTest, GravityScaleFollowsTheJumpPhases) {
    EXPECT_FLOAT_EQ(body->gravityScale(), playerJump::GravityOnJump);  // set by the first grounded step
    TakeOff(false);
    EXPECT_FLOAT_EQ(body->gravityScale(), playerJump::GravityOnJump);
    StepUntil([&] { return Falling(); });
    EXPECT_FLOAT_EQ(body->gravityScale(), 5.5f);
    StepsUntilLanded();
    EXPECT_FLOAT_EQ(body->gravityScale(), playerJump::GravityOnJump);
    RunRightAtFullSpeed();
    TakeOff(false);
    StepUntil([&] { return Falling(); });
    EXPECT_FLOAT_EQ(body->gravityScale(), 5.8f);
}

class LedgeTest : public PlayerFixture {
protected:
    void SetUp() override {
        LoadLevel(
            {"##########                    ", "##########                    ", "##############################"},
            {8.0f, 3.0f});
        Settle();
        Jump(false);  // allow double jumps: the ledge fall must still refuse one
    }
    void Jump(bool held) {
        Press(up);
        Steps(2);
        if (!held) Release(up);
        StepsUntilLanded();
        Release(up);
        Steps(2);
    }
};

TEST_F(LedgeTest, WalkingOffALedgeIsNoJumpAndARequestDuringItsFallIsDropped) {
    Press(right);
    for (int i = 0; i < 200 && Velocity().y > -2.0f; ++i) Steps(1);
    ASSERT_LT(Velocity().y, -2.0f);
    EXPECT_FALSE(InAir());
    EXPECT_FLOAT_EQ(body->gravityScale(), playerJump::GravityOnJump);
    const float vyBefore = Velocity().y;
    Press(up);
    Steps(1);
    EXPECT_FALSE(jump->jump);
    EXPECT_LT(Velocity().y, vyBefore);
    EXPECT_FALSE(InAir());
}

}  // namespace
}  // namespace hop::test

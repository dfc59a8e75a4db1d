/*
 * Runs frames of chosen lengths and checks how many fixed steps of 0.02 s come out and what the
 * clocks show. StepClock samples Time from inside OnStep, and the tests compare those samples with
 * the clocks read after the frames.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

class StepClock : public Component {
public:
    void OnStep() override {
        ++steps;
        now = Time::Now();
        delta = Time::DeltaTime();
    }
    int steps = 0;
    double now = 0;
    double delta = 0;
};

// Step limits are inclusive. The expected count is scaled time divided by 0.02: six frames of 1/60
// s make 0.1 s, so 5 steps. A 2 s frame is cut to 1/3 s, which holds 16 whole steps.
struct LoopCase {
    const char* name;
    int frames;
    double dt;
    double timeScale;
    int minSteps, maxSteps;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopTest : public EngineFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, StepsFollowTheScaledAccumulator) {
    const LoopCase& c = GetParam();
    StepClock* clock = nullptr;
    Load("Level", [&](Scene& s) { clock = &s.Create("c").Add<StepClock>(); });
    Time::timeScale = c.timeScale;
    Frames(c.frames, c.dt);
    EXPECT_GE(clock->steps, c.minSteps);
    EXPECT_LE(clock->steps, c.maxSteps);
    // Exact equality holds only if the clock is the step index times 0.02; adding 0.02 each step
    // would gather rounding errors over 30000 steps.
    EXPECT_EQ(Time::PhysicsClock(), static_cast<double>(Time::StepIndex()) * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Frames, LoopTest,
                         ::testing::Values(LoopCase{"one_second", 60, 1.0 / 60, 1.0, 50, 50},
                                           LoopCase{"six_frames_five_steps", 6, 1.0 / 60, 1.0, 5, 5},
                                           LoopCase{"paused", 120, 1.0 / 60, 0.0, 0, 0},
                                           LoopCase{"long_frame_clamped", 1, 2.0, 1.0, 16, 16},
                                           LoopCase{"ten_minutes", 36000, 1.0 / 60, 1.0, 30000, 30000}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EngineFixture, InsideAStepNowIsThePhysicsClockAndDeltaIsTheStep) {
    StepClock* clock = nullptr;
    Load("Level", [&](Scene& s) { clock = &s.Create("c").Add<StepClock>(); });
    Frames(60);
    EXPECT_EQ(clock->now, clock->steps * 0.02);
    EXPECT_EQ(clock->delta, 0.02);
    EXPECT_GE(Time::GameClock(), Time::PhysicsClock());
    // The game clock may lead by the time not yet used up, which is less than one step.
    EXPECT_LT(Time::GameClock(), Time::PhysicsClock() + 0.02);
}

TEST_F(EngineFixture, ResumingFromPauseCausesNoBurst) {
    StepClock* clock = nullptr;
    Load("Level", [&](Scene& s) { clock = &s.Create("c").Add<StepClock>(); });
    Time::timeScale = 0;
    Frames(120);
    Time::timeScale = 1;
    Frames(1);
    // Time that had piled up during the 120 paused frames would show here as many steps at once.
    EXPECT_LE(clock->steps, 1);
}

TEST_F(EngineFixture, ALongFrameAdvancesTheGameClockByAThirdOfASecond) {
    Load("Level", [](Scene& s) { s.Create("c"); });
    Frames(1, 2.0);
    EXPECT_NEAR(Time::GameClock(), 1.0 / 3.0, 1e-12);
    // The real-time clock is not shortened and shows the full 2 s.
    EXPECT_NEAR(Time::RealTime(), 2.0, 1e-12);
}

}  // namespace
}  // namespace hop::test

#pragma once
#include <cstdint>

namespace hop {

// The three clocks and the loop settings. Inside a physics step "now" is the
// physics clock (step index x h, in double) and the delta is h; elsewhere
// "now" is the game clock and the delta is the frame's scaled delta.
class Time {
public:
    static constexpr double FixedDeltaTime = 0.02;      // seconds per physics step
    static constexpr double MaxFrameDelta = 1.0 / 3.0;  // longer frames are clamped
    static constexpr int MaxStepsPerFrame = 16;

    static double Now();        // game time as seen by the caller's phase
    static double DeltaTime();  // h inside a step, the scaled frame delta elsewhere
    static double GameClock() { return gameClock_; }
    static double PhysicsClock() { return static_cast<double>(stepIndex_) * FixedDeltaTime; }
    static double RealTime() { return realTime_; }  // unscaled seconds since launch
    static double UnscaledDeltaTime() { return realDelta_; }
    static uint64_t StepIndex() { return stepIndex_; }
    static uint64_t FrameCount() { return frameCount_; }
    static bool InPhysicsStep() { return inStep_; }
    // While something holds it (an advertisement over the screen), game time
    // stands still whatever the time scale says; real time runs on.
    static void HoldGameTime() { ++holds_; }
    static void ReleaseGameTime() {
        if (holds_ > 0) --holds_;
    }
    static bool GameTimeHeld() { return holds_ > 0; }

    static double timeScale;
    static int targetFrameRate;
    static int vSyncCount;

    static void ResetForTests();

private:
    friend class Engine;
    static double gameClock_;
    static double realTime_;
    static double frameDelta_;
    static double realDelta_;
    static uint64_t stepIndex_;
    static uint64_t frameCount_;
    static bool inStep_;
    static int holds_;
};

}  // namespace hop

/*
 * Holds the loop's clocks as static state. Now and DeltaTime choose by inStep_: with stepIndex_ at
 * 50, code inside a physics step reads 1.0 s and a delta of 0.02, other code the game clock and
 * frame delta.
 */
#include "engine/Time.hpp"

namespace hop {

double Time::timeScale = 1.0;
int Time::targetFrameRate = 60;
int Time::vSyncCount = 0;
double Time::gameClock_ = 0.0;
int Time::holds_ = 0;
double Time::realTime_ = 0.0;
double Time::frameDelta_ = 0.0;
double Time::realDelta_ = 0.0;
uint64_t Time::stepIndex_ = 0;
uint64_t Time::frameCount_ = 0;
bool Time::inStep_ = false;

double Time::Now() { return inStep_ ? PhysicsClock() : gameClock_; }

double Time::DeltaTime() { return inStep_ ? FixedDeltaTime : frameDelta_; }

void Time::ResetForTests() {
    timeScale = 1.0;
    targetFrameRate = 60;
    vSyncCount = 0;
    gameClock_ = realTime_ = frameDelta_ = realDelta_ = 0.0;
    stepIndex_ = frameCount_ = 0;
    inStep_ = false;
    holds_ = 0;
}

}  // namespace hop

/*
 * Starts coroutines on a Runner component and checks when they resume, nest and stop.
 * StartSequence runs a routine up to its first wait, and the scheduler continues it as frames,
 * steps or time allow. The handle it returns tells whether the sequence still runs and can stop
 * it. A sequence depends on its owner: hiding or destroying the owner ends it.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

class Runner : public Component {
public:
    Routine Flag() {
        flag = true;
        co_await WaitSeconds{1.0};
        ++resumed;
    }
    // Each kind uses a different wait and then counts in its own slot, so one test can compare all
    // four under the same time scale.
    Routine Kind(int kind) {
        switch (kind) {
            case 0:
                co_await WaitSeconds{0.1};
                break;
            case 1:
                co_await WaitRealSeconds{0.1};
                break;
            case 2:
                co_await WaitStep{};
                break;
            default:
                co_await WaitFrame{};
                break;
        }
        ++resumedKind[kind];
    }
    Routine Child() {
        log += "c1 ";
        co_await WaitStep{};
        log += "c2 ";
    }
    Routine Parent() {
        log += "p1 ";
        co_await Child();
        log += "p2 ";
    }
    Routine HideThenLoad() {
        co_await WaitFrame{};
        gameObject().SetActive(false);  // the running segment completes...
        // This is reached because hiding the owner does not cut off a segment in progress. The
        // next wait does not come back, as the owner is inactive by then.
        Engine::Get().LoadScene("Next");
        co_await WaitFrame{};
        log += "never";
    }
    // Has no end of its own, so it runs until something stops it, and ticks shows how often it was
    // resumed.
    Routine Counter() {
        for (;;) {
            ++ticks;
            co_await WaitFrame{};
        }
    }
    bool flag = false;
    int resumed = 0;
    int resumedKind[4] = {};
    int ticks = 0;
    std::string log;
};

TEST_F(EngineFixture, StartRunsTheFirstSegmentAtOnce) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    SequenceHandle h = r->StartSequence(r->Flag());
    EXPECT_TRUE(r->flag);
    EXPECT_TRUE(engine->scheduler().IsRunning(h));
    // The 1 s wait is checked on both sides of its end, after 59 frames and after 61.
    Frames(59);
    EXPECT_EQ(r->resumed, 0);
    Frames(2);
    EXPECT_EQ(r->resumed, 1);
    EXPECT_FALSE(engine->scheduler().IsRunning(h));
}

TEST_F(EngineFixture, AtTimeScaleZeroOnlyRealTimeAndFrameWaitsResume) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    Time::timeScale = 0;
    for (int k = 0; k < 4; ++k) r->StartSequence(r->Kind(k));
    Frames(30);
    EXPECT_EQ(r->resumedKind[0], 0);  // game seconds hold
    EXPECT_EQ(r->resumedKind[1], 1);  // real seconds go on
    EXPECT_EQ(r->resumedKind[2], 0);  // no step runs
    EXPECT_EQ(r->resumedKind[3], 1);  // frames go on
    Time::timeScale = 1;
    // Enough for the remaining 0.1 s of game time and for at least one step.
    Frames(10);
    EXPECT_EQ(r->resumedKind[0], 1);
    EXPECT_EQ(r->resumedKind[2], 1);
}

TEST_F(EngineFixture, DeactivatedOwnerNeverResumesAndStartOnInactiveIsRefused) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    SequenceHandle h = r->StartSequence(r->Counter());
    Frames(3);
    // One tick from the start itself and one for each of the three frames.
    EXPECT_EQ(r->ticks, 4);
    r->gameObject().SetActive(false);
    Frames(3);
    r->gameObject().SetActive(true);
    Frames(3);
    // Switching the owner on again does not revive the sequence, so the count stays at 4.
    EXPECT_EQ(r->ticks, 4);
    EXPECT_FALSE(engine->scheduler().IsRunning(h));

    r->gameObject().SetActive(false);
    SequenceHandle refused = r->StartSequence(r->Flag());
    // A refused start gives an empty handle and does not run even the first segment, so flag stays
    // false.
    EXPECT_FALSE(refused);
    EXPECT_FALSE(r->flag);
}

TEST_F(EngineFixture, NestedRoutineRunsInsideItsParent) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    r->StartSequence(r->Parent());
    // The child's first segment runs inside the same StartSequence call. The parent goes on only
    // when the child has finished, which takes one step.
    EXPECT_EQ(r->log, "p1 c1 ");
    Frames(2);
    EXPECT_EQ(r->log, "p1 c1 c2 p2 ");
}

TEST_F(EngineFixture, SegmentThatHidesItsOwnerStillLoads) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    engine->RegisterScene("Next", [](Scene& s, std::string&) {
        s.Create("next");
        return true;
    });
    r->StartSequence(r->HideThenLoad());
    Frames(3);
    EXPECT_EQ(engine->activeSceneName(), "Next");
}

TEST_F(EngineFixture, StopByHandleIsHarmlessTwice) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    SequenceHandle h = r->StartSequence(r->Counter());
    // StopSequence clears the handle it is given, so this copy keeps the old value and tests a
    // stop on a sequence that is already gone. The default handle below covers one that never
    // started.
    SequenceHandle copy = h;
    r->StopSequence(h);
    EXPECT_FALSE(h);
    r->StopSequence(copy);
    SequenceHandle none;
    r->StopSequence(none);
    Frames(3);
    // Only the tick from the start remains, since the stop came before the first frame.
    EXPECT_EQ(r->ticks, 1);
}

TEST_F(EngineFixture, DestroyedOwnerStopsItsSequences) {
    Runner* r = nullptr;
    Load("Level", [&](Scene& s) { r = &s.Create("r").Add<Runner>(); });
    r->StartSequence(r->Counter());
    engine->Destroy(r->gameObject());
    Frames(3);  // under ASan a resumed frame of a freed owner would fail here
    EXPECT_EQ(engine->scheduler().RunningCount(), 0u);
}

}  // namespace
}  // namespace hop::test

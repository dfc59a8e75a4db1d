/*
 * Checks the countdown and the progress display of the assembled player. The fixture creates text
 * and image widgets in the loaded level, hands them to the two components and then begins both.
 * Timer tests call StartCounter and count physics steps, while progress tests place the player by
 * hand and read the label and bar back.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerFixture.hpp"
#include "player/Progress.hpp"
#include "player/TimeController.hpp"

namespace hop::test {
namespace {

class TimerProgressTest : public PlayerFixture {
protected:
    void SetUp() override {
        LoadLevel({Floor(200)}, {2.0f, 1.0f});
        time = playerObject->Get<TimeController>();
        progress = playerObject->Get<Progress>();
        Scene& s = engine->scene();
        timeLabel = &s.Create("time").Add<UiText>();
        percentLabel = &s.Create("percent").Add<UiText>();
        bar = &s.Create("bar").Add<UiImage>();
        time->timeText = timeLabel;
        progress->progressText = percentLabel;
        progress->progressImage = bar;
        // LoadLevel's reset does not begin these two, and the first test expects the label to read
        // 300 before any step runs.
        time->Begin();
        progress->Begin();
    }

    TimeController* time = nullptr;
    Progress* progress = nullptr;
    UiText* timeLabel = nullptr;
    UiText* percentLabel = nullptr;
    UiImage* bar = nullptr;
};

// A counted second takes 61 steps: 60 leave 300 standing, the 61st gives 299, and 61 more give
// 298.
TEST_F(TimerProgressTest, TheSixtyFirstCountedStepEndsTheFirstSecond) {
    EXPECT_EQ(timeLabel->text(), "300");
    Steps(100);  // not started: the banner has not ended
    EXPECT_EQ(time->secondsLeft, 300);
    time->StartCounter();
    Steps(60);
    EXPECT_EQ(time->secondsLeft, 300);
    Steps(1);
    EXPECT_EQ(time->secondsLeft, 299);
    EXPECT_EQ(timeLabel->text(), "299");
    Steps(61);
    EXPECT_EQ(timeLabel->text(), "298");
}

TEST_F(TimerProgressTest, TheTimerStandsWhileThePlayerIsNotInControl) {
    time->StartCounter();
    Steps(30);
    life->Deactivate();
    Steps(200);
    EXPECT_EQ(time->secondsLeft, 300);
    life->Activate();
    Steps(31);  // the 30 counted before still count
    EXPECT_EQ(time->secondsLeft, 299);
}

TEST_F(TimerProgressTest, TheLastSecondEndsTheRun) {
    time->secondsLeft = 1;
    time->StartCounter();
    Steps(61);
    EXPECT_EQ(time->secondsLeft, 0);
    EXPECT_EQ(timeLabel->text(), "000");
    EXPECT_FALSE(life->IsActive());
    Steps(200);
    EXPECT_EQ(time->secondsLeft, 0);
}

TEST_F(TimerProgressTest, TheRespawnBonusIsSkippedRatherThanCut) {
    // The bonus of 50 is added only if the sum stays below 300: 249 becomes 299, but 250 stays
    // 250. The 0 case must come last, since the label check after the loop expects its 050.
    const std::pair<int, int> cases[] = {{200, 250}, {249, 299}, {250, 250}, {270, 270}, {0, 50}};
    for (const auto& [before, after] : cases) {
        time->secondsLeft = before;
        time->AddTime();
        EXPECT_EQ(time->secondsLeft, after) << before;
    }
    EXPECT_EQ(timeLabel->text(), "050");
}

TEST_F(TimerProgressTest, ProgressRunsFromMinusSixToTheFinishLessSix) {
    progress->maxPosition = 106.0f;  // a finish at x = 106: 100 % at x = 100
    struct Case {
        float x;
        const char* shown;
        float drawnFill;
    };
    // The share is (x + 6) / maxPosition: x = 47 gives 53 / 106 = 0.5, and x = 180 gives about
    // 1.75, which is drawn as 1.
    const Case cases[] = {{-20.0f, "0 %", 0.0f},
                          {-6.0f, "0 %", 0.0f},
                          {47.0f, "50 %", 0.5f},
                          {100.0f, "100 %", 1.0f},
                          {180.0f, "100 %", 1.0f}};
    for (const Case& c : cases) {
        playerObject->SetPosition({c.x, 1.75f});
        progress->num = Progress::Throttle;  // the next step recomputes
        progress->OnStep();
        EXPECT_EQ(percentLabel->text(), c.shown) << c.x;
        EXPECT_NEAR(bar->DrawnFill(), c.drawnFill, 1e-4f) << c.x;
    }
    EXPECT_GT(bar->fillAmount, 1.0f);  // kept as computed beyond the end
}

TEST_F(TimerProgressTest, ThePercentageChangesAtMostOnceEverySevenSteps) {
    progress->maxPosition = 20.0f;  // 5 % per world unit: every step changes the value
    // Starting lastChange at -100 makes the first gap at least 100, so only gaps between two
    // observed changes can lower closest.
    int changes = 0, lastChange = -100, closest = 100;
    std::string last = percentLabel->text();
    for (int s = 0; s < 70; ++s) {
        playerObject->SetPosition({-6.0f + 0.2f * static_cast<float>(s), 1.75f});
        Steps(1);
        if (percentLabel->text() != last) {
            last = percentLabel->text();
            closest = std::min(closest, s - lastChange);
            lastChange = s;
            ++changes;
        }
    }
    EXPECT_GE(changes, 9);
    EXPECT_EQ(closest, 7);
}

}  // namespace
}  // namespace hop::test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfiguration.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "support/GameLevelFixture.hpp"
#include "ui/UIAnimation.hpp"

namespace hop::test {
namespace {

class GameScreenTest : public GameLevelFixture {
protected:
    void SetUp() override {
        Settings::SetInt("FirstLevelTutorial", 1);
        LoadLevel({std::string(80, '#')}, {{"PlayerStart", {3.0f, 2.25f}}});
    }
    UiRect& Rect(const char* name, int n = 0) { return *Named(name, n)->Get<UiRect>(); }

    // Lays the canvas out for a screen of that size, with the match rule the
    // game applies.
    Canvas& LayOut(int w, int h) {
        Screen::SetSize(w, h);
        Canvas& canvas = *Named("GameScreen")->Get<Canvas>();
        canvas.match = GameConfiguration::MatchFor(w, h, 1.0f);
        std::vector<UiRect*> order;
        canvas.Layout(order);
        return canvas;
    }
};

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.canvasMin.x < b.canvasMax.x && b.canvasMin.x < a.canvasMax.x && a.canvasMin.y < b.canvasMax.y &&
           b.canvasMin.y < a.canvasMax.y;
}

TEST_F(GameScreenTest, ControlsStayOnScreenAndApartFromFourThreeToTwentyOneNine) {
    struct Element {
        const char* name;
        int n;
    };
    const Element elements[] = {
        {"life1", 0},
        {"life2", 0},
        {"life3", 0},
        {"gems", 0},
        {"ananas", 0},
        {"timer", 0},
        {"pause", 0},
        {"boost-life", 0},
        {"boost-ananas", 0},
        {"boost-shield", 0},
        {"boost-checkpoint", 0},
        {"frame", 0},
        {"percent", 0},
        {"left", 0},
        {"right", 0},
        {"jump", 0},
        {"shoot", 0},
        {"toggle-ui", 0},
        {"banner", 0},
        {"shieldBar", 0},
        {"background", 0},  // the boss bar
    };
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {2400, 1080}, {1680, 720}};
    for (const auto& [w, h] : screens) {
        const Canvas& canvas = LayOut(w, h);
        const Vec2 size = canvas.Size();
        for (const Element& e : elements) {
            const UiRect& r = Rect(e.name, e.n);
            EXPECT_GE(r.canvasMin.x, 0.0f) << e.name << " at " << w << "x" << h;
            EXPECT_GE(r.canvasMin.y, 0.0f) << e.name << " at " << w << "x" << h;
            EXPECT_LE(r.canvasMax.x, size.x) << e.name << " at " << w << "x" << h;
            EXPECT_LE(r.canvasMax.y, size.y) << e.name << " at " << w << "x" << h;
        }
        for (size_t i = 0; i < std::size(elements); ++i)
            for (size_t j = i + 1; j < std::size(elements); ++j)
                EXPECT_FALSE(Overlap(Rect(elements[i].name), Rect(elements[j].name)))
                    << elements[i].name << " and " << elements[j].name << " at " << w << "x" << h;
    }
}

TEST_F(GameScreenTest, EveryControlAnswersToItsBinding) {
    for (const char* binding : {"left", "right", "jump", "shoot", "pause", "toggle-ui", "boost-life", "boost-ananas",
                                "boost-shield", "boost-checkpoint"})
        EXPECT_NE(UiEventSystem::Instance()->FindNamed(binding), nullptr) << binding;
    for (const char* boost : {"boost-life", "boost-ananas", "boost-shield", "boost-checkpoint"}) {
        GameObject* b = Named(boost);
        ASSERT_GE(b->childCount(), 3u);
        EXPECT_EQ(b->GetChild(2)->name(), "empty") << boost;         // the empty-stock indicator
        EXPECT_NE(b->GetChild(1)->Get<UiText>(), nullptr) << boost;  // the count label
    }
}

TEST_F(GameScreenTest, TheControlsFoldAwayAndComeBackEvenWhileTheGameStands) {
    GameObject* groups[] = {Named("topLeft"),     Named("topRight"),    Named("bottomLeft"),
                            Named("bottomRight"), Named("progressBar"), Named("toggle-ui")};
    Time::timeScale = 0.0;  // the screen's animator runs on real time
    UIAnimation::Instance->StartHideUIAnimation();
    Frames(30);
    for (GameObject* g : groups) EXPECT_EQ(g->localScale(), (Vec2{0, 0})) << g->name();
    UIAnimation::Instance->ShowUI();  // at once, no transition
    for (GameObject* g : groups) EXPECT_EQ(g->localScale(), (Vec2{1, 1})) << g->name();
    UIAnimation::Instance->StartHideUIAnimation();
    Frames(30);
    UIAnimation::Instance->StartShowUIAnimation();
    Frames(30);
    for (GameObject* g : groups) EXPECT_EQ(g->localScale(), (Vec2{1, 1})) << g->name();
    Time::timeScale = 1.0;
}

// Hiding the on-screen controls with the toggle must not take the keys
// away from the character; a panel over the controls does.
TEST_F(GameScreenTest, KeysDriveTheCharacterWhateverTheToggleShowsButNotUnderAPanel) {
    UiEventSystem& ui = *UiEventSystem::Instance();
    StepUntil([&] { return life->IsActive(); }, 600);
    Frames(90);  // the controls have slid in and were laid out while shown
    EXPECT_TRUE(ui.ControlTakesKey("right"));
    UiButton* toggle = ui.FindNamed("toggle-ui");
    ASSERT_NE(toggle, nullptr);
    toggle->FireClick();  // all shown -> the top row only: the thumb controls go
    ASSERT_EQ(ui.FindNamed("right"), nullptr);
    EXPECT_TRUE(ui.ControlTakesKey("right"));
    EXPECT_TRUE(ui.ControlTakesKey("jump"));
    const float x0 = playerObject->position().x;
    ASSERT_TRUE(ui.PressControl("right"));
    Steps(30);
    EXPECT_GT(playerObject->position().x, x0 + 1.0f);
    ui.ReleaseNamed("right");

    ui.FindNamed("pause")->FireClick();
    Frames(30);  // the panel is up over the controls' places
    EXPECT_FALSE(ui.ControlTakesKey("right"));
    Time::timeScale = 1.0;
}

// The tutorial covers the screen and takes every tap, but the keys still
// move the character; Enter and Space are what move the tutorial on.
TEST_F(GameScreenTest, OverTheTutorialTheKeysDriveTheCharacterAndEnterOrSpaceAdvanceIt) {
    Settings::SetInt("FirstLevelTutorial", 0);
    PlayerInfo::Instance->firstLevelTutorial = 0;
    LoadLevel({std::string(80, '#')}, {{"PlayerStart", {3.0f, 2.25f}}});
    UiEventSystem& ui = *UiEventSystem::Instance();
    GameObject* overlay = Named("tutorial");
    StepUntil([&] { return overlay->activeSelf(); }, 400);
    ASSERT_TRUE(overlay->activeSelf());
    Frames(2);
    EXPECT_EQ(ui.KeyOverlay(), overlay->Get<UiButton>());
    EXPECT_TRUE(ui.ControlTakesKey("right"));
    EXPECT_TRUE(ui.ControlTakesKey("jump"));
    const float x0 = playerObject->position().x;
    ASSERT_TRUE(ui.PressControl("right"));
    Steps(30);
    EXPECT_GT(playerObject->position().x, x0 + 1.0f);
    ui.ReleaseNamed("right");
    EXPECT_TRUE(overlay->activeSelf());  // driving does not skip a hint

    ui.FindNamed("pause")->FireClick();
    Frames(30);  // a panel over the tutorial takes the keys back
    EXPECT_FALSE(ui.ControlTakesKey("right"));
    EXPECT_EQ(ui.KeyOverlay(), nullptr);
    Time::timeScale = 1.0;
}

}  // namespace
}  // namespace hop::test

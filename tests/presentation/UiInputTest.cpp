/*
 * Drives the UI event system with pointers and named presses against two corner buttons, A at the
 * bottom left and B at the bottom right. Each button's listeners append to one shared event list,
 * so a test states the exact order of presses, releases and clicks it expects. BuildControls has
 * to run before a or b is used, and positions are taken from the laid-out rectangles. Other tests
 * cover the canvas scale, hit testing at several screen shapes, and a panel lying over a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

class UiInputTest : public PresentationFixture {
protected:
    UiButton& AddButton(Scene& s, GameObject& canvas, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = s.Create(name, &canvas);
        o.Add<UiRect>().Place(anchor, pos, size);
        o.Add<UiImage>();
        auto& b = o.Add<UiButton>(name);
        // The listeners outlive this call, so they capture the name by copy; a reference could
        // point to a temporary made from a literal.
        b.AddPressListener([this, name] { events.push_back(name + " press"); });
        b.AddReleaseListener([this, name] { events.push_back(name + " release"); });
        b.AddClickListener([this, name] { events.push_back(name + " click"); });
        return b;
    }
    // Loads a new scene and points a and b at its buttons, so pointers kept from an earlier call
    // must not be used. With match at 1 the scale follows the screen's height alone.
    void BuildControls(float match = 1.0f) {
        Load("ui", [this, match](Scene& s) {
            GameObject& c = s.Create("Canvas");
            c.Add<Canvas>().match = match;
            a = &AddButton(s, c, "A", {0, 0}, {20, 20}, {130, 130});
            b = &AddButton(s, c, "B", {1, 0}, {-20, 20}, {130, 130});
        });
    }
    UiEventSystem& ui() { return presentation->ui(); }
    Vec2 At(const UiButton& btn) {
        // Lay out first, so the centre reflects the current screen size and scene even when no
        // frame has run.
        ui().Layout();
        return UiEventSystem::ScreenCenterOf(*btn.gameObject().Get<UiRect>());
    }
    std::vector<std::string> events;
    UiButton* a = nullptr;
    UiButton* b = nullptr;
};

// The expected scales are (w / 1280)^(1 - match) * (h / 720)^match. At 2560 x 1080 a match of 0
// takes the width's ratio, 2, and a match of 1 the height's, 1.5.
TEST_F(UiInputTest, CanvasScaleFollowsTheMatchFormula) {
    const struct {
        float w, h, match, scale;
    } cases[] = {
        {1280, 720, 1.0f, 1.0f},  {1920, 1080, 0.5f, 1.5f},      {2560, 1080, 1.0f, 1.5f},
        {2560, 1080, 0.0f, 2.0f}, {1024, 768, 0.5f, 0.9237604f},  // sqrt(0.8 * 1.0667)
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor({1280, 720}, c.match, c.w, c.h), c.scale, 1e-4) << c.w << "x" << c.h;
}

TEST_F(UiInputTest, HitTestingThroughTheScalerAtSeveralAspects) {
    // Corner-anchored buttons keep their reference margins on every screen.
    const struct {
        int w, h;
        float match;
    } screens[] = {{1024, 768, 0.5f}, {1280, 720, 1.0f}, {1920, 1080, 1.0f}, {2520, 1080, 1.0f}, {800, 600, 0.5f}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Screen::SetSize(s.w, s.h);
        BuildControls(s.match);
        // Margins and sizes are in reference units, and k turns them into pixels. Anchored offsets
        // count up from the bottom while pointer y counts down from the top, hence s.h minus the
        // offset. At 1280 x 720 k is 1, so A covers x 20 to 150 and y 570 to 700, with its centre
        // at 85, 635. The probes must be made after BuildControls, which has just replaced a and
        // b.
        const float k = Canvas::ScaleFor({1280, 720}, s.match, float(s.w), float(s.h));
        const struct {
            Vec2 screen;
            UiButton* expect;
        } probes[] = {
            {{(20 + 65) * k, s.h - (20 + 65) * k}, a},  // A's centre
            {{(20 + 2) * k, s.h - (20 + 128) * k}, a},  // inside A's top-left corner
            {{(20 + 135) * k, s.h - 85 * k}, nullptr},  // just right of A
            {{s.w - (20 + 65) * k, s.h - 85 * k}, b},   // B's centre, from the right edge
            {{s.w - 10 * k, s.h - 85 * k}, nullptr},    // in B's margin
            {{s.w * 0.5f, s.h * 0.5f}, nullptr},
        };
        for (const auto& p : probes) EXPECT_EQ(ui().HitTest(p.screen), p.expect) << p.screen.x << "," << p.screen.y;
    }
}

TEST_F(UiInputTest, PressBlocksAndReleaseRestoresAnotherButton) {
    BuildControls();
    a->AddPressListener([this] { b->interactable = false; });
    a->AddReleaseListener([this] { b->interactable = true; });
    ui().PointerDown(1, At(*a));
    ui().PointerDown(2, At(*b));  // blocked: B is not interactable
    // A's release listener makes B interactable again here, while pointer 2 is still down; that
    // pointer gains no press from it.
    ui().PointerUp(1, At(*a));
    ui().PointerUp(2, At(*b));  // no press was made, so no release or click
    ui().PointerDown(3, At(*b));
    EXPECT_EQ(events, (std::vector<std::string>{"A press", "A release", "A click", "B press"}));
}

TEST_F(UiInputTest, PointersAreIndependent) {
    BuildControls();
    ui().PointerDown(1, At(*a));
    ui().PointerDown(2, At(*b));
    EXPECT_EQ(a->pressCount, 1);
    EXPECT_EQ(b->pressCount, 1);
    ui().PointerUp(2, At(*b));
    EXPECT_EQ(events, (std::vector<std::string>{"A press", "B press", "B release", "B click"}));
    EXPECT_EQ(a->pressCount, 1);  // still held by the first thumb
}

TEST_F(UiInputTest, SlidingOffReleasesOnceWithoutAClick) {
    BuildControls();
    ui().PointerDown(1, At(*a));
    // A's half width is 65 at this scale, so 10 pixels from the centre is well inside.
    ui().PointerMove(1, At(*a) + Vec2{10, 0});  // still on it
    // The middle of the screen is on neither button, so the release comes here and the later
    // pointer up has nothing left to end.
    ui().PointerMove(1, {640, 360});
    ui().PointerMove(1, At(*a));  // back on: a slide never presses
    ui().PointerUp(1, At(*a));
    EXPECT_EQ(events, (std::vector<std::string>{"A press", "A release"}));
}

TEST_F(UiInputTest, ReleaseReachesAButtonThatBecameNonInteractable) {
    BuildControls();
    ui().PointerDown(1, At(*a));
    // Whatever a press started must still be ended, so the release arrives, but the click is
    // withheld.
    a->interactable = false;
    ui().PointerUp(1, At(*a));
    EXPECT_EQ(events, (std::vector<std::string>{"A press", "A release"}));  // no click
}

TEST_F(UiInputTest, NamedButtonsAndClicksWorkAtTimeScaleZero) {
    BuildControls();
    Time::timeScale = 0.0;
    ui().PressNamed("B");
    ui().PressNamed("B");  // key repeat: still one press
    Frames(3);
    ui().ReleaseNamed("B");
    ui().PointerDown(5, At(*a));
    Frames(1);
    ui().PointerUp(5, At(*a));
    // The time scale is global, so it is put back once the input is done.
    Time::timeScale = 1.0;
    EXPECT_EQ(events, (std::vector<std::string>{"B press", "B release", "B click", "A press", "A release", "A click"}));
}

TEST_F(UiInputTest, PanelOnTopTakesThePointerAndListenersMayRewire) {
    BuildControls();
    a->AddClickListener([this] {  // like a level select rebinding its button
        // This clears the list while one of its listeners is running, and the next line still
        // reads the captured this. The replacement is first heard on the second click; press and
        // release listeners stay, so those events repeat.
        a->RemoveAllClickListeners();
        a->AddClickListener([this] { events.push_back("rebound"); });
    });
    ui().ClickNamed("A");
    ui().ClickNamed("A");
    // Created last under the same canvas, the panel lies above A and covers its whole area. It has
    // an image but no button, so the hit test gives null and does not fall through to A.
    GameObject& panel = engine->scene().Create("Panel", a->gameObject().parent());
    panel.Add<UiRect>().Place({0, 0}, {0, 0}, {400, 400});
    panel.Add<UiImage>().color = {0, 0, 0, 0};  // invisible, still blocks
    EXPECT_EQ(ui().HitTest(At(*a)), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"A press", "A release", "A click", "A press", "A release", "rebound"}));
}

}  // namespace
}  // namespace hop::test

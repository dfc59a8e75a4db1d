/*
 * Drives keyboard navigation over a small set of buttons and checks where the focus lands and
 * which buttons get clicked. Build lays out a grid and, on request, a covering panel; each
 * button's name is also its binding, which Focus returns, and the text its click listener records.
 * The tests call UiNavigator directly with the fixture's event system, so the focus and the click
 * list carry over from step to step and the order of steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "engine/ui/UiRect.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

using Move = UiNavigator::Move;

// A 3 x 2 grid of buttons and, optionally, a panel with its own two
// buttons over a full-screen backdrop.
class UiNavigatorTest : public PresentationFixture {
protected:
    UiButton& Add(Scene& s, GameObject& parent, const std::string& name, Vec2 at) {
        GameObject& o = s.Create(name, &parent);
        o.Add<UiRect>().Place({0.5f, 0.5f}, at, {100, 80});
        o.Add<UiImage>();
        auto& b = o.Add<UiButton>(name);
        b.AddClickListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Build(bool withPanel) {
        Load("nav", [this, withPanel](Scene& s) {
            GameObject& c = s.Create("Canvas");
            c.Add<Canvas>();
            // Names are row then column, and y falls as the row grows: g12 is row 1, column 2, at
            // (200, -100).
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col)
                    Add(s, c, "g" + std::to_string(row) + std::to_string(col),
                        {-200.0f + 200.0f * col, 100.0f - 200.0f * row});
            if (!withPanel) return;
            // Created after the grid and stretched over the whole canvas by its anchors with a
            // zero sizeDelta, so the grid lies beneath it.
            GameObject& backdrop = s.Create("Backdrop", &c);
            auto& r = backdrop.Add<UiRect>();
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {0, 0};
            backdrop.Add<UiImage>();
            Add(s, backdrop, "ok", {-80, 0});
            Add(s, backdrop, "close", {80, 0}).cancel = true;
        });
    }
    std::string Focus() {
        UiButton* b = ui().focused.get();
        return b ? b->binding : "";
    }
    UiEventSystem& ui() { return presentation->ui(); }
    std::vector<std::string> clicks;
};

TEST_F(UiNavigatorTest, ArrowsWalkTheGridFromTheTopLeftAndEnterClicks) {
    Build(false);
    EXPECT_FALSE(UiNavigator::Submit(ui()));  // nothing focused yet
    const struct {
        Move move;
        const char* focus;
    } walk[] = {{Move::Right, "g00"}, {Move::Right, "g01"}, {Move::Right, "g02"}, {Move::Right, "g02"},
                {Move::Down, "g12"},  {Move::Left, "g11"},  {Move::Up, "g01"}};
    // The first move only places the focus on g00; the fourth finds nothing to the right of g02
    // and stays there, since rows do not wrap.
    for (const auto& w : walk) {
        UiNavigator::Navigate(ui(), w.move);
        EXPECT_EQ(Focus(), w.focus);
    }
    EXPECT_TRUE(UiNavigator::Submit(ui()));
    EXPECT_EQ(clicks, std::vector<std::string>{"g01"});
    // A tap drops the keyboard focus.
    ui().PointerDown(1, {5, 5});
    ui().PointerUp(1, {5, 5});
    EXPECT_EQ(Focus(), "");
}

TEST_F(UiNavigatorTest, KeysStayInsideThePanelOnTopAndEscapeClosesIt) {
    Build(true);
    for (UiButton* b : UiButton::All())
        EXPECT_EQ(UiNavigator::Reachable(ui(), *b), b->binding == "ok" || b->binding == "close") << b->binding;
    UiNavigator::Navigate(ui(), Move::Down);
    EXPECT_EQ(Focus(), "ok");
    UiNavigator::Navigate(ui(), Move::Up);  // the grid under the backdrop is out of reach
    EXPECT_EQ(Focus(), "ok");
    UiNavigator::Navigate(ui(), Move::Right);
    EXPECT_EQ(Focus(), "close");
    EXPECT_TRUE(UiNavigator::Cancel(ui()));
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    // Hidden, interactable off: neither is reachable nor clicked.
    engine->Find("Backdrop")->SetActive(false);
    // With the backdrop hidden the grid is uncovered, so interactable is the only thing left that
    // keeps g00 out of reach.
    UiButton* g00 = ui().FindNamed("g00");
    g00->interactable = false;
    EXPECT_FALSE(UiNavigator::Reachable(ui(), *g00));
    // The one button marked cancel is inside the hidden backdrop, so there is nothing to click.
    EXPECT_FALSE(UiNavigator::Cancel(ui()));
}

}  // namespace
}  // namespace hop::test

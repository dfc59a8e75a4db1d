/*
 * Opens the menu and a level at several screen shapes and checks that what is drawn stays on the
 * screen and can be tapped. Each test walks the shape table, lets its fixture's Open set the size
 * and build the scene, then brings up one panel after another and hands the event system to
 * ExpectFits. Screen size, time scale and the start-panel flag are static and outlive a scene,
 * which is why the code sets them back by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boosts/BoostType.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/MenuCtrl.hpp"
#include "menu/MenuFixture.hpp"
#include "support/GameLevelFixture.hpp"
#include "ui/ShopControllerGame.hpp"
#include "ui/UIAnimation.hpp"

namespace hop::test {
namespace {

struct Shape {
    const char* name;
    int w, h;
    bool phone;    // a shape 6-inch phones come in
    bool resized;  // the window opened at 16:9 took this shape later
};
constexpr Shape Shapes[] = {{"4:3", 1024, 768, false, false},          {"16:9", 1280, 720, true, false},
                            {"19.5:9", 1560, 720, true, false},        {"21:9", 1680, 720, true, false},
                            {"4:3 (resized)", 1024, 768, false, true}, {"21:9 (resized)", 1680, 720, false, true}};

// A button counts as drawn even with no visible image or text, because its area still takes taps;
// an image needs an alpha above 0 and a text at least one character.
bool Drawn(const UiRect& r) {
    const GameObject& o = r.gameObject();
    if (const UiImage* i = o.Get<UiImage>(); i && i->enabled() && i->color.a > 0.0f) return true;
    if (const UiText* t = o.Get<UiText>(); t && t->enabled() && !t->text().empty()) return true;
    return o.Get<UiButton>() != nullptr;
}

// Each side gives way by half a canvas unit, so buttons that touch or cross by a rounding error do
// not count: spans 0 to 100 and 99.6 to 200 pass, since 99.6 + 0.5 is not below 100.
bool Overlap(const UiRect& a, const UiRect& b) {
    constexpr float e = 0.5f;
    return a.canvasMin.x + e < b.canvasMax.x && b.canvasMin.x + e < a.canvasMax.x &&
           a.canvasMin.y + e < b.canvasMax.y && b.canvasMin.y + e < a.canvasMax.y;
}

// Every rectangle drawn lies on the screen; no two buttons a tap can reach
// overlap; on a phone shape every one of them is at least `minMm` across on
// a 6-inch screen (0: not checked).
void ExpectFits(UiEventSystem& ui, const Shape& shape, const std::string& what, float minMm = 0.0f) {
    const std::vector<UiRect*> order = ui.Layout();
    std::vector<const UiRect*> buttons;
    int reachable = 0;
    for (const UiRect* r : order) {
        const Vec2 size = r->canvasMax - r->canvasMin;
        // Skipped before the bounds checks, so an invisible or collapsed element may lie off the
        // screen.
        if (size.x <= 0.5f || size.y <= 0.5f || !Drawn(*r)) continue;  // folded away
        const Vec2 screen = r->canvas->Size();
        const std::string where = r->gameObject().name() + " in " + what + " at " + shape.name;
        EXPECT_GE(r->canvasMin.x, -0.5f) << where;
        EXPECT_GE(r->canvasMin.y, -0.5f) << where;
        EXPECT_LE(r->canvasMax.x, screen.x + 0.5f) << where;
        EXPECT_LE(r->canvasMax.y, screen.y + 0.5f) << where;
        UiButton* b = r->gameObject().Get<UiButton>();
        // Buttons covered by a panel on top are left out here, or they could be reported as
        // overlapping that panel's own buttons.
        if (!b || !UiNavigator::Reachable(ui, *b)) continue;
        // Counted before the whole-screen skip, so a panel whose one reachable button is a
        // full-screen tap area still passes the check after the loop.
        ++reachable;
        // A whole-screen tap area (outside a pop-up, a tutorial) lies under
        // the buttons by design.
        if (size.x >= screen.x - 0.5f && size.y >= screen.y - 0.5f) continue;
        buttons.push_back(r);
        if (minMm > 0.0f && shape.phone) {
            // The diagonal is fixed, so a wider shape is lower and its limit stricter: 1280 x 720
            // is about 74.7 mm high and 7 mm takes 9.4% of the canvas height, while 1680 x 720 is
            // about 60 mm high and needs 11.7%.
            const float diagonalMm = 6.0f * 25.4f;
            const float heightMm =
                diagonalMm * static_cast<float>(shape.h) / std::hypot(float(shape.w), float(shape.h));
            const float unitsPerMm = screen.y / heightMm;
            EXPECT_GE(std::fmin(size.x, size.y) / unitsPerMm, minMm) << where;
        }
    }
    // Without this, a panel that failed to open could pass with nothing to compare.
    EXPECT_GT(reachable, 0) << what << " at " << shape.name;
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(*buttons[i], *buttons[j]))
                << buttons[i]->gameObject().name() << " and " << buttons[j]->gameObject().name() << " in " << what
                << " at " << shape.name;
}

class MenuLayoutTest : public MenuFixture {
protected:
    ~MenuLayoutTest() override { Screen::SetSize(1280, 720); }
    void Open(const Shape& s) {
        // A resized shape is built at 1280 x 720 and only then changed, so the layout has to
        // follow; for the others the second SetSize repeats the first.
        Screen::SetSize(s.resized ? 1280 : s.w, s.resized ? 720 : s.h);
        OpenMenu();
        Screen::SetSize(s.w, s.h);
        Frames(30);
    }
};

TEST_F(MenuLayoutTest, EveryMenuPanelFitsEveryShape) {
    Progress(41, "3210");
    for (const Shape& s : Shapes) {
        // Cleared for each shape, not once, so that the start panel comes up again every time the
        // menu opens.
        MenuCtrl::showedStartPanel = false;
        Open(s);
        ExpectFits(presentation->ui(), s, "the start panel");
        ASSERT_TRUE(Tap("start"));
        Frames(60);
        ExpectFits(presentation->ui(), s, "the menu");
        struct Panel {
            const char* open;
            const char* close;
        };
        for (const Panel& p : {Panel{"theme-1", "levels-close"}, Panel{"shop", "shop-close"},
                               Panel{"players", "players-close"}, Panel{"settings", nullptr}}) {
            ASSERT_TRUE(Tap(p.open)) << p.open;
            Frames(30);  // the show animation has settled
            ExpectFits(presentation->ui(), s, p.open);
            if (p.close)
                ASSERT_TRUE(Tap(p.close)) << p.close;
            else
                popup->OnSettingsClick();
            Frames(5);
        }
    }
}

class LevelLayoutTest : public GameLevelFixture {
protected:
    ~LevelLayoutTest() override { Screen::SetSize(1280, 720); }
    void Open(const Shape& s) {
        Screen::SetSize(s.resized ? 1280 : s.w, s.resized ? 720 : s.h);
        Settings::SetInt("FirstLevelTutorial", 1);
        LoadLevel({std::string(80, '#')}, {{"PlayerStart", {3.0f, 2.25f}}});
        Screen::SetSize(s.w, s.h);
        StepUntil([&] { return life->IsActive(); }, 600);
        Frames(90);  // the banner has gone, the controls have slid in
    }
    void Show(const char* name, bool on) { Named(name)->SetActive(on); }
    static constexpr float MinMm = 7.0f;
};

TEST_F(LevelLayoutTest, TheHudAndEveryLevelPanelFitEveryShape) {
    for (const Shape& s : Shapes) {
        Open(s);
        UiEventSystem& ui = *UiEventSystem::Instance();
        Show("shieldBar", true);
        Show("background", true);  // the boss bar
        Show("down", true);
        ExpectFits(ui, s, "the HUD", MinMm);
        // Both bars are hidden again so that the later checks see the panels without them; "down"
        // stays on.
        Show("shieldBar", false);
        Show("background", false);

        ui.FindNamed("pause")->FireClick();
        Frames(40);
        ExpectFits(ui, s, "the pause panel", MinMm);
        ShopControllerGame::Instance->OnShopOpen(BoostType::SHIELD, true);
        Frames(30);
        ExpectFits(ui, s, "the shop over the pause panel", MinMm);
        ShopControllerGame::Instance->ShopExit();
        ui.FindNamed("continue")->FireClick();
        Frames(40);

        ShopControllerGame::Instance->OnShopOpen(BoostType::LIFE, false);
        Frames(30);
        ExpectFits(ui, s, "the shop", MinMm);
        ShopControllerGame::Instance->ShopExit();
        Time::timeScale = 1.0;

        // The end panels as their listeners show them: one continue offer.
        Show("GameOverPanel", true);
        Show("continue-video", false);
        Show("continue-gems", false);
        // No frame runs after Show; the Layout() call inside ExpectFits is what takes in the panel
        // just shown.
        ExpectFits(ui, s, "the game-over panel", MinMm);
        Show("GameOverPanel", false);
        Show("LevelCompletePanel", true);
        ExpectFits(ui, s, "the level-complete panel", MinMm);
        Show("LevelCompletePanel", false);
        Show("RatePanel", true);
        ExpectFits(ui, s, "the rating prompt", MinMm);
        Show("RatePanel", false);
    }
}

}  // namespace
}  // namespace hop::test

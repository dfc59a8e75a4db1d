// Special areas and rooms: the passage down through the ground and up at the
// other place, with the camera zone, background, clouds and arrow switched
// at each step, the automatic press, and starts and continues inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "areas/CameraPolygonController.hpp"
#include "areas/SpecialTheme.hpp"
#include "areas/SpecialThemeController.hpp"
#include "blocks/BlocksController.hpp"
#include "blocks/CloudsController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/ThemeController.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PolygonCollider.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "flow/GameOverController.hpp"
#include "player/Restore.hpp"
#include "sim/TraceProbe.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/ObjectsController.hpp"

namespace hop::test {
namespace {

using Zone = SpecialTheme::Zone;

// One floor row, its top at y = floorTop. The area's markers: the entrance
// at x 10.5 and the inside exit at 50.5 stand on the floor; the landings at
// 30.5 and 70.5 lie 1.6 under the floor top, where the rising player starts.
class SpecialAreaTest : public GameLevelFixture {
protected:
    static constexpr float EntranceX = 10.5f, LandingX = 30.5f, ExitX = 50.5f, OutsideX = 70.5f;

    void Load(const char* kind, std::vector<std::string> rows, std::vector<Vec2> markers, float floorTop = 1.0f) {
        levelNumber = 4;
        const Vec2 origin{0.0f, floorTop - 1.0f};  // the bottom row's top is the floor
        LoadLevel(rows, {{"PlayerStart", {3.5f, floorTop + 1.25f}}, {kind, {0, 0}, {}, {}, markers}}, origin);
        controller = SpecialThemeController::Instance.get();
        ASSERT_NE(controller, nullptr);
        area = controller->CurrentTheme.get();
        ASSERT_NE(area, nullptr);
        StepUntil([&] { return life->IsActive(); }, 600);
    }
    void LoadArea(float floorTop = 1.0f) {
        Load("SpecialArea", {std::string(120, '#')},
             {{EntranceX, floorTop + 0.5f},
              {LandingX, floorTop - 1.6f},
              {ExitX, floorTop + 0.5f},
              {OutsideX, floorTop - 1.6f}},
             floorTop);
    }

    Zone CameraZone() const {
        const auto& pts = CameraPolygonController::Instance->polygonCollider->points();
        return {pts[0].x, pts[2].x, pts[1].y, pts[0].y};
    }
    bool SpecialBackground() const {
        const ThemeController& t = *ThemeController::Instance;
        return t.ThemeImage->sprite == t.ThemeBackgorunds[static_cast<size_t>(Theme::SPECIAL)];
    }
    bool LevelBackground() const {
        const ThemeController& t = *ThemeController::Instance;
        return t.ThemeImage->sprite == t.ThemeBackgorunds[static_cast<size_t>(Theme::FORREST)];
    }
    bool CloudsShown() const {
        for (const auto& c : CloudsController::Instance->clouds)
            if (!c->activeInHierarchy()) return false;
        return !CloudsController::Instance->clouds.empty();
    }
    bool DownShown() { return Named("down")->activeInHierarchy(); }
    bool ArrowShown() const { return area->downArrowSprite->enabled(); }
    std::string TraceArea() const {
        TraceProbe::Sample s;
        TraceProbe::Read(s);
        return s.area;
    }
    // Stands the player at x on the floor and waits for the button.
    void StandAt(float x, float floorTop = 1.0f) {
        PlacePlayer({x, floorTop});
        StepUntil([&] { return DownShown(); }, 50);
    }
    // From the press to the landing: 0.5 + 0.75 + 0.75 s.
    void ToLanding() {
        StepUntil([&] { return area->themeStateIndex == 3 || area->themeStateIndex == 5; }, 120);
    }
    // From the landing until control is back.
    void ToControl() {
        StepUntil([&] { return life->IsActive(); }, 80);
    }

    SpecialThemeController* controller = nullptr;
    SpecialTheme* area = nullptr;
};

TEST_F(SpecialAreaTest, APassageInAndOutSwitchesZoneThemeAndCloudsAtEachStep) {
    LoadArea();
    // Before the area: the level ends for the camera 10 beyond the entrance.
    EXPECT_EQ(area->CurrentState(), SpecialThemeState::BEFORE_SPECIAL_GAME);
    EXPECT_EQ(CameraZone(), (Zone{-10.0f, EntranceX + 10.0f, 6.0f, -6.0f}));
    EXPECT_TRUE(LevelBackground());
    EXPECT_TRUE(CloudsShown());
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(DownShown());
    EXPECT_EQ(TraceArea(), "outside");

    PlacePlayer({EntranceX + 0.2f, 1.0f});
    StepUntil([&] { return DownShown(); }, 50);
    const float gravity = body->gravityScale();
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    // Sinking: no control, no collider, no gravity, the gap to the marker closing.
    EXPECT_FALSE(life->IsActive());
    EXPECT_FALSE(playerObject->Get<BoxCollider>()->enabled());
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_EQ(area->themeStateIndex, 2);
    const float y0 = playerObject->position().y;
    Steps(62);
    EXPECT_NEAR(playerObject->position().x, EntranceX, 0.05f);
    EXPECT_NEAR(playerObject->position().y, y0 - 2.5f, 0.1f);
    // A second press during the passage does nothing.
    controller->OnDownButtonClick();
    EXPECT_TRUE(LevelBackground());
    EXPECT_EQ(TraceArea(), "outside");

    ToLanding();
    EXPECT_EQ(area->CurrentState(), SpecialThemeState::INSIDE_SPECIAL_GAME);
    EXPECT_NEAR(playerObject->position().x, LandingX, 1e-4f);
    EXPECT_NEAR(playerObject->position().y, -0.6f, 0.05f);
    EXPECT_EQ(CameraZone(), (Zone{LandingX - 4.0f, ExitX + 6.0f, 6.0f, -6.0f}));
    EXPECT_FLOAT_EQ(ObjectsController::Instance->edgeLeft,
                    LandingX - 4.0f + ObjectsController::Instance->horizontalSize * 0.325f);
    EXPECT_TRUE(SpecialBackground());
    EXPECT_FALSE(CloudsShown());
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(DownShown());
    EXPECT_EQ(TraceArea(), "inside");
    EXPECT_FALSE(life->IsActive());  // still rising, 2.4 in 1.2 s
    ToControl();
    EXPECT_NEAR(playerObject->position().y, -0.6f + 2.4f, 0.05f);
    EXPECT_EQ(body->gravityScale(), gravity);
    EXPECT_TRUE(playerObject->Get<BoxCollider>()->enabled());
    Steps(20);
    EXPECT_NEAR(playerObject->position().y, 1.75f, 0.05f);  // standing on the floor

    // Out again through the inside exit.
    StandAt(ExitX);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    Steps(62);
    EXPECT_TRUE(SpecialBackground());  // still inside while sinking
    EXPECT_EQ(TraceArea(), "inside");
    ToLanding();
    EXPECT_EQ(area->themeStateIndex, 5);
    EXPECT_NEAR(playerObject->position().x, OutsideX, 1e-4f);
    EXPECT_EQ(CameraZone(),
              (Zone{OutsideX - 8.0f, CameraPolygonController::Instance->CurrentLevelMaxPosition, 6.0f, -6.0f}));
    EXPECT_TRUE(LevelBackground());
    EXPECT_TRUE(CloudsShown());
    EXPECT_EQ(TraceArea(), "outside");
    ToControl();

    // Each area is passed through once: its markers show nothing any more.
    for (float x : {EntranceX, ExitX}) {
        PlacePlayer({x, 1.0f});
        Steps(30);
        EXPECT_FALSE(DownShown()) << x;
    }
}

TEST_F(SpecialAreaTest, TheButtonShowsOnlyGroundedNearTheMarkerAndPressesItselfAfterSixSeconds) {
    LoadArea();
    PlacePlayer({EntranceX + 0.8f, 1.0f});
    Steps(20);
    EXPECT_FALSE(DownShown());  // 0.8 away
    StandAt(EntranceX - 0.6f);
    Press("jump");
    StepUntil([&] { return !DownShown(); }, 10);  // off the ground: hidden
    Release("jump");
    StepUntil([&] { return DownShown(); }, 200);  // landed again within 0.7
    Steps(295);
    EXPECT_EQ(area->themeStateIndex, 1);
    EXPECT_TRUE(life->IsActive());
    Steps(10);
    EXPECT_EQ(area->themeStateIndex, 2);  // pressed for the player
    EXPECT_FALSE(life->IsActive());
    ToLanding();
    EXPECT_TRUE(SpecialBackground());
}

TEST_F(SpecialAreaTest, ARoomCountsAsInsideOnlyWithinItsXRangeAndHeights) {
    // A floor at y 1, and the room's floor (top y 12) from x 24 to 60.
    std::vector<std::string> rows(12, std::string(120, ' '));
    for (int c = 24; c < 60; ++c) rows[0][static_cast<size_t>(c)] = '#';
    rows[11] = std::string(120, '#');
    Load("SpecialRoom", rows, {{EntranceX, 1.5f}, {LandingX, 10.4f}, {ExitX, 12.5f}, {14.5f, -0.6f}});
    EXPECT_TRUE(controller->IsPositionInsideSpecialTheme(40.0f, 15.0f));
    EXPECT_FALSE(controller->IsPositionInsideSpecialTheme(40.0f, 1.0f));  // under the room
    EXPECT_FALSE(controller->IsPositionInsideSpecialTheme(40.0f, 23.0f));
    EXPECT_FALSE(controller->IsPositionInsideSpecialTheme(60.0f, 15.0f));
    EXPECT_EQ(SpecialThemeController::ThemeAt(40.0f, 1.0f), Theme::FORREST);
    EXPECT_EQ(SpecialThemeController::ThemeAt(40.0f, 15.0f), Theme::SPECIAL);
    // Outside the room the whole level is the zone.
    EXPECT_EQ(CameraZone(), (Zone{-10.0f, CameraPolygonController::Instance->CurrentLevelMaxPosition, 6.0f, -6.0f}));

    StandAt(EntranceX);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    ToLanding();
    EXPECT_EQ(CameraZone(), (Zone{LandingX - 4.0f, ExitX + 6.0f, 22.0f, 10.0f}));
    EXPECT_TRUE(SpecialBackground());
    ToControl();
    Steps(20);
    EXPECT_NEAR(playerObject->position().y, 12.75f, 0.05f);  // on the room's floor
    StandAt(ExitX, 12.0f);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    ToLanding();
    EXPECT_NEAR(playerObject->position().x, 14.5f, 1e-4f);
    EXPECT_EQ(CameraZone(), (Zone{-10.0f, CameraPolygonController::Instance->CurrentLevelMaxPosition, 6.0f, -6.0f}));
    EXPECT_TRUE(LevelBackground());
}

// A checkpoint start inside begins there with the SPECIAL look and the
// area's zone and leaves through the exit; one beyond the exit is "before"
// the area again with the zone after it.
TEST_F(SpecialAreaTest, ACheckpointStartInsideOrBeyondKeepsZoneAndThemeConsistent) {
    struct Case {
        float x;
        SpecialThemeState state;
        Zone zone;
        bool special;
    } cases[] = {
        {40.2f, SpecialThemeState::INSIDE_SPECIAL_GAME, {LandingX - 4.0f, ExitX + 6.0f, 6.0f, -6.0f}, true},
        {90.2f, SpecialThemeState::BEFORE_SPECIAL_GAME, {OutsideX - 8.0f, 270.0f, 6.0f, -6.0f}, false},
    };
    for (const Case& c : cases) {
        LoadArea();
        PlayerInfo::Instance->SetCheckPoint(c.x, 1.75f);
        PlayerInfo::Instance->checkPointLevel = 4;
        LoadArea();
        EXPECT_EQ(area->CurrentState(), c.state) << c.x;
        EXPECT_EQ(CameraZone(), c.zone) << c.x;
        EXPECT_EQ(SpecialBackground(), c.special) << c.x;
        EXPECT_EQ(CloudsShown(), !c.special) << c.x;
        EXPECT_EQ(ArrowShown(), !c.special) << c.x;
        PlayerInfo::Instance->ClearCheckPoint();
    }
    // From the start inside, out through the exit.
    LoadArea();
    PlayerInfo::Instance->SetCheckPoint(40.2f, 1.75f);
    PlayerInfo::Instance->checkPointLevel = 4;
    LoadArea();
    StandAt(ExitX);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    ToLanding();
    EXPECT_EQ(area->themeStateIndex, 5);
    EXPECT_TRUE(LevelBackground());
    EXPECT_EQ(CameraZone(), (Zone{OutsideX - 8.0f, 270.0f, 6.0f, -6.0f}));
    PlayerInfo::Instance->ClearCheckPoint();
}

TEST_F(SpecialAreaTest, AContinueInsideTheAreaComesBackInsideWithItsZoneAndLook) {
    LoadArea();
    StandAt(EntranceX);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    ToLanding();
    ToControl();
    Steps(30);  // stood inside: the safe spot is in the area
    auto* over = playerObject->Get<GameOverController>();
    over->GameOverAnimation();
    StepUntil([&] { return over->showedGameOverPanel; }, 300);
    playerObject->Get<Restore>()->RestorePlayer();
    Steps(30);
    EXPECT_TRUE(life->IsActive());
    EXPECT_TRUE(controller->IsPositionInsideSpecialTheme(playerObject->position().x, playerObject->position().y));
    EXPECT_EQ(CameraZone(), (Zone{LandingX - 4.0f, ExitX + 6.0f, 6.0f, -6.0f}));
    EXPECT_TRUE(SpecialBackground());
    EXPECT_EQ(area->CurrentState(), SpecialThemeState::INSIDE_SPECIAL_GAME);
    StandAt(ExitX);  // and the way out still works
}

// The panel watch acts only after a loss: a passage that sinks the player
// below y -7 is no game over.
TEST_F(SpecialAreaTest, APassageBelowTheDeathHeightNeverOpensTheGameOverPanel) {
    LoadArea(-5.5f);
    StandAt(EntranceX, -5.5f);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    float lowest = 0.0f;
    auto* over = playerObject->Get<GameOverController>();
    for (int i = 0; i < 170; ++i) {
        Steps(1);
        lowest = std::min(lowest, playerObject->position().y);
        ASSERT_FALSE(over->showedGameOverPanel) << i;
    }
    EXPECT_LT(lowest, -7.0f);
    EXPECT_TRUE(life->IsActive());
    EXPECT_TRUE(SpecialBackground());
}

// The timer running out mid-passage leaves the player to the game over: the
// passage neither lifts it out nor hands control back.
TEST_F(SpecialAreaTest, ALossDuringThePassageIsNotUndoneByIt) {
    LoadArea();
    StandAt(EntranceX);
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed("down"));
    Steps(40);
    auto* over = playerObject->Get<GameOverController>();
    over->GameOverAnimation();
    StepUntil([&] { return over->showedGameOverPanel; }, 400);
    EXPECT_FALSE(life->IsActive());
    // A continue comes back inside the area it was carried to.
    EXPECT_EQ(area->CurrentState(), SpecialThemeState::INSIDE_SPECIAL_GAME);
    playerObject->Get<Restore>()->RestorePlayer();
    Steps(60);
    EXPECT_TRUE(life->IsActive());
    EXPECT_NEAR(playerObject->position().x, LandingX, 0.6f);
    EXPECT_NEAR(playerObject->position().y, 1.75f, 0.05f);
}

// Down is also a navigation key: in play it goes to the down button, shown
// or hidden; under a panel it moves the focus.
TEST_F(SpecialAreaTest, TheDownKeyDrivesTheButtonInPlayAndNavigatesUnderAPanel) {
    LoadArea();
    UiEventSystem& ui = *UiEventSystem::Instance();
    EXPECT_TRUE(ui.ControlTakesKey("down"));  // hidden, nothing over its place
    StandAt(EntranceX);
    EXPECT_TRUE(ui.ControlTakesKey("down"));
    ASSERT_TRUE(ui.PressControl("down"));
    ui.ReleaseNamed("down");
    EXPECT_EQ(area->themeStateIndex, 2);  // the key pressed it
    ToLanding();
    ToControl();
    ui.FindNamed("pause")->FireClick();
    Frames(30);
    EXPECT_FALSE(ui.ControlTakesKey("down"));
    Time::timeScale = 1.0;
}

TEST_F(SpecialAreaTest, WithoutAnAreaTheControllerAnswersNotInsideAndTheWholeLevel) {
    levelNumber = 4;
    LoadLevel({std::string(40, '#')}, {{"PlayerStart", {3.5f, 2.25f}}});
    SpecialThemeController* c = SpecialThemeController::Instance.get();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->IsPositionInsideSpecialTheme(10.0f, 0.0f));
    EXPECT_EQ(c->GetCameraPolygonPositions(10.0f, 0.0f), (Zone{-10.0f, 270.0f, 6.0f, -6.0f}));
    EXPECT_EQ(CameraZone(), (Zone{-10.0f, 270.0f, 6.0f, -6.0f}));
    StepUntil([&] { return life->IsActive(); }, 600);
    const Vec2 at = playerObject->position();
    c->OnDownButtonClick();  // nothing to go down into
    Steps(5);
    EXPECT_TRUE(life->IsActive());
    EXPECT_NEAR(playerObject->position().x, at.x, 1e-4f);
}

// A breaking block inside an area takes the SPECIAL look; one outside keeps
// the level's own theme (level 4: the forest).
TEST_F(SpecialAreaTest, BlocksInsideAnAreaWearTheSpecialLook) {
    levelNumber = 4;
    const float floorTop = 1.0f;
    const std::vector<Vec2> markers{{EntranceX, floorTop + 0.5f},
                                    {LandingX, floorTop - 1.6f},
                                    {ExitX, floorTop + 0.5f},
                                    {OutsideX, floorTop - 1.6f}};
    LoadLevel({std::string(120, '#')},
              {{"PlayerStart", {3.5f, floorTop + 1.25f}},
               {"SpecialArea", {0, 0}, {}, {}, markers},
               {"Block", {40.5f, 4.5f}, {{"type", Int(0)}}},
               {"Block", {90.5f, 4.5f}, {{"type", Int(0)}}}},
              {0.0f, 0.0f});
    Steps(2);
    const BlocksController& looks = *BlocksController::Instance;
    std::vector<const GameObject*> blocks;
    for (const auto& o : engine->scene().objects())
        if (o->Get<SpriteRenderer>() && o->Get<BoxCollider>() && std::abs(o->position().y - 4.5f) < 0.01f &&
            (std::abs(o->position().x - 40.5f) < 0.01f || std::abs(o->position().x - 90.5f) < 0.01f))
            blocks.push_back(o.get());
    ASSERT_EQ(blocks.size(), 2u);
    for (const GameObject* b : blocks) {
        const bool inside = b->position().x < 60.0f;
        const int theme = inside ? static_cast<int>(Theme::SPECIAL) : static_cast<int>(Theme::FORREST);
        EXPECT_EQ(b->Get<SpriteRenderer>()->sprite.id, looks.GetBlockSprite(theme * BlocksController::BlockLooks).id)
            << (inside ? "inside" : "outside");
    }
}

}  // namespace
}  // namespace hop::test

#include <gtest/gtest.h>

#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/LevelButtonController.hpp"
#include "menu/MenuFixture.hpp"

namespace hop::test {
namespace {

class LevelSelectTest : public MenuFixture {
protected:
    UiButton& Slot(int j) { return *popup->levelButtons[static_cast<size_t>(j)].get(); }
    Sprite PictureOf(int j) { return Slot(j).gameObject().Get<UiImage>()->sprite; }
    bool LabelShown(int j) { return popup->levelTexts[static_cast<size_t>(j)]->enabled(); }
    bool ThemeLocked(int t) { return Shown(popup->themeLock[static_cast<size_t>(t - 1)]); }
};

TEST_F(LevelSelectTest, ThemeLocksAndTheLevelsOfAnOpenedTheme) {
    const struct {
        int currentLevel;
        int openThemes;
    } cases[] = {{1, 1}, {20, 1}, {21, 2}, {61, 4}, {101, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentLevel);
        Progress(c.currentLevel);
        HaveLevels({1, 21, 41, 61, 81, 100});
        OpenMenu();
        for (int t = 1; t < Popup::ThemeCount; ++t) EXPECT_EQ(ThemeLocked(t), t >= c.openThemes) << "theme " << t;
        // A closed theme's button does nothing, not even a click.
        Clicked();
        EXPECT_TRUE(Tap("theme-" + std::to_string(c.openThemes < 5 ? c.openThemes : 0)));
        EXPECT_EQ(Shown(popup->panelLevels), c.openThemes == 5);
        EXPECT_EQ(Clicked(), c.openThemes == 5);
        engine->LoadSceneNow(EmptyScene());
        // The next case is a new launch with its own progress.
        if (PlayerInfo* info = PlayerInfo::Instance.get()) engine->Destroy(info->gameObject());
        Frames(1);
    }
}

TEST_F(LevelSelectTest, StarsLocksAndLevelsWithoutAMapLookLocked) {
    // Level 1 finished with 2 stars, level 2 reached; 21 and 22 exist as maps.
    Progress(22, "2");
    HaveLevels({1, 2, 21, 22});
    OpenMenu();
    ASSERT_TRUE(Tap("theme-0"));
    EXPECT_TRUE(Shown(popup->panelLevels));
    EXPECT_TRUE(Shown(popup->fadeImage));
    EXPECT_EQ(PictureOf(0), popup->starsSprites[2]);
    EXPECT_EQ(PictureOf(1), popup->starsSprites[0]);  // unlocked, never finished
    EXPECT_TRUE(LabelShown(0));
    EXPECT_EQ(popup->levelTexts[0]->text(), "1");
    // Level 3 is unlocked by progress but has no map: it shows as coming,
    // and the panel says more levels are on their way.
    EXPECT_EQ(PictureOf(2), popup->comingSprite);
    EXPECT_FALSE(LabelShown(2));
    EXPECT_TRUE(Shown(popup->comingNote));

    ASSERT_TRUE(Tap("levels-close"));
    EXPECT_FALSE(Shown(popup->panelLevels));
    EXPECT_FALSE(Shown(popup->fadeImage));
    for (int j = 0; j < Popup::LevelsPerTheme; ++j) EXPECT_FALSE(LabelShown(j));

    // Theme 1 rebinds the same buttons: 21 and 22 open, 23 to 40 coming.
    ASSERT_TRUE(Tap("theme-1"));
    EXPECT_EQ(popup->levelTexts[0]->text(), "21");
    EXPECT_EQ(PictureOf(1), popup->starsSprites[0]);
    for (int j = 2; j < Popup::LevelsPerTheme; ++j) EXPECT_EQ(PictureOf(j), popup->comingSprite) << j;
}

// With every level of a theme shipped, only progress locks them and no
// note promises more.
TEST_F(LevelSelectTest, AFullyShippedThemeIsLockedOnlyByProgress) {
    Progress(5);
    for (int n = 1; n <= Popup::LevelsPerTheme; ++n) HaveLevels({n});
    OpenMenu();
    ASSERT_TRUE(Tap("theme-0"));
    EXPECT_FALSE(Shown(popup->comingNote));
    for (int j = 0; j < Popup::LevelsPerTheme; ++j) EXPECT_EQ(PictureOf(j) == popup->lockedSprite, j >= 5) << j;
}

TEST_F(LevelSelectTest, ALockedOrMissingLevelIsRefusedAndTheGuardStopsASecondTap) {
    Progress(3);
    HaveLevels({1, 2, 21});
    OpenMenu();
    ASSERT_TRUE(Tap("theme-0"));
    for (const char* slot : {"slot-3", "slot-4"}) {  // no map / not reached
        Clicked();
        ASSERT_TRUE(Tap(slot));
        EXPECT_FALSE(SceneLoader::isSceneLoading) << slot;
        EXPECT_FALSE(Clicked()) << slot;
    }

    // A tap on level 2 starts the fade. The fade panel then takes taps, and
    // a press that still reaches level 1 (a key) is stopped by the guard.
    ASSERT_TRUE(Tap("slot-2"));
    EXPECT_TRUE(SceneLoader::isSceneLoading);
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(Tap("slot-1"));
    ASSERT_TRUE(presentation->ui().ClickNamed("slot-1"));
    EXPECT_FALSE(Clicked());
    GameObject* canvas = engine->Find("LevelCtrl");
    ASSERT_NE(canvas, nullptr);
    const Ref<GameObject> coverRef(canvas);
    GameObject* cover = canvas->FindChild("fadePanelGame");
    for (int i = 0; i < 60 && engine->activeSceneName() == "Levels"; ++i) Frames(1);
    EXPECT_EQ(engine->activeSceneName(), "Level2");
    // The screen left behind was black over the change, and goes once the
    // level runs (this level brings no canvas of its own to replace it).
    EXPECT_EQ(cover->Get<UiImage>()->color, (Color{0, 0, 0, 1}));
    Frames(2);
    EXPECT_FALSE(coverRef);
}

TEST_F(LevelSelectTest, TheFadeTakesAboutTwoThirdsOfASecondBeforeTheLoad) {
    Progress(1);
    HaveLevels({1});
    OpenMenu();
    ASSERT_TRUE(Tap("theme-0"));
    ASSERT_TRUE(Tap("slot-1"));
    Frames(30);  // 0.5 s
    EXPECT_EQ(engine->activeSceneName(), "Levels");
    Frames(12);  // 0.7 s
    EXPECT_EQ(engine->activeSceneName(), "Level1");
}

TEST_F(LevelSelectTest, TheStartPanelShowsOncePerLaunchAndFadesOnlyOnce) {
    MenuCtrl::showedStartPanel = false;
    HaveLevels({1});
    OpenMenu();
    GameObject* start = engine->Find("StartPanel");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->activeSelf());
    ASSERT_TRUE(Tap("start"));
    EXPECT_TRUE(Clicked());
    presentation->ui().ClickNamed("start");  // a second tap during the fade
    EXPECT_FALSE(Clicked());
    Frames(45);
    EXPECT_FALSE(start->activeSelf());
    // Back from a level: no start panel.
    engine->LoadSceneNow("Levels");
    Frames(1);
    EXPECT_FALSE(engine->Find("StartPanel"));
}

}  // namespace
}  // namespace hop::test

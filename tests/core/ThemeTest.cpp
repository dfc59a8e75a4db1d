/*
 * Checks how a level number picks its theme and how that choice reaches the background picture.
 * The table test calls the mapping directly. The scene tests build a level with one object holding
 * both the controller and a parallax layer, run a frame, and read the layer's sprite back. The
 * sprite ids are 100 plus the theme's index, so an id alone tells which theme was applied.
 */
#include <gtest/gtest.h>

#include "core/ThemeController.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

struct ThemeCase {
    int level;
    Theme theme;
};

TEST(ThemeTest, TwentyLevelsPerThemeAndEveryFifthInTheCastle) {
    // The fifth-level rule beats the twenty-level bands: 5 and 10 lie among the FORREST levels yet
    // give CASTLE. The levels past 100 are CASTLE even where five does not divide them, as with
    // 101.
    for (const ThemeCase c : {ThemeCase{1, Theme::FORREST},
                              {6, Theme::FORREST},
                              {19, Theme::FORREST},
                              {5, Theme::CASTLE},
                              {10, Theme::CASTLE},
                              {100, Theme::CASTLE},
                              {21, Theme::DESERT},
                              {41, Theme::SNOW},
                              {61, Theme::CANDY},
                              {99, Theme::CAVE},
                              {101, Theme::CASTLE},
                              {119, Theme::CASTLE},
                              {121, Theme::CASTLE}})
        EXPECT_EQ(ThemeController::GetTheme(c.level), c.theme) << "level " << c.level;
}

class ThemeSceneTest : public EngineFixture {
protected:
    // A level scene's background with a distinct picture per theme.
    Sprite BackgroundOf(const std::string& scene) {
        Load(scene, [](Scene& s) {
            GameObject& o = s.Create("Background");
            auto& themes = o.Add<ThemeController>();
            for (int t = 0; t < ThemeCount; ++t) themes.ThemeBackgorunds[static_cast<size_t>(t)] = Sprite{100 + t};
            themes.ThemeImage = &o.Add<ParallaxLayer>();
        });
        Frames(1);
        return engine->scene().Find("Background")->Get<ParallaxLayer>()->sprite;
    }
};

TEST_F(ThemeSceneTest, EachLevelShowsItsThemesBackground) {
    for (const ThemeCase c :
         {ThemeCase{5, Theme::CASTLE}, {21, Theme::DESERT}, {6, Theme::FORREST}, {47, Theme::SNOW}, {99, Theme::CAVE}})
        EXPECT_EQ(BackgroundOf("Level" + std::to_string(c.level)).id, 100 + static_cast<int>(c.theme))
            << "level " << c.level;
    // A special area's background, chosen over the level's own.
    ThemeController::Instance->SetThemeBackground(Theme::SPECIAL);
    // SPECIAL has index 6, hence 106. The scene still loaded is Level99, whose own picture is
    // CAVE's.
    EXPECT_EQ(engine->scene().Find("Background")->Get<ParallaxLayer>()->sprite.id, 106);
}

}  // namespace
}  // namespace hop::test

/*
 * Checks the error screen's line wrapping and its two ways back to the menu. The fixture registers
 * a stub menu scene next to the real error screen and loads the latter, so each test only has to
 * trigger the exit and compare the active scene's name.
 */
#include <gtest/gtest.h>

#include "app/ErrorScreen.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "game/GameRegistry.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

TEST(ErrorScreenWrap, BreaksAtSpacesAndCutsOnlyOverlongWords) {
    EXPECT_EQ(ErrorScreen::Wrap("levels/Level3.tmj: object 12 (Saw) has an unknown property", 24, 6),
              (std::vector<std::string>{"levels/Level3.tmj:", "object 12 (Saw) has an", "unknown property"}));
    // The rest of a cut word still shares its line with the next word: \"aa\" and \"b\" fill the
    // width of 4.
    EXPECT_EQ(ErrorScreen::Wrap("aaaaaaaaaa b", 4, 6), (std::vector<std::string>{"aaaa", "aaaa", "aa b"}));
    // The dots count towards the width: \"two...\" would take six characters, so one letter goes.
    EXPECT_EQ(ErrorScreen::Wrap("one two three four", 5, 2), (std::vector<std::string>{"one", "tw..."}));
    EXPECT_TRUE(ErrorScreen::Wrap("", 10, 3).empty());
}

// The screen is no dead end: its button, a click or Escape, goes back to
// the menu.
class ErrorScreenTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // Builds nothing and reports success, which is enough for the scene's name to become
        // active.
        engine->RegisterScene(GameRegistry::MenuScene, [](Scene&, std::string&) { return true; });
        engine->RegisterScene(ErrorScreen::SceneName, ErrorScreen::Build);
        ErrorScreen::message = "levels/Level99999.tmj: cannot open the file";
        std::string error;
        ASSERT_TRUE(engine->LoadSceneNow(ErrorScreen::SceneName, &error)) << error;
        Frames(2);
    }
};

TEST_F(ErrorScreenTest, TheButtonGoesBackToTheMenu) {
    ASSERT_TRUE(UiEventSystem::Instance()->ClickNamed(ErrorScreen::MenuButton));
    Frames(3);
    EXPECT_EQ(engine->activeSceneName(), GameRegistry::MenuScene);
}

TEST_F(ErrorScreenTest, EscapeGoesBackToTheMenu) {
    // Calls the cancel action directly; no key press is simulated.
    ASSERT_TRUE(UiNavigator::Cancel(*UiEventSystem::Instance()));
    Frames(3);
    EXPECT_EQ(engine->activeSceneName(), GameRegistry::MenuScene);
}

}  // namespace
}  // namespace hop::test

/*
 * Checks how scene names and level numbers convert into each other, how a persistent canvas is
 * replaced across scene loads, and how a label's pulse turns around.
 */
#include <gtest/gtest.h>

#include "core/CanvasController.hpp"
#include "core/SceneLoader.hpp"
#include "core/TextScaller.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

TEST(SceneLoader, LevelNumberFromTheSceneName) {
    EXPECT_EQ(SceneLoader::LevelNumberOf("Level7"), 7);
    EXPECT_EQ(SceneLoader::LevelNumberOf("Level120"), 120);
    // Text without a number after "Level" gives 0, which stands for no level.
    EXPECT_EQ(SceneLoader::LevelNumberOf("Levels"), 0);
    EXPECT_EQ(SceneLoader::LevelSceneName(17), "Level17");
}

TEST_F(EngineFixture, NewestPersistentCanvasReplacesTheOlder) {
    Load("A", [](Scene& s) { s.Create("canvasA").Add<CanvasController>(); });
    Ref<GameObject> first = CanvasController::levelCtrl;
    ASSERT_TRUE(first);
    Load("B", [](Scene& s) { s.Create("canvasB").Add<CanvasController>(); });
    // The Ref to canvasA turns false, so the older object was destroyed and not merely replaced in
    // levelCtrl.
    EXPECT_FALSE(first);
    ASSERT_TRUE(CanvasController::levelCtrl);
    EXPECT_EQ(CanvasController::levelCtrl->name(), "canvasB");
    Frames(1);
    Load("C", [](Scene& s) { s.Create("scenery"); });
    EXPECT_NE(engine->Find("canvasB"), nullptr);  // it survives the next load
}

TEST_F(EngineFixture, PulseGrowsFor31StepsThenShrinks) {
    TextScaller* pulse = nullptr;
    Load("A", [&](Scene& s) { pulse = &s.Create("label").Add<TextScaller>(); });
    int grew = 0;
    // The limit of 100 ends the loop if the pulse never stops growing.
    while (pulse->growing && grew < 100) {
        Frames(1, 0.02);
        ++grew;
    }
    EXPECT_EQ(grew, 31);
    EXPECT_NEAR(pulse->gameObject().localScale().x, 1.155f, 1e-4);
    Frames(1, 0.02);
    EXPECT_LT(pulse->gameObject().localScale().x, 1.155f);
}

}  // namespace
}  // namespace hop::test

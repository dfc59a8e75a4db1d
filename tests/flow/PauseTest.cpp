#include <gtest/gtest.h>

#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/UiImage.hpp"
#include "flow/Pause.hpp"
#include "support/GameLevelFixture.hpp"
#include "ui/ShopControllerGame.hpp"

namespace hop::test {
namespace {

// Pausing a level built as the game builds it, the clock stepped in
// frames of one physics step of real time.
class PauseTest : public GameLevelFixture {
protected:
    void SetUp() override {
        LoadLevel({std::string(60, ' '), std::string(60, '#')}, {{"PlayerStart", {5, 2.25f}}});
        pause = playerObject->Get<Pause>();
        ASSERT_NE(pause, nullptr);
        StepUntil([&] { return life->IsActive(); }, 600);
    }
    void TearDown() override { Time::timeScale = 1.0; }
    // A press of a shown button (the HUD's pause, the panel's buttons).
    void Tap(const char* name) { Named(name)->Get<UiButton>()->FireClick(); }
    Color Tint(const Ref<GameObject>& o) { return o->Get<UiImage>()->color; }

    Pause* pause = nullptr;
};

TEST_F(PauseTest, PauseStopsTimeAndContinueResumesAfterTheHideEvenWithASecondPress) {
    Tap("pause");
    EXPECT_EQ(Time::timeScale, 0.0);
    EXPECT_TRUE(pause->IsPanelShown());
    EXPECT_EQ(Tint(pause->soundButtonPause), Pause::COLOR_ENABLED);
    const Vec2 at = playerObject->position();
    Steps(10);
    EXPECT_EQ(playerObject->position(), at);

    Tap("continue");
    Steps(10);        // 0.2 s
    Tap("continue");  // ignored while the first resume runs
    Steps(12);        // 0.44 s
    EXPECT_EQ(Time::timeScale, 0.0);
    Steps(2);
    EXPECT_EQ(Time::timeScale, 1.0);
    EXPECT_FALSE(pause->IsPanelShown());
    // A new pause right away is not undone by a second resume.
    Tap("pause");
    Steps(30);
    EXPECT_EQ(Time::timeScale, 0.0);
    EXPECT_TRUE(pause->IsPanelShown());
}

TEST_F(PauseTest, SwitchesAreStoredAndRecoloured) {
    Tap("pause");
    Tap("pause-music");
    EXPECT_FALSE(SoundManager::musicEnabled);
    EXPECT_EQ(Settings::GetInt("musicEnabled", 1), 0);
    EXPECT_EQ(Tint(pause->musicButtonPause), Pause::COLOR_DISABLED);
    Tap("pause-sound");
    EXPECT_EQ(Settings::GetInt("soundEnabled", 1), 0);
    EXPECT_EQ(Tint(pause->soundButtonPause), Pause::COLOR_DISABLED);
    Tap("pause-sound");
    Tap("pause-music");
    EXPECT_EQ(Settings::GetInt("soundEnabled", 0), 1);
    EXPECT_EQ(Settings::GetInt("musicEnabled", 0), 1);
    EXPECT_EQ(Tint(pause->musicButtonPause), Pause::COLOR_ENABLED);
}

// The switches show the menu's on and off faces, picked by their tint.
TEST_F(PauseTest, TheSwitchesWearTheMenusOnAndOffFaces) {
    Tap("pause");
    Frames(1);
    GameObject* music = pause->musicButtonPause.get();
    auto face = [&](const char* name) { return music->FindChild(name)->activeSelf(); };
    EXPECT_TRUE(face("On"));
    EXPECT_FALSE(face("Off"));
    EXPECT_FALSE(music->Get<UiImage>()->enabled());  // the tint itself is not drawn
    Tap("pause-music");
    Frames(1);
    EXPECT_FALSE(face("On"));
    EXPECT_TRUE(face("Off"));
    Tap("pause-music");
}

// Resuming fades the dim backdrop out over the level while the card
// shrinks; the backdrop never shrinks with it.
TEST_F(PauseTest, ResumingFadesTheBackdropAndShrinksOnlyTheCard) {
    Tap("pause");
    Steps(30);
    GameObject* panel = pause->pausePanel.get();
    UiImage* backdrop = panel->FindChild("Backdrop")->Get<UiImage>();
    GameObject* card = panel->FindChild("Card");
    const float shown = backdrop->color.a;
    EXPECT_GT(shown, 0.4f);
    EXPECT_EQ(card->localScale(), (Vec2{1, 1}));
    Tap("continue");
    Steps(8);
    EXPECT_LT(backdrop->color.a, shown);
    EXPECT_GT(backdrop->color.a, 0.0f);
    EXPECT_LT(card->localScale().x, 1.0f);
    EXPECT_EQ(panel->localScale(), (Vec2{1, 1}));
    Steps(20);
    EXPECT_FALSE(pause->IsPanelShown());
}

TEST_F(PauseTest, HomeClearsTheCheckpointAndReloadIsRefusedWhileAChangeRuns) {
    PlayerInfo::Instance->SetCheckPoint(10.0f, 2.0f);
    ASSERT_TRUE(PlayerInfo::Instance->CheckPointExists());
    Tap("pause");
    Tap("home");
    EXPECT_EQ(Time::timeScale, 1.0);  // the fade needs running steps
    EXPECT_TRUE(SceneLoader::isSceneLoading);
    EXPECT_FALSE(PlayerInfo::Instance->CheckPointExists());
    std::string loaded;
    engine->RegisterScene("Levels", [&loaded](Scene&, std::string&) {
        loaded = "Levels";
        return true;
    });
    Tap("reload");  // refused: home is under way
    Steps(40);
    EXPECT_EQ(loaded, "Levels");
}

TEST_F(PauseTest, TheInLevelShopAndThePauseLeaveEachOtherTheirTimeScale) {
    // The shop's logic on a bare panel: the screen's shop layout is not needed here.
    GameObject& o = engine->scene().Create("TestShop");
    auto* shop = &o.Add<ShopControllerGame>();
    GameObject& panel = engine->scene().Create("ShopPanel", &o);
    engine->scene().Create("Window", &panel);
    shop->ShopPanel = &panel;
    Steps(1);
    // Opened from the pause panel: closing it leaves the game paused.
    Tap("pause");
    shop->OnShopOpen(BoostType::SHIELD, true);
    shop->ShopExit();
    EXPECT_EQ(Time::timeScale, 0.0);
    Tap("continue");
    Steps(30);
    EXPECT_EQ(Time::timeScale, 1.0);
    // Opened from play: the pause button waits until it closes.
    shop->OnShopOpen(BoostType::LIFE, false);
    EXPECT_EQ(Time::timeScale, 0.0);
    Tap("pause");
    EXPECT_FALSE(pause->IsPanelShown());
    shop->ShopExit();
    EXPECT_EQ(Time::timeScale, 1.0);
    // Out of play (the death fall) an empty boost opens nothing.
    life->LostLife();
    Steps(2);
    shop->OnShopOpen(BoostType::LIFE, false);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0);
}

TEST_F(PauseTest, NoPauseOnceThePlayerIsOutOfPlay) {
    life->LostLife();  // the only life: the run is over
    Steps(2);
    ASSERT_FALSE(life->IsActive());
    Tap("pause");
    EXPECT_EQ(Time::timeScale, 1.0);
    EXPECT_FALSE(pause->IsPanelShown());
    Pause::PauseOnFocusLost();
    EXPECT_FALSE(pause->IsPanelShown());
}

TEST_F(PauseTest, LosingTheWindowFocusPausesOnce) {
    Pause::PauseOnFocusLost();
    EXPECT_TRUE(pause->IsPanelShown());
    Pause::PauseOnFocusLost();  // already paused: stays paused
    Steps(30);
    EXPECT_TRUE(pause->IsPanelShown());
    EXPECT_EQ(Time::timeScale, 0.0);
}

}  // namespace
}  // namespace hop::test

namespace hop::test {
namespace {

// The chosen skin on the player of a level built as the game builds it.
class SkinInLevelTest : public GameLevelFixture {};

TEST_F(SkinInLevelTest, ThePlayerWearsOnlyTheChosenSkinWhoseBonesAreNamedBones) {
    Settings::SetInt("CurrentPlayer", 4);
    LoadLevel({std::string(20, ' '), std::string(20, '#')}, {{"PlayerStart", {5, 2.25f}}});
    Steps(2);
    int named = 0;
    for (size_t i = 0; i < playerObject->childCount(); ++i) {
        GameObject* c = playerObject->GetChild(i);
        if (c->name() == "Bones") {
            ++named;
            EXPECT_TRUE(c->activeSelf());
        } else if (c->name().rfind("Bones_", 0) == 0) {
            EXPECT_FALSE(c->activeSelf()) << c->name();
        }
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(playerObject->Get<Animator>()->animationSet(), "Cowboy");
}

}  // namespace
}  // namespace hop::test

#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AnalyticsController.hpp"
#include "core/GameLinks.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/AnalyticsService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "engine/ui/UiRect.hpp"
#include "flow/MenuCtrl.hpp"
#include "game/GameContext.hpp"
#include "game/MenuScene.hpp"
#include "presentation/PresentationFixture.hpp"
#include "support/SilentClip.hpp"
#include "ui/Popup.hpp"

namespace hop::test {

// Analytics calls as lines of text.
class AnalyticsRecorder : public AnalyticsService {
public:
    void LevelUp(int level) override { events.push_back("level_up " + std::to_string(level)); }
    void ItemAcquired(Currency, const std::string& context, float amount, const std::string& itemId) override {
        events.push_back("acquired " + context + " " + std::to_string(static_cast<int>(amount)) + " " + itemId);
    }
    void ItemSpent(Currency, const std::string& context, int amount, const std::string& itemId) override {
        events.push_back("spent " + context + " " + std::to_string(amount) + " " + itemId);
    }
    void CustomEvent(const std::string& name, const std::map<std::string, int>&) override { events.push_back(name); }
    std::vector<std::string> events;
};

// The menu scene on a fresh settings store, with short silent clips of our
// own for the sounds it plays (so "was it heard" can be asked), and level
// scenes that exist only where a test says so.
class MenuFixture : public PresentationFixture {
protected:
    MenuFixture() {
        dir = std::filesystem::temp_directory_path() / ("hopscape-menu-" + std::to_string(::getpid()));
        for (const char* clip : {"Click", "Shop", "Levels"}) WriteClip(clip);
        setenv("HOPSCAPE_GENERATED", dir.c_str(), 1);
        store = SettingsStore::Open(":memory:");
        context.emplace(store.get());
        MenuCtrl::showedStartPanel = true;  // most tests start past the start panel
        GameLinks::opener = [this](const std::string& url) { opened.push_back(url); };
        AnalyticsController::UseService(&analytics);
    }
    ~MenuFixture() override {
        engine->LoadSceneNow(EmptyScene());
        GameLinks::opener = nullptr;
        AnalyticsController::UseService(nullptr);
        context.reset();
        unsetenv("HOPSCAPE_GENERATED");
    }

    // Stored progress before the menu loads; levels listed get a scene.
    void Progress(int currentLevel, const std::string& stars = "") {
        Settings::SetInt("CurrentLevel", currentLevel);
        if (!stars.empty())
            Settings::SetString("Stars", stars + std::string(PlayerInfo::StarsLength - stars.size(), '0'));
    }
    void HaveLevels(std::initializer_list<int> levels) {
        for (int n : levels)
            engine->RegisterScene(SceneLoader::LevelSceneName(n), [](Scene& s, std::string&) {
                s.Create("LevelRoot");
                return true;
            });
    }
    void OpenMenu() {
        std::string error;
        engine->RegisterScene("Levels", MenuScene::Build);
        ASSERT_TRUE(engine->LoadSceneNow("Levels", &error)) << error;
        Frames(1);
        popup = Popup::instance.get();
        ASSERT_NE(popup, nullptr);
    }
    // A tap on the named button where it is drawn: refused when the button
    // is hidden or something covers it.
    bool Tap(const std::string& binding) {
        UiEventSystem& ui = presentation->ui();
        UiButton* b = ui.FindNamed(binding);
        if (!b || !UiNavigator::Reachable(ui, *b)) return false;
        const Vec2 at = UiEventSystem::ScreenCenterOf(*b->gameObject().Get<UiRect>());
        ui.PointerDown(7, at);
        ui.PointerUp(7, at);
        return true;
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    AudioSource* Sound(Ref<AudioSource> SoundManager::*slot) { return (SoundManager::Instance.get()->*slot).get(); }
    bool Clicked() {
        AudioSource* click = Sound(&SoundManager::Click);
        const bool heard = click && click->IsPlaying();
        if (click) click->Stop();
        return heard;
    }

    void WriteClip(const std::string& name) { WriteSilentClip(dir / "sounds" / (name + ".wav")); }

    std::filesystem::path dir;
    std::unique_ptr<SettingsStore> store;
    std::optional<GameContext> context;  // uses the store as the settings
    std::vector<std::string> opened;
    AnalyticsRecorder analytics;
    Popup* popup = nullptr;
};

}  // namespace hop::test

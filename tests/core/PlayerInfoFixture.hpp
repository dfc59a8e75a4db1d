#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/PlayerInfo.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "support/EngineFixture.hpp"
#include "support/SimProcess.hpp"

namespace hop::test {

// A fresh engine and a fresh settings file per test; the store is the one
// the game's stored settings go to.
class PlayerInfoFixture : public EngineFixture {
protected:
    PlayerInfoFixture() {
        dir =
            std::filesystem::temp_directory_path() / ("hopscape-core-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "settings.db").string();
        Reopen();
    }
    ~PlayerInfoFixture() override {
        context.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    void Reopen() {
        context.reset();
        store.reset();
        store = SettingsStore::Open(path);
        context.emplace(store.get());
    }
    // Loads `scene` holding one object with a PlayerInfo; returns the live store.
    PlayerInfo* StartIn(const std::string& scene = "Level1") {
        Load(scene, [](Scene& s) { s.Create("PlayerInfo").Add<PlayerInfo>(); });
        return PlayerInfo::Instance.get();
    }
    // A restart of the game: new engine, settings file closed and reopened.
    PlayerInfo* Restart(const std::string& scene = "Level1") {
        engine.reset();
        Reopen();
        engine = std::make_unique<Engine>();
        return StartIn(scene);
    }
    // Runs hopscape-sim; returns its exit code and standard output.
    static int Sim(const std::string& args, std::string& out) { return RunSim(args, out); }

    std::filesystem::path dir;
    std::string path;
    std::unique_ptr<SettingsStore> store;
    std::optional<GameContext> context;  // uses the store as the settings
};

}  // namespace hop::test

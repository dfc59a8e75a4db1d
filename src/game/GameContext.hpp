#pragma once
#include <string>

#include "engine/Engine.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelLoader.hpp"

namespace hop {

class SettingsStore;

// What one run of the game is made of: the object kinds levels may place,
// the template every level shares and the settings store. The two programs
// own one and pass it down; a test builds its own.
class GameContext {
public:
    // Registers the game's kinds and uses `store` (not owned, may be null)
    // as the settings until the context goes, when the previous one returns.
    explicit GameContext(SettingsStore* store);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    KindRegistry& kinds() { return kinds_; }
    const KindRegistry& kinds() const { return kinds_; }
    // The kinds and the template, for LevelLoader::Build.
    LevelLoader::Setup LevelSetup() const;
    SettingsStore* settings() const { return store_; }

    // The menu and every "LevelN" whose map exists, on this engine.
    void RegisterScenes(Engine& engine) const;
    // A scene built from the map at `path` as level `number`.
    SceneBuilder LevelScene(const std::string& path, int number) const;

private:
    KindRegistry kinds_;
    SettingsStore* store_;
    SettingsStore* previous_;
};

}  // namespace hop

/*
 * Ties the game's kinds, level template and settings store to an engine, and turns a scene name
 * such as "Level3" into a builder that reads that level's map.
 */
#include "game/GameContext.hpp"

#include <filesystem>

#include "areas/HiddenTilemap.hpp"
#include "core/SceneLoader.hpp"
#include "engine/platform/Settings.hpp"
#include "game/GameRegistry.hpp"
#include "game/LevelTemplate.hpp"
#include "game/MenuScene.hpp"

namespace hop {

// previous_ must be read before Use replaces the store, or the destructor would put back the wrong
// one.
GameContext::GameContext(SettingsStore* store) : store_(store), previous_(Settings::Store()) {
    GameRegistry::RegisterKinds(kinds_);
    Settings::Use(store_);
}

GameContext::~GameContext() { Settings::Use(previous_); }

LevelLoader::Setup GameContext::LevelSetup() const { return {&kinds_, LevelTemplate::Build, HiddenTilemap::Build}; }

SceneBuilder GameContext::LevelScene(const std::string& path, int number) const {
    // The copied setup still points at kinds_, so this context must outlive the builder.
    const LevelLoader::Setup setup = LevelSetup();
    return [setup, path, number](Scene& scene, std::string& error) {
        return LevelLoader::Build(scene, path, number, setup, error);
    };
}

void GameContext::RegisterScenes(Engine& engine) const {
    // "LevelN" is built from levels/LevelN.tmj when that file exists.
    engine.SetSceneResolver([this](const std::string& name) -> SceneBuilder {
        const int n = SceneLoader::LevelNumberOf(name);
        // Rebuilding the name from its number admits one spelling per level.
        if (n <= 0 || name != SceneLoader::LevelSceneName(n)) return nullptr;
        const std::string path = LevelLoader::LevelPath(n);
        if (!std::filesystem::exists(path)) return nullptr;
        return LevelScene(path, n);
    });
    engine.RegisterScene(GameRegistry::MenuScene, MenuScene::Build);
}

}  // namespace hop

#include "app/GameRegistry.hpp"

#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "levels/CoreKinds.hpp"
#include "levels/LevelLoader.hpp"
#include "levels/LevelTemplate.hpp"
#include "levels/PrefabRegistry.hpp"
#include "engine/demo/DemoScene.hpp"

#include <filesystem>

namespace hop {

void GameRegistry::RegisterKinds() {
    PrefabRegistry& kinds = PrefabRegistry::Get();
    CoreKinds::Register(kinds);
}

void GameRegistry::RegisterAll(Engine& engine) {
    RegisterKinds();
    LevelLoader::templateBuilder = LevelTemplate::Build;
    // "LevelN" is built from levels/LevelN.tmj when that file exists.
    engine.SetSceneResolver([](const std::string& name) -> SceneBuilder {
        const int n = SceneLoader::LevelNumberOf(name);
        if (n <= 0 || name != SceneLoader::LevelSceneName(n)) return nullptr;
        const std::string path = LevelLoader::LevelPath(n);
        if (!std::filesystem::exists(path)) return nullptr;
        return [path, n](Scene& scene, std::string& error) { return LevelLoader::Build(scene, path, n, error); };
    });
    // The menu scene; it gains its panels as the menus are built. Until
    // then it shows the drawing and input test scene.
    engine.RegisterScene(MenuScene, [](Scene& scene, std::string& error) {
        scene.Create("Levels");
        return DemoScene::Build(scene, error);
    });
}

}  // namespace hop

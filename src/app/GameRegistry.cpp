#include "app/GameRegistry.hpp"

#include "engine/Engine.hpp"

namespace hop {

void GameRegistry::RegisterAll(Engine& engine) {
    // The menu scene; it gains its panels as the menus are built.
    engine.RegisterScene(MenuScene, [](Scene& scene, std::string&) {
        scene.Create("Levels");
        return true;
    });
}

}  // namespace hop

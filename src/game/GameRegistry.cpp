#include "game/GameRegistry.hpp"

#include "blocks/BlockKinds.hpp"
#include "bosses/BossKinds.hpp"
#include "core/GameConfiguration.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "hazards/HazardKinds.hpp"
#include "enemies/EnemyKinds.hpp"
#include "levels/LevelLoader.hpp"
#include "game/LevelTemplate.hpp"
#include "levels/KindRegistry.hpp"
#include "pickups/PickupKinds.hpp"
#include "flow/FlowKinds.hpp"
#include "game/MenuScene.hpp"
#include "player/PlayerKinds.hpp"

#include <filesystem>

namespace hop {

void GameRegistry::RegisterKinds() {
    // Declared into a fresh registry, where a name may be registered only
    // once, then put over the shared one (which may hold a test's own kinds).
    KindRegistry kinds;
    // One line per folder that declares kinds.
    PlayerKinds::Register(kinds);
    FlowKinds::Register(kinds);
    EnemyKinds::Register(kinds);
    PickupKinds::Register(kinds);
    HazardKinds::Register(kinds);
    BlockKinds::Register(kinds);
    BossKinds::Register(kinds);
    KindRegistry::Get().Adopt(kinds);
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
    engine.RegisterScene(MenuScene, hop::MenuScene::Build);
}

}  // namespace hop

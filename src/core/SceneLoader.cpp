/*
 * Reads the level number out of a scene name and holds the shared loading flag.
 */
#include "core/SceneLoader.hpp"

#include <cstdlib>

#include "engine/Engine.hpp"

namespace hop {

bool SceneLoader::isSceneLoading = false;

int SceneLoader::LevelNumberOf(const std::string& sceneName) {
    // Five is the length of "Level"; a name with nothing after it gives 0.
    if (sceneName.size() <= 5 || sceneName.compare(0, 5, "Level") != 0) return 0;
    return std::atoi(sceneName.c_str() + 5);
}

int SceneLoader::GetPlayingLevel() { return LevelNumberOf(Engine::Get().activeSceneName()); }

}  // namespace hop

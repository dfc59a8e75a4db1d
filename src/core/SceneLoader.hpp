#pragma once
#include <string>

namespace hop {

// Level identity from the active scene's name, and the game-wide guard that
// stops a second scene change from starting while one is under way.
class SceneLoader {
public:
    static bool isSceneLoading;

    // "Level12" gives 12. Called only while a level scene is active.
    static int GetPlayingLevel();
    static int LevelNumberOf(const std::string& sceneName);
    static std::string LevelSceneName(int level) { return "Level" + std::to_string(level); }

    SceneLoader() = delete;
};

}  // namespace hop

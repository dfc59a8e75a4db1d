#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "levels/TiledMap.hpp"

namespace hop {

class GameObject;
class Scene;

// What an object kind's builder sees while a level is built: the scene, the
// map, and the template's shared objects it may wire itself to.
class LevelContext {
public:
    LevelContext(Scene& scene, const TiledMap& map, int levelNumber)
        : scene_(scene), map_(map), levelNumber_(levelNumber) {}

    Scene& scene() const { return scene_; }
    const TiledMap& map() const { return map_; }
    int levelNumber() const { return levelNumber_; }

    // The parent of every placed object (the "Level" root of the template).
    GameObject* levelRoot = nullptr;
    Ref<GameObject> player;
    // Objects placed from the map, in map order (for kinds that pair up).
    std::vector<GameObject*> placed;
    // The finish's x once placed (the camera's right edge is 6 beyond it).
    float finishX = 270.0f - 6.0f;
    bool hasFinish = false;
    // Run after every object is placed: wiring that needs the whole level.
    std::vector<std::function<void(LevelContext&)>> finishers;

private:
    Scene& scene_;
    const TiledMap& map_;
    int levelNumber_;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

// The per-scene registry through which every component reaches the player.
class GameObjects : public Component {
public:
    static constexpr int ExecutionOrder = -1000;  // registries are created first

    static constexpr const char* PlayerName = "player";
    static constexpr const char* BubbleName = "bubble";
    static constexpr const char* SawName = "saw";
    static constexpr const char* PlatformName = "platform";
    static constexpr const char* CameraPolygonName = "cameraZone";

    static Ref<GameObjects> Instance;

    void OnCreate() override { Instance = Ref<GameObjects>(this); }

    Ref<GameObject> Player;  // set in the level scene
};

}  // namespace hop

#pragma once
#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;
class UiText;

// The gem counter's wiring and the gem magnet: the world point under that
// counter, a child of the camera, that gems from bricks fly to.
class GemHud {
public:
    static constexpr const char* MagnetName = "coinMagnet";
    // World units from the camera's centre at 16 : 9, under the counter.
    static constexpr Vec2 MagnetOffset{-9.8f, 4.2f};

    // Adds a magnet under the camera unless the scene has one already.
    static void AddMagnet(Scene& scene, GameObject& camera);
    // Hands the game screen's gem counter to the player's score keeper.
    static void Wire(GameObject& player, UiText& counter);

    GemHud() = delete;
};

}  // namespace hop

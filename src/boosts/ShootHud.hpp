#pragma once

namespace hop {

class GameObject;
class Scene;
class UiButton;
class UiText;

// The shoot button (bottom right, beside the jump button, bound to "shoot")
// and the pineapple counter (top left, beside the gem counter).
class ShootHud {
public:
    static constexpr const char* Binding = "shoot";

    struct Hud {
        UiButton* shoot = nullptr;
        UiText* ananasLeft = nullptr;
    };

    // Creates both under the HUD canvas object.
    static Hud Build(Scene& scene, GameObject& canvas);
    // Hands them to the player's pineapple pool and count.
    static void Wire(GameObject& player, const Hud& hud);

    ShootHud() = delete;
};

}  // namespace hop

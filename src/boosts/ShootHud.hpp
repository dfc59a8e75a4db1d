#pragma once

namespace hop {

class GameObject;
class UiButton;
class UiText;

// Hands the game screen's shoot button (bound to "shoot") and pineapple
// counter to the player's pineapple pool and count.
class ShootHud {
public:
    static constexpr const char* Binding = "shoot";

    struct Hud {
        UiButton* shoot = nullptr;
        UiText* ananasLeft = nullptr;
    };

    static void Wire(GameObject& player, const Hud& hud);

    ShootHud() = delete;
};

}  // namespace hop

#pragma once
#include "core/Layers.hpp"
#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;
class UiButton;
class player;

// Builds the player object of the level template: the object named "player"
// on the Player layer with its body, box, foot points, muzzle, animator and
// sprite, the movement, lives and shield components wired together, the
// shield bubble (a hidden child), and the double-jump puff
// beside it (not a child: the puff stays where the jump happened).
class PlayerAssembly {
public:
    static constexpr const char* SkinFolder = "sprites/player/Bramo/";
    static constexpr const char* AnimatorAsset = "anim/player.json";
    static constexpr Vec2 ColliderSize{0.7f, 1.5f};  // world units, centred on the origin
    // The feet are 0.75 below the centre; safe placement wants every one over
    // ground or a bridge.
    static constexpr Vec2 FootPoints[3] = {{-0.3f, -0.75f}, {0.0f, -0.75f}, {0.3f, -0.75f}};
    static constexpr Vec2 MuzzlePosition{0.45f, 0.1f};    // hand, mirrored with the player
    static constexpr float BulletSpeed = 14.0f;           // world units per second, a thrown pineapple
    static constexpr int BulletPoolSize = 6;              // pineapples in flight or fading at once
    static constexpr int SortingOrder = 5;                // between the ground (-2) and a sinking ground (11)
    static constexpr float BubbleRadius = 1.0f;           // world units
    static constexpr int BubbleLayer = Layers::EnemyDie;  // meets enemies, not on the Player layer

    // The buttons are the HUD's; any of them may be null (a scene without a
    // HUD, or a test that calls the handlers itself).
    static GameObject& Create(Scene& scene, Vec2 position, UiButton* leftButton, UiButton* rightButton,
                              UiButton* jumpButton);

    // Wires the buttons' press and release to the running and jump handlers.
    static void BindButtons(player& target, UiButton* leftButton, UiButton* rightButton, UiButton* jumpButton);

    PlayerAssembly() = delete;
};

}  // namespace hop

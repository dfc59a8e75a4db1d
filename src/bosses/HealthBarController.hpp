#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class UiImage;

// The boss's health bar on the game screen: hidden at every level reset,
// shown by the boss arena.
class HealthBarController : public Component {
public:
    // A shared instance that the arena and the level reset read on their own
    // set-up.
    static constexpr int ExecutionOrder = -500;

    static Ref<HealthBarController> Instance;  // set on set-up

    void OnSetup() override { Instance = Ref<HealthBarController>(this); }

    void ShowHealthBar();
    void HideHealthBar();
    void SetFillAmount(float amount);

    Ref<GameObject> HealthBarBackground;  // the frame; set in the scene
    Ref<UiImage> HealthBarAmount;         // filled, 0 to 1; set in the scene
};

}  // namespace hop

#pragma once
#include <array>

#include "boosts/BoostType.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;

// The HUD of the lives and boosts: three hearts, the shield bar and one
// button per boost. Each button holds its icon (child 0), its stock label
// (child 1) and the empty-stock indicator (child 2), and is bound to
// "boost-life", "boost-ananas", "boost-shield" or "boost-checkpoint".
class BoostButtons {
public:
    struct Hud {
        std::array<Ref<UiImage>, 3> hearts;
        std::array<Ref<UiButton>, BoostTypeCount> buttons;  // by BoostType
        std::array<Ref<UiText>, BoostTypeCount> texts;      // by BoostType
        Ref<UiImage> shieldBar;                             // filled, hidden outside a shield
    };

    static constexpr const char* Bindings[BoostTypeCount] = {"boost-life", "boost-ananas", "boost-shield",
                                                             "boost-checkpoint"};

    // Creates the elements under the HUD canvas object.
    static Hud Build(Scene& scene, GameObject& canvas);
    // Hands the elements to the player's lives and boosts that exist.
    static void Wire(GameObject& player, const Hud& hud);

    BoostButtons() = delete;
};

}  // namespace hop

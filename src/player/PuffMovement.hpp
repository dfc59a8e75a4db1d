#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class GameObject;

// The dust puff under the player at a double jump: a centre puff on this
// object and two side puffs. Not a child of the player, so it stays where
// the jump happened.
class PuffMovement : public Component {
public:
    static constexpr float CentreDrop = 0.7f;  // world units below the player's centre
    static constexpr float SideDrop = 0.8f;
    static constexpr float SideOffset = 0.3f;

    void OnSetup() override;

    // Shows the puff at the player's feet.
    void Jump();

    Ref<GameObject> player;  // replaced on set-up by the registry's player
    Ref<GameObject> puff1;   // left, set in the scene
    Ref<GameObject> puff2;   // right, set in the scene

private:
    int puffHash_ = 0;
    Animator* animator_ = nullptr;
    Ref<Animator> puff1Animator_;
    Ref<Animator> puff2Animator_;
};

}  // namespace hop

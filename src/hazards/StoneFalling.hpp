#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Rigidbody;

// A stone hanging in the air that drops once the player comes within
// playerOffset from the left (or is anywhere to its right), lands with a
// sound on the ground and stays there. It costs a life on every touch, in
// every state, and is never destroyed.
class StoneFalling : public Component {
public:
    enum class StoneState { UP = 0, FALLING = 1, DOWN = 2 };
    static constexpr const char* Cause = "FallingStone";

    void OnSetup() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(Collider& other) override;

    StoneState state = StoneState::UP;
    using Handler = void (StoneFalling::*)();
    std::array<Handler, 3> funcs{};  // per-frame handler of each state
    Ref<GameObject> playerTransform;
    float playerOffset = 3.0f;    // world units; set in the scene
    float gravityFalling = 2.0f;  // gravity scale once it drops; set in the scene

private:
    void Hanging();
    void Land();

    Rigidbody* rb = nullptr;
};

}  // namespace hop

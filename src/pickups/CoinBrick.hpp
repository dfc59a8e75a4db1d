#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class SpriteRenderer;

// The head trigger under a gem brick: each time the player's head comes up
// into it, the brick lets out one of its gems (a CoinBrickPick that flies to
// the gem magnet); once the last is out the brick looks spent.
class CoinBrick : public Component {
public:
    static constexpr float ReleaseHeight = 0.8f;  // world units above the brick's centre

    void OnTriggerEnter(Collider& other) override;

    int GemsLeft() const { return static_cast<int>(coins.size()) - released; }

    std::vector<Ref<GameObject>> coins;  // inactive brick gems; set in the scene
    Ref<GameObject> brick;               // the solid block the gems come out of
    Ref<SpriteRenderer> brickRenderer;   // greyed once empty
    int released = 0;
};

}  // namespace hop

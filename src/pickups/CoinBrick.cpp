/*
 * Each player contact with the trigger activates the next gem in coins, with released as the
 * index, until none is left and the brick's sprite is tinted.
 */
#include "pickups/CoinBrick.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

namespace {
constexpr Color SpentColor{0.55f, 0.55f, 0.6f, 1.0f};
}

void CoinBrick::OnTriggerEnter(Collider& other) {
    if (GemsLeft() <= 0 || other.gameObject().name() != GameObjects::PlayerName) return;
    GameObject* gem = coins[static_cast<size_t>(released)].get();
    // Counted even for a missing gem, so an empty reference uses up one hit.
    ++released;
    if (gem) {
        if (const GameObject* b = brick.get()) gem->SetPosition(b->position() + Vec2{0.0f, ReleaseHeight});
        gem->SetActive(true);
    }
    if (GemsLeft() == 0)
        if (SpriteRenderer* sprite = brickRenderer.get()) sprite->color = SpentColor;
}

}  // namespace hop

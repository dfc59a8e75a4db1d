#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/PlayerAssembly.hpp"
#include "player/CollisionController.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"
#include "support/EngineFixture.hpp"
#include "support/TerrainRows.hpp"

namespace hop::test {

// A level scene of a few terrain rows with the assembled player, its HUD
// buttons and the physics world, driven one physics step per frame.
class PlayerFixture : public EngineFixture {
protected:
    static constexpr float FootOffset = 0.75f;  // the player's centre above its feet

    PlayerFixture() {
        engine->AddSystem(&world);
        engine->AddSystem(&animation);
        engine->AddSystem(&audio);
    }
    // Objects leave the world before it goes.
    ~PlayerFixture() override { engine.reset(); }

    // `feet` is where the player's feet start; the bottom terrain row spans
    // y 0 to 1, so standing on it means feet.y = 1.
    void LoadLevel(const std::vector<std::string>& rows, Vec2 feet) {
        Load("Level1", [&](Scene& s) {
            auto& registry = s.Create("Level").Add<GameObjects>();
            GameObject& sounds = s.Create("Audio");
            auto& manager = sounds.Add<SoundManager>();
            manager.Jump = &sounds.Add<AudioSource>("Jump");
            manager.Feder = &sounds.Add<AudioSource>("Feder");
            TerrainRows::Build(s, rows);
            left = &s.Create("left").Add<UiButton>("left");
            right = &s.Create("right").Add<UiButton>("right");
            up = &s.Create("jump").Add<UiButton>("jump");
            GameObject& p = PlayerAssembly::Create(s, {feet.x, feet.y + FootOffset}, left, right, up);
            registry.Player = &p;
        });
        playerObject = engine->scene().Find("player");
        run = playerObject->Get<player>();
        jump = playerObject->Get<playerJump>();
        life = playerObject->Get<playerLife>();
        probe = playerObject->Get<CollisionController>();
        restore = playerObject->Get<Restore>();
        body = playerObject->Get<Rigidbody>();
        animator = playerObject->Get<Animator>();
        LevelReset();
    }

    // The parts of the level reset that concern movement, in the reset's order.
    void LevelReset() {
        life->Begin();
        jump->Begin();
        run->Begin();
        body->SetVelocity({0, 0});
        body->SetGravityScale(6.0f);
    }

    void Steps(int n) { Frames(n, Time::FixedDeltaTime); }
    // Steps until the probe finds ground (at most `limit` steps).
    void Settle(int limit = 100) {
        for (int i = 0; i < limit && !jump->isGrounded; ++i) Steps(1);
        Steps(2);
    }

    static void Press(UiButton* b) { b->FirePress(); }
    static void Release(UiButton* b) { b->FireRelease(); }

    Vec2 Position() const { return playerObject->position(); }
    Vec2 Feet() const { return Position() - Vec2{0, FootOffset}; }
    Vec2 Velocity() const { return body->velocity(); }
    bool Jumping() const { return animator->GetBool("jumping"); }
    bool Falling() const { return animator->GetBool("falling"); }
    bool InAir() const { return Jumping() || Falling(); }

    // Runs steps until the current jump lands, returning the highest centre y.
    float StepsUntilLanded(int limit = 400) {
        float top = Position().y;
        for (int i = 0; i < limit; ++i) {
            Steps(1);
            top = std::max(top, Position().y);
            if (!InAir()) break;
        }
        return top;
    }

    PhysicsWorld world;
    AnimationSystem animation;
    AudioSystem audio{false};  // silent, but sources still report playing
    UiButton* left = nullptr;
    UiButton* right = nullptr;
    UiButton* up = nullptr;
    GameObject* playerObject = nullptr;
    player* run = nullptr;
    playerJump* jump = nullptr;
    playerLife* life = nullptr;
    CollisionController* probe = nullptr;
    Restore* restore = nullptr;
    Rigidbody* body = nullptr;
    Animator* animator = nullptr;
};

// A long flat floor one unit thick, top at y = 1.
inline std::vector<std::string> Floor(int width = 120) { return {std::string(static_cast<size_t>(width), '#')}; }

}  // namespace hop::test

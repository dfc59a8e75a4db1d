#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Screen.hpp"
#include "support/EngineFixture.hpp"
#include "world/ObjectsController.hpp"
#include "world/WakeUp.hpp"
#include "world/WakeUpPath.hpp"

namespace hop::test {

// A level scene with the registry, the activation on the "Level" root, a bare
// "player" object moved by hand and whatever objects a test builds, on the
// real physics, at 1920 x 1080 (v = 23, wake distance 15.525).
class ActivationFixture : public EngineFixture {
protected:
    ActivationFixture() {
        Screen::SetSize(1920, 1080);
        services = std::make_unique<GameServices>(*engine);
    }
    ~ActivationFixture() override {
        services.reset();  // it unplugs itself from the engine
        engine.reset();
    }

    void LoadLevel(float playerX, const std::function<void(Scene&)>& build) {
        Load("Level1", [&](Scene& s) {
            GameObject& root = s.Create("Level");
            auto& registry = root.Add<GameObjects>();
            controller = &root.Add<ObjectsController>();
            player = &s.Create("player");
            player->SetPosition({playerX, 0.0f});
            registry.Player = Ref<GameObject>(player);
            build(s);
        });
    }

    // An object of an activation family at (x, y), with its wake-up component.
    template <class W = WakeUp>
    static GameObject& Tagged(Scene& s, const std::string& tag, float x, float y = 0.0f, GameObject* parent = nullptr) {
        GameObject& o = s.Create(tag, parent);
        o.SetTag(tag);
        o.SetPosition({x, y});
        o.Add<W>();
        return o;
    }
    // The same with a dynamic body floating at `velocity` (no gravity).
    template <class W = WakeUp>
    static GameObject& Moving(Scene& s, const std::string& tag, float x, Vec2 velocity, float y = 0.0f) {
        GameObject& o = s.Create(tag);
        o.SetTag(tag);
        o.SetPosition({x, y});
        auto& rb = o.Add<Rigidbody>();
        rb.SetGravityScale(0.0f);
        rb.SetFixedRotation(true);
        rb.SetVelocity(velocity);
        o.Add<BoxCollider>(Vec2{0.5f, 0.5f}).SetTrigger(true);
        o.Add<W>();
        return o;
    }

    // One pass with the player at x, outside the six-frame throttle.
    void PassAt(float x) {
        player->SetPosition({x, 0.0f});
        controller->UpdateAllObjects();
    }
    void Steps(int n) { Frames(n, Time::FixedDeltaTime); }

    std::unique_ptr<GameServices> services;
    ObjectsController* controller = nullptr;
    GameObject* player = nullptr;
};

}  // namespace hop::test

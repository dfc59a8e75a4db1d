#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {

// Writes "<object> <event> <other object>" for every event it hears, and
// runs an optional reaction (a handler that changes the world).
class EventLog : public Component {
public:
    EventLog() = default;
    explicit EventLog(std::vector<std::string>* out) : out_(out) {}
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnContactEnter(Collider& o) override { Note("ContactEnter", o); }
    void OnContactExit(Collider& o) override { Note("ContactExit", o); }

    std::function<void(const std::string& kind, Collider& other)> react;

private:
    void Note(const char* kind, Collider& other) {
        if (out_) out_->push_back(gameObject().name() + " " + kind + " " + other.gameObject().name());
        if (react) react(kind, other);
    }
    std::vector<std::string>* out_ = nullptr;
};

// A fresh engine with a physics world whose matrix lets every layer meet.
class PhysicsTest : public EngineFixture {
protected:
    PhysicsTest() { engine->AddSystem(&world); }

    // One physics step per frame.
    void Steps(int n) { Frames(n, Time::FixedDeltaTime); }

    GameObject& Make(const std::string& name, Vec2 pos, GameObject* parent = nullptr, int layer = 0) {
        GameObject& o = engine->scene().Create(name, parent);
        o.SetLayer(layer);
        if (parent)
            o.SetLocalPosition(pos);
        else
            o.SetPosition(pos);
        return o;
    }
    // A static box of the given size centred at pos.
    GameObject& Ground(const std::string& name, Vec2 pos, Vec2 size, int layer = 0) {
        GameObject& o = Make(name, pos, nullptr, layer);
        o.Add<BoxCollider>(size);
        return o;
    }
    // A dynamic body with a box collider.
    GameObject& Box(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false, int layer = 0) {
        GameObject& o = Make(name, pos, nullptr, layer);
        auto& rb = o.Add<Rigidbody>();
        rb.SetFixedRotation(true);
        o.Add<BoxCollider>(size).SetTrigger(trigger);
        return o;
    }
    EventLog& Listen(GameObject& o) { return o.Add<EventLog>(&events); }

    std::vector<std::string> TakeEvents() {
        std::vector<std::string> e;
        e.swap(events);
        return e;
    }

    PhysicsWorld world;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace hop::test

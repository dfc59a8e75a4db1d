#pragma once
// Engine-private: turns Box2D contacts into trigger and contact events per
// logical collider pair, and holds the filter and one-way rules.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/ObjectId.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace hop {

struct ColliderRec;

class ContactTracker : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactTracker(const LayerMatrix& matrix);

    // Box2D callbacks: no game code runs in them.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

    void SetStepLength(float h) { h_ = h; }
    // After the step (and its contact update): queue entries and exits by
    // comparing what touches now with what touched at the last dispatch.
    void Collect(b2World& world);
    // A collider leaves the world: its pairs end and their exits are owed
    // (an entry still waiting in the queue is dropped instead).
    void OwedExits(ColliderRec& rec, bool silent);
    // A record is freed: purge it everywhere without events.
    void Forget(const ColliderRec& rec);
    // Delivers the queue in order, handler after handler; events queued by
    // handlers run in the same pass.
    void Dispatch();
    // Scene unload: nothing queued is delivered.
    void DropQueue();
    bool HasQueued() const { return head_ < queue_.size(); }

private:
    enum class Kind : uint8_t { TriggerEnter, TriggerExit, ContactEnter, ContactExit };
    struct Touch {
        uint64_t key;  // low id, high id, contact bit: deterministic order
        ColliderRec* a;
        ColliderRec* b;
        bool operator<(const Touch& o) const { return key < o.key; }
    };
    struct Event {
        Touch pair;
        Kind kind;
        uint32_t serialA, serialB;
        ObjectId bodyA, bodyB;
        bool cancelled = false;
        bool started = false;
    };

    void Queue(const Touch& t, bool enter);
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, ColliderRec& self, ObjectId bodyObject, ColliderRec& other, bool enter);
    bool IsOneWayOff(b2Contact* c) const;

    const LayerMatrix& matrix_;
    float h_ = 0.02f;
    std::vector<Touch> touch_;  // pairs entered and not yet exited
    std::vector<Touch> now_;
    std::vector<Event> queue_;
    size_t head_ = 0;
    bool dispatching_ = false;
    std::vector<b2Contact*> oneWayOff_;  // one-way contacts held off until they separate
};

}  // namespace hop

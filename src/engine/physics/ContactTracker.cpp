/*
 * Turns Box2D's per-fixture contacts into one entry and one exit per collider pair. During the
 * step PreSolve switches off contacts that a one-way top lets through; afterwards Collect compares
 * the pairs touching now with touch_ and queues the differences, and Dispatch runs the handlers.
 * While a pass runs, the queue is only appended to or marked, so handlers may queue or cancel
 * events. Records are held by raw pointer, so Forget must run before one is freed.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsRecords.hpp"

namespace hop {
namespace {

constexpr float UpTolerance = 0.01f;   // units/s: slower counts as resting on a one-way top
constexpr float TopTolerance = 0.05f;  // units a landing body may sink before the contact holds

// The first id fills the top bits, the second the middle, and the lowest bit tells contact from
// trigger: ids 3 and 5 in contact give 3 * 2^33 + 11. The first id has 31 bits of room, so keys
// are unique only for ids below 2^31.
uint64_t KeyOf(const ColliderRec* a, const ColliderRec* b, bool contact) {
    return (static_cast<uint64_t>(a->id) << 33) | (static_cast<uint64_t>(b->id) << 1) | (contact ? 1u : 0u);
}

// The serial must equal the one saved with the event; inWorld alone would also accept a collider
// that left and rejoined in between.
bool Live(const ColliderRec& r, uint32_t serial) { return r.inWorld && r.serial == serial; }

}  // namespace

ContactTracker::ContactTracker(const LayerMatrix& matrix) : matrix_(matrix) {
    touch_.reserve(256);
    now_.reserve(256);
    queue_.reserve(64);
    oneWayOff_.reserve(16);
}

// Replaces Box2D's default category and mask test, so the layer matrix alone decides which
// fixtures may meet.
bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix_.Allows(RecOf(a)->layer, RecOf(b)->layer, a->IsSensor() || b->IsSensor());
}

bool ContactTracker::IsOneWayOff(b2Contact* c) const {
    return std::find(oneWayOff_.begin(), oneWayOff_.end(), c) != oneWayOff_.end();
}

void ContactTracker::PreSolve(b2Contact* c, const b2Manifold*) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const bool owA = RecOf(fa)->collider->oneWay();
    const bool owB = RecOf(fb)->collider->oneWay();
    if (owA == owB) return;  // neither, or two bridges (static, never meet)
    // Once refused, a contact stays refused until EndContact, even if the body starts to fall
    // while inside the platform. Box2D enables contacts again on each update, so this must be
    // repeated every step.
    if (IsOneWayOff(c)) {
        c->SetEnabled(false);
        return;
    }
    b2Fixture* plat = owA ? fa : fb;
    b2Fixture* other = owA ? fb : fa;
    b2AABB top, bottom;
    plat->GetShape()->ComputeAABB(&top, plat->GetBody()->GetTransform(),
                                  owA ? c->GetChildIndexA() : c->GetChildIndexB());
    other->GetShape()->ComputeAABB(&bottom, other->GetBody()->GetTransform(),
                                   owA ? c->GetChildIndexB() : c->GetChildIndexA());
    const float vy = other->GetBody()->GetLinearVelocity().y - plat->GetBody()->GetLinearVelocity().y;
    // Where the bottom was before this step's motion: a fast fall may sink
    // deep in one step and must still land.
    const float bottomBefore = bottom.lowerBound.y - vy * h_;
    // With h_ 0.02, a body falling at 20 whose bottom is now 0.3 below the top was 0.1 above it
    // before the step, so it lands. One rising at 1 is refused at any height.
    const bool holds = vy <= UpTolerance && bottomBefore >= top.upperBound.y - TopTolerance;
    if (!holds) {
        c->SetEnabled(false);
        oneWayOff_.push_back(c);
    }
}

void ContactTracker::EndContact(b2Contact* c) {
    // The pointer must go now: Box2D may free the contact, and a later touch has to be judged
    // afresh.
    auto it = std::find(oneWayOff_.begin(), oneWayOff_.end(), c);
    if (it != oneWayOff_.end()) {
        *it = oneWayOff_.back();
        oneWayOff_.pop_back();
    }
}

void ContactTracker::Collect(b2World& world) {
    now_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        if (!trigger && !c->IsEnabled()) continue;  // held off by a one-way top: no contact
        ColliderRec* a = RecOf(fa);
        ColliderRec* b = RecOf(fb);
        if (a->id > b->id) std::swap(a, b);
        now_.push_back({KeyOf(a, b, !trigger), a, b});
    }
    std::sort(now_.begin(), now_.end());
    // Several fixtures of one pair, such as a capsule's pieces, give equal keys, which the sort
    // has put side by side.
    now_.erase(std::unique(now_.begin(), now_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
               now_.end());
    // Exits first, so a kind change ends the old kind before the new begins.
    size_t i = 0, j = 0;
    // Both lists are sorted, so one walk finds the missing keys: old keys 4, 7 and new keys 7, 9
    // queue an exit for 4, and the second walk an entry for 9.
    while (i < touch_.size()) {
        while (j < now_.size() && now_[j].key < touch_[i].key) ++j;
        if (j >= now_.size() || now_[j].key != touch_[i].key) Queue(touch_[i], false);
        ++i;
    }
    i = 0;
    j = 0;
    while (j < now_.size()) {
        while (i < touch_.size() && touch_[i].key < now_[j].key) ++i;
        if (i >= touch_.size() || touch_[i].key != now_[j].key) Queue(now_[j], true);
        ++j;
    }
    touch_.swap(now_);
}

void ContactTracker::Queue(const Touch& t, bool enter) {
    const bool contact = (t.key & 1u) != 0;
    Event e;
    e.pair = t;
    e.kind =
        contact ? (enter ? Kind::ContactEnter : Kind::ContactExit) : (enter ? Kind::TriggerEnter : Kind::TriggerExit);
    e.serialA = t.a->serial;
    e.serialB = t.b->serial;
    // Kept as ids and resolved at delivery, because the body's object may be destroyed while the
    // event waits.
    e.bodyA = t.a->lastBodyObject;
    e.bodyB = t.b->lastBodyObject;
    queue_.push_back(e);
}

// Compacts touch_ in place, w trailing r, so the kept pairs stay sorted for Collect. If the pair's
// entry was already delivered, its exit is queued here; with silent set the pair is removed
// without one.
void ContactTracker::OwedExits(ColliderRec& rec, bool silent) {
    size_t w = 0;
    for (size_t r = 0; r < touch_.size(); ++r) {
        const Touch t = touch_[r];
        if (t.a != &rec && t.b != &rec) {
            touch_[w++] = t;
            continue;
        }
        if (silent) continue;
        bool dropped = false;
        for (size_t q = head_; q < queue_.size(); ++q) {
            Event& e = queue_[q];
            if (e.pair.key == t.key && !e.started && !e.cancelled &&
                (e.kind == Kind::TriggerEnter || e.kind == Kind::ContactEnter)) {
                e.cancelled = true;  // never delivered, so no exit is owed
                dropped = true;
            }
        }
        if (!dropped) Queue(t, false);
    }
    touch_.resize(w);
}

void ContactTracker::Forget(const ColliderRec& rec) {
    std::erase_if(touch_, [&](const Touch& t) { return t.a == &rec || t.b == &rec; });
    // Events are marked, not erased, since Dispatch may be walking the queue by index.
    for (size_t q = head_; q < queue_.size(); ++q)
        if (queue_[q].pair.a == &rec || queue_[q].pair.b == &rec) queue_[q].cancelled = true;
}

void ContactTracker::DropQueue() {
    if (dispatching_) {
        // Clearing here would reset head_ under the running loop; Dispatch empties the queue
        // itself at its end.
        for (size_t q = head_; q < queue_.size(); ++q) queue_[q].cancelled = true;
        return;
    }
    queue_.clear();
    head_ = 0;
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;  // the running pass picks up what was queued
    dispatching_ = true;
    while (head_ < queue_.size()) {
        const size_t index = head_++;
        if (queue_[index].cancelled) continue;
        queue_[index].started = true;
        const Event e = queue_[index];  // handlers may grow the queue
        Deliver(e);
    }
    queue_.clear();
    head_ = 0;
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& e) {
    const bool enter = e.kind == Kind::TriggerEnter || e.kind == Kind::ContactEnter;
    DeliverSide(e, *e.pair.a, e.bodyA, *e.pair.b, enter);
    DeliverSide(e, *e.pair.b, e.bodyB, *e.pair.a, enter);
}

void ContactTracker::DeliverSide(const Event& e, ColliderRec& self, ObjectId bodyObject, ColliderRec& other,
                                 bool enter) {
    // The collider's own object and its body's object both hear the event, so components on a
    // parent body learn of touches on child colliders. If they are the same object it is told
    // once.
    GameObject* targets[2] = {self.object, ObjectTable::Resolve(bodyObject)};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    Collider& otherCollider = *other.collider;
    for (GameObject* o : targets) {
        if (!o || o->destroyed()) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            // Entries are stale once either collider left since they were
            // collected or the recipient went inactive; exits always arrive.
            if (enter && (!Live(*e.pair.a, e.serialA) || !Live(*e.pair.b, e.serialB) || !o->activeInHierarchy()))
                return;
            if (o->destroyed()) break;
            Component& c = *o->components()[i];
            switch (e.kind) {
                case Kind::TriggerEnter:
                    c.OnTriggerEnter(otherCollider);
                    break;
                case Kind::TriggerExit:
                    c.OnTriggerExit(otherCollider);
                    break;
                case Kind::ContactEnter:
                    c.OnContactEnter(otherCollider);
                    break;
                case Kind::ContactExit:
                    c.OnContactExit(otherCollider);
                    break;
            }
        }
    }
}

}  // namespace hop

/*
 * Mirrors colliders, rigid bodies and hinges in a Box2D world and carries simulated poses back to
 * their objects. A collider belongs to the nearest joined Rigidbody on its object or a parent, or
 * else gets an implicit static body. Step sends owed exits, forms waiting joints, advances Box2D,
 * writes poses back, then has the tracker collect and dispatch contacts. Moves made elsewhere
 * arrive through TransformChanged, which ignores the write-back. The records link both sides, so
 * their pointers must be cleared whenever a component or a Box2D object goes.
 */
#include "engine/physics/PhysicsScene.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

PhysicsScene* PhysicsScene::current_ = nullptr;

namespace {
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// LeaveBody asks this again for each collider it detached, to choose between a new body and a full
// leave.
bool Wanted(const Collider& c) {
    const GameObject* o = c.owner();
    return c.enabled() && o && o->activeInHierarchy() && !o->destroyed();
}
}  // namespace

PhysicsScene::PhysicsScene() : tracker_(matrix_) {
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, Gravity));
    world_->SetAllowSleeping(false);  // setters need not wake; resting pairs keep updating
    world_->SetContactFilter(&tracker_);
    world_->SetContactListener(&tracker_);
    // SayGoodbye then hears of joints that Box2D destroys along with a body, so no JointRec keeps
    // a dangling pointer.
    world_->SetDestructionListener(this);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    colliders_.reserve(256);
    bodies_.reserve(256);
    freeBodies_.reserve(256);
    current_ = this;
}

PhysicsScene::~PhysicsScene() {
    // Components may outlive the world (or the reverse): cut their links.
    for (ColliderRec* r : colliders_) {
        r->collider->rec_ = nullptr;
        delete r;
    }
    for (BodyRec* b : bodies_) {
        if (b->rb) b->rb->rec_ = nullptr;
        delete b;
    }
    for (BodyRec* b : freeBodies_) delete b;
    for (JointRec* j : joints_) {
        j->hinge->rec_ = nullptr;
        delete j;
    }
    // The joint records are freed by now, so no callback may reach them through SayGoodbye.
    world_->SetDestructionListener(nullptr);
    world_.reset();
    if (current_ == this) current_ = nullptr;
}

// Changes the count on the object and each of its ancestors, which lets Rehome and WalkTransform
// skip children at 0. For a delta of -1 the unsigned addition wraps to the right result: 3 becomes
// 2.
void PhysicsScene::CountUsers(GameObject& object, int delta) {
    for (GameObject* o = &object; o; o = o->parent()) o->physicsUsers += static_cast<uint32_t>(delta);
}

b2Body* PhysicsScene::CreateB2Body(GameObject& object, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position = hop::ToB2(object.position());
    def.angle = object.rotation() * DegToRad;
    return world_->CreateBody(&def);
}

// ---- colliders ----

void PhysicsScene::JoinCollider(Collider& c) {
    if (!Wanted(c)) return;
    // The record survives a leave, so a collider that joins again keeps its id.
    if (!c.rec_) {
        c.rec_ = new ColliderRec;
        c.rec_->collider = &c;
        c.rec_->object = c.owner();
        c.rec_->id = ++nextId_;
        colliders_.push_back(c.rec_);
    }
    ColliderRec& rec = *c.rec_;
    if (rec.inWorld) return;
    rec.inWorld = true;
    rec.layer = c.owner()->layer();
    CountUsers(*c.owner(), +1);
    BodyRec* body = FindRigidBody(rec);
    Attach(rec, body ? *body : *NewImplicitBody(rec));
}

void PhysicsScene::LeaveCollider(Collider& c) {
    if (!c.rec_ || !c.rec_->inWorld) return;
    ColliderRec& rec = *c.rec_;
    // Exits are owed to both sides (queued, not run inside this call); at a
    // scene unload nothing is raised.
    const bool unloading = Engine::Exists() && Engine::Get().unloading();
    // Called before Detach, while the record still has its body and fixtures.
    tracker_.OwedExits(rec, unloading);
    if (!unloading) PostFlush();
    Detach(rec);
    rec.inWorld = false;
    ++rec.serial;
    CountUsers(*c.owner(), -1);
}

void PhysicsScene::ForgetCollider(Collider& c) {
    ColliderRec* rec = c.rec_;
    if (!rec) return;
    tracker_.Forget(*rec);
    if (rec->body) {
        FixtureBuilder::Destroy(*rec);
        BodyRec* body = rec->body;
        std::erase(body->colliders, rec);
        rec->body = nullptr;
        // An implicit body exists only for its collider and goes with it; a Rigidbody's body
        // stays, even with no colliders.
        if (!body->rb && body->colliders.empty()) DestroyBodyRec(body);
    }
    std::erase(colliders_, rec);
    delete rec;
    c.rec_ = nullptr;
}

void PhysicsScene::RebuildCollider(Collider& c) {
    if (!c.rec_ || !c.rec_->inWorld || !c.rec_->body) return;
    // Same logical id: events come only if the overlap really starts or ends.
    builder_.Build(*c.rec_);
    FixtureBuilder::ApplyMass(*c.rec_->body);
}

void PhysicsScene::ColliderSettingsChanged(Collider& c) {
    if (!c.rec_ || !c.rec_->inWorld) return;
    for (b2Fixture* f : c.rec_->fixtures) {
        const bool sensorChanged = f->IsSensor() != c.isTrigger();
        f->SetSensor(c.isTrigger());
        f->SetFriction(c.friction());
        f->SetRestitution(c.bounciness());
        if (sensorChanged) f->Refilter();  // "sensors only" pairs depend on it
    }
    // Existing contacts keep their mixed friction unless told.
    if (b2Body* b = c.rec_->body ? c.rec_->body->body : nullptr)
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
            // The list covers contacts of the whole body, so those of its other colliders are
            // skipped.
            if (RecOf(e->contact->GetFixtureA()) != c.rec_ && RecOf(e->contact->GetFixtureB()) != c.rec_) continue;
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    if (c.rec_->body) FixtureBuilder::ApplyMass(*c.rec_->body);
}

void PhysicsScene::PostFlush() {
    // Exits owed by a change outside the step must reach their handlers
    // before the next step's hooks: the next frame's input phase at the latest.
    if (flushPosted_ || !Engine::Exists()) return;
    // One posted call serves all exits owed until it runs. The flag is cleared before the flush,
    // so a handler that causes new exits can post again.
    flushPosted_ = true;
    // Looks the scene up when it runs instead of capturing this, which may be gone by then.
    Engine::Get().Post([] {
        if (PhysicsScene* s = PhysicsScene::Current()) {
            s->flushPosted_ = false;
            s->FlushExits();
        }
    });
}

// Takes the first joined Rigidbody going upwards. One without a record is passed over, so a
// collider under an inactive body component may land on a body further up. Null means the collider
// needs an implicit body.
BodyRec* PhysicsScene::FindRigidBody(const ColliderRec& rec) const {
    for (GameObject* o = rec.object; o; o = o->parent())
        if (Rigidbody* rb = o->Get<Rigidbody>(); rb && rb->rec_) return rb->rec_;
    return nullptr;
}

BodyRec* PhysicsScene::AcquireBodyRec() {
    if (freeBodies_.empty()) return new BodyRec;
    BodyRec* body = freeBodies_.back();
    freeBodies_.pop_back();
    return body;
}

// The body is placed at the collider's own object, and rb stays null, which marks it as implicit.
BodyRec* PhysicsScene::NewImplicitBody(ColliderRec& rec) {
    BodyRec* body = AcquireBodyRec();
    body->object = rec.object;
    body->body = CreateB2Body(*rec.object, b2_staticBody);
    bodies_.push_back(body);
    return body;
}

// rec must be detached beforehand, or its old body would still list it. lastBodyObject is not
// cleared by Detach, so it still names the body's object after the collider has left.
void PhysicsScene::Attach(ColliderRec& rec, BodyRec& body) {
    rec.body = &body;
    rec.lastBodyObject = body.object->id();
    body.colliders.push_back(&rec);
    builder_.Build(rec);
    FixtureBuilder::ApplyMass(body);
}

// Leaves rec.body null, so the caller must attach the record again or take it out of the world.
// Box2D recomputes a body's mass when a fixture is destroyed, hence ApplyMass when the body lives
// on.
void PhysicsScene::Detach(ColliderRec& rec) {
    BodyRec* body = rec.body;
    if (!body) return;
    FixtureBuilder::Destroy(rec);
    std::erase(body->colliders, &rec);
    rec.body = nullptr;
    if (!body->rb && body->colliders.empty())
        DestroyBodyRec(body);
    else
        FixtureBuilder::ApplyMass(*body);
}

void PhysicsScene::DestroyBodyRec(BodyRec* body) {
    for (ColliderRec* c : body->colliders) {  // their fixtures go with the body
        c->fixtures.clear();
        c->body = nullptr;
    }
    // Box2D destroys the joints on this body too and reports them to SayGoodbye, so FormJoints can
    // make them again later.
    if (body->body) world_->DestroyBody(body->body);
    std::erase(bodies_, body);
    // Kept for the next body to join, collider list capacity and all: a
    // pooled object switched on and off again allocates nothing here.
    body->object = nullptr;
    body->rb = nullptr;
    body->body = nullptr;
    body->colliders.clear();
    body->syncedPos = {0.0f, 0.0f};
    body->syncedAngle = 0.0f;
    freeBodies_.push_back(body);
}

void PhysicsScene::Rehome(GameObject& root) {
    // Colliders in the subtree move to the nearest body (silently: the
    // overlap diff sees the same logical pairs).
    for (auto& comp : root.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->rec_ || !c->rec_->inWorld) continue;
        ColliderRec& rec = *c->rec_;
        BodyRec* want = FindRigidBody(rec);
        // An implicit body counts as null here, matching want when no Rigidbody is found, so a
        // collider that already has its implicit body is left alone.
        BodyRec* have = rec.body && rec.body->rb ? rec.body : nullptr;
        if (want == have && rec.body) continue;
        Detach(rec);
        Attach(rec, want ? *want : *NewImplicitBody(rec));
    }
    for (GameObject* ch : root.children())
        if (ch->physicsUsers > 0) Rehome(*ch);
}

// ---- bodies ----

void PhysicsScene::JoinBody(Rigidbody& rb) {
    GameObject* o = rb.owner();
    if (rb.rec_ || !o || !o->activeInHierarchy() || o->destroyed()) return;
    BodyRec* body = AcquireBodyRec();
    body->object = o;
    body->rb = &rb;
    body->body = CreateB2Body(*o, ToB2(rb.type_));
    // Taken as already synced, so SyncBodies writes nothing to the object until the simulation
    // changes the pose.
    body->syncedPos = body->body->GetPosition();
    body->syncedAngle = body->body->GetAngle();
    // Must be set before Rehome, because FindRigidBody takes only a Rigidbody that has a record.
    rb.rec_ = body;
    bodies_.push_back(body);
    b2Body& b = *body->body;
    b.SetFixedRotation(rb.fixedRotation_);
    b.SetBullet(rb.continuous_);
    b.SetGravityScale(rb.gravityScale_);
    b.SetLinearVelocity(hop::ToB2(rb.velocity_));
    b.SetAngularVelocity(rb.angularVelocity_ * DegToRad);
    CountUsers(*o, +1);
    Rehome(*o);
    FixtureBuilder::ApplyMass(*body);
    // Force and torque set before the body existed are handed over now; SyncBodies clears them
    // after the step.
    if (rb.force_.x != 0.0f || rb.force_.y != 0.0f) b.ApplyForceToCenter(hop::ToB2(rb.force_), true);
    if (rb.torque_ != 0.0f) b.ApplyTorque(rb.torque_, true);
}

void PhysicsScene::LeaveBody(Rigidbody& rb) {
    BodyRec* body = rb.rec_;
    if (!body) return;
    // Motion survives deactivation.
    rb.velocity_ = FromB2(body->body->GetLinearVelocity());
    rb.angularVelocity_ = body->body->GetAngularVelocity() * RadToDeg;
    // The list is copied into a kept buffer (taken, so a nested leave gets
    // its own): the colliders are detached while it is walked.
    std::vector<ColliderRec*> moved;
    moved.swap(leaving_);
    moved.assign(body->colliders.begin(), body->colliders.end());
    // body->rb is still set, so Detach keeps the body record even when its last collider goes, and
    // DestroyBodyRec below recycles it just once.
    for (ColliderRec* c : moved) Detach(*c);
    body->rb = nullptr;
    // Cleared before the colliders are placed again, so FindRigidBody passes over this body and
    // looks further up.
    rb.rec_ = nullptr;
    DestroyBodyRec(body);
    CountUsers(*rb.owner(), -1);
    for (ColliderRec* c : moved) {
        if (Wanted(*c->collider)) {
            BodyRec* want = FindRigidBody(*c);
            Attach(*c, want ? *want : *NewImplicitBody(*c));
        } else {
            // The record is still marked inWorld though it has no body, so LeaveCollider does its
            // full work: exits, serial and user count.
            LeaveCollider(*c->collider);
        }
    }
    moved.clear();
    leaving_.swap(moved);
}

// For a component that is itself going away: unlike LeaveBody, it saves no velocities and places
// no colliders again.
void PhysicsScene::ForgetBody(Rigidbody& rb) {
    BodyRec* body = rb.rec_;
    if (!body) return;
    body->rb = nullptr;
    rb.rec_ = nullptr;
    DestroyBodyRec(body);
}

void PhysicsScene::ApplyBodyType(Rigidbody& rb) {
    if (!rb.rec_) return;
    b2Body& b = *rb.rec_->body;
    if (b.GetType() == ToB2(rb.type_)) return;
    b.SetType(ToB2(rb.type_));
    FixtureBuilder::ApplyMass(*rb.rec_);
    if (rb.force_.x != 0.0f || rb.force_.y != 0.0f) b.ApplyForceToCenter(hop::ToB2(rb.force_), true);
    if (rb.torque_ != 0.0f) b.ApplyTorque(rb.torque_, true);
}

void PhysicsScene::ApplyMass(Rigidbody& rb) {
    if (rb.rec_) FixtureBuilder::ApplyMass(*rb.rec_);
}

// ---- transforms and layers ----

void PhysicsScene::Teleport(BodyRec& body) {
    const b2Vec2 p = hop::ToB2(body.object->position());
    const float a = body.object->rotation() * DegToRad;
    body.body->SetTransform(p, a);
    body.syncedPos = p;
    body.syncedAngle = a;
}

void PhysicsScene::TransformChanged(GameObject& object) {
    if (syncing_) return;  // our own write-back after a step
    WalkTransform(object);
}

void PhysicsScene::WalkTransform(GameObject& o) {
    for (auto& comp : o.components()) {
        // Bodies move before any collider is looked at, since the second loop relates each
        // collider to its body.
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->rec_) Teleport(*rb->rec_);
    }
    for (auto& comp : o.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->rec_ || !c->rec_->inWorld || !c->rec_->body) continue;
        ColliderRec& rec = *c->rec_;
        // Re-parenting may put the collider under another body.
        BodyRec* want = FindRigidBody(rec);
        if (want != (rec.body->rb ? rec.body : nullptr)) {
            Detach(rec);
            Attach(rec, want ? *want : *NewImplicitBody(rec));
            continue;
        }
        if (!rec.body->rb) Teleport(*rec.body);
        // toBody is the matrix the current fixtures were built with. A collider that kept its
        // place within its body needs no rebuild, as when object and body move together.
        if (!FixtureBuilder::SameMatrix(FixtureBuilder::ToBody(rec, *rec.body), rec.toBody)) RebuildCollider(*c);
    }
    for (GameObject* ch : o.children())
        if (ch->physicsUsers > 0) WalkTransform(*ch);
}

void PhysicsScene::LayerChanged(GameObject& object) {
    for (auto& comp : object.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->rec_ || !c->rec_->inWorld) continue;
        c->rec_->layer = object.layer();
        // Box2D keeps its answer for existing contacts until a refilter makes it ask the contact
        // filter again.
        for (b2Fixture* f : c->rec_->fixtures) f->Refilter();
    }
}

void PhysicsScene::RefilterLayers(int a, int b) {
    for (ColliderRec* r : colliders_)
        if (r->inWorld && (r->layer == a || r->layer == b))
            for (b2Fixture* f : r->fixtures) f->Refilter();
}

void PhysicsScene::RefilterAll() {
    for (ColliderRec* r : colliders_)
        for (b2Fixture* f : r->fixtures) f->Refilter();
}

// ---- the step ----

void PhysicsScene::Step(float h) {
    FlushExits();  // owed by changes in this step's hooks
    // Done before the world advances, so a hinge whose bodies have come back holds during this
    // step.
    FormJoints();
    tracker_.SetStepLength(h);
    world_->Step(h, 8, 3);
    // A zero-length step updates contacts at the new positions without
    // integrating, so overlaps made by this step's motion are reported now.
    world_->Step(0.0f, 8, 3);
    // Objects get their new poses before Dispatch, so contact handlers see them where the step
    // left them.
    SyncBodies();
    tracker_.Collect(*world_);
    tracker_.Dispatch();
}

void PhysicsScene::SyncBodies() {
    syncing_ = true;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyRec& body = *bodies_[i];
        if (!body.rb) continue;
        body.rb->force_ = {};
        body.rb->torque_ = 0.0f;
        if (body.body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body.body->GetPosition();
        const float a = body.body->GetAngle();
        // Only a changed part is written: a body that slides without turning gets SetPosition but
        // no SetRotation, and one at rest gets neither.
        if (p.x != body.syncedPos.x || p.y != body.syncedPos.y) body.object->SetPosition(FromB2(p));
        if (a != body.syncedAngle) body.object->SetRotation(a * RadToDeg);
        body.syncedPos = p;
        body.syncedAngle = a;
    }
    syncing_ = false;
}

// ---- joints ----

void PhysicsScene::JoinJoint(HingeJoint& j) {
    if (!j.rec_) {
        j.rec_ = new JointRec;
        j.rec_->hinge = &j;
        joints_.push_back(j.rec_);
    }
    j.rec_->active = true;
    // This may fail while a body is missing. active stays set, so FormJoints tries again at each
    // step.
    TryForm(*j.rec_);
}

void PhysicsScene::LeaveJoint(HingeJoint& j) {
    if (!j.rec_) return;
    j.rec_->active = false;
    if (j.rec_->joint) world_->DestroyJoint(j.rec_->joint);
    // Box2D does not call SayGoodbye for a joint destroyed explicitly, so the pointer is cleared
    // here.
    j.rec_->joint = nullptr;
}

void PhysicsScene::ForgetJoint(HingeJoint& j) {
    if (!j.rec_) return;
    if (j.rec_->joint) world_->DestroyJoint(j.rec_->joint);
    std::erase(joints_, j.rec_);
    delete j.rec_;
    j.rec_ = nullptr;
}

void PhysicsScene::SayGoodbye(b2Joint* joint) {
    // A body went: the joint forms again once both bodies are back.
    if (auto* rec = reinterpret_cast<JointRec*>(joint->GetUserData().pointer)) rec->joint = nullptr;
}

void PhysicsScene::FormJoints() {
    for (JointRec* j : joints_)
        if (j->active && !j->joint) TryForm(*j);
}

bool PhysicsScene::TryForm(JointRec& j) {
    if (j.joint) return true;
    HingeJoint& h = *j.hinge;
    Rigidbody* own = h.owner()->Get<Rigidbody>();
    if (!own || !own->rec_) return false;
    b2Body* other = ground_;
    if (Rigidbody* c = h.connected_.get()) {
        // A connected body that has not joined makes the joint wait; the ground is used only when
        // none is set.
        if (!c->rec_) return false;
        other = c->rec_->body;
    }
    b2RevoluteJointDef def;
    // Initialize takes a world point, so the local anchor goes through the owner's matrix. The
    // bodies' current angles become the joint's zero angle.
    def.Initialize(other, own->rec_->body, hop::ToB2(h.owner()->worldMatrix().Apply(h.anchor_)));
    def.enableMotor = h.useMotor_;
    // Our positive speed turns clockwise (towards smaller angles).
    def.motorSpeed = -h.motorSpeed_ * DegToRad;
    def.maxMotorTorque = HingeJoint::MaxMotorTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
    return true;
}

}  // namespace hop

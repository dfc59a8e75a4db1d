#pragma once
// Engine-private: the Box2D world and the records of everything in it.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/FixtureBuilder.hpp"
#include "engine/physics/LayerMatrix.hpp"
#include "engine/physics/PhysicsRecords.hpp"

namespace hop {

class Collider;
class Rigidbody;
class HingeJoint;
class GameObject;

class PhysicsScene : public b2DestructionListener {
public:
    static constexpr float Gravity = -9.81f;

    PhysicsScene();
    ~PhysicsScene() override;

    static PhysicsScene* Current() { return current_; }
    b2World& world() { return *world_; }
    LayerMatrix& matrix() { return matrix_; }
    ContactTracker& tracker() { return tracker_; }

    // Colliders: join while enabled on an active object; Forget when the
    // component itself goes (touches no object: they may be freed already).
    void JoinCollider(Collider& c);
    void LeaveCollider(Collider& c);
    void ForgetCollider(Collider& c);
    void RebuildCollider(Collider& c);
    void ColliderSettingsChanged(Collider& c);

    void JoinBody(Rigidbody& rb);
    void LeaveBody(Rigidbody& rb);
    void ForgetBody(Rigidbody& rb);
    // Kind change: Box2D drops mass and forces with it; both come back.
    void ApplyBodyType(Rigidbody& rb);
    void ApplyMass(Rigidbody& rb);

    void JoinJoint(HingeJoint& j);
    void LeaveJoint(HingeJoint& j);
    void ForgetJoint(HingeJoint& j);

    void Step(float h);
    void FlushExits() { tracker_.Dispatch(); }
    void TransformChanged(GameObject& object);
    void LayerChanged(GameObject& object);
    void RefilterLayers(int a, int b);
    void RefilterAll();
    void SceneUnload() { tracker_.DropQueue(); }

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    BodyRec* FindRigidBody(const ColliderRec& rec) const;
    BodyRec* AcquireBodyRec();
    BodyRec* NewImplicitBody(ColliderRec& rec);
    b2Body* CreateB2Body(GameObject& object, b2BodyType type);
    void Attach(ColliderRec& rec, BodyRec& body);
    void Detach(ColliderRec& rec);
    void DestroyBodyRec(BodyRec* body);
    void Rehome(GameObject& root);
    void Teleport(BodyRec& body);
    void WalkTransform(GameObject& o);
    void SyncBodies();
    void FormJoints();
    bool TryForm(JointRec& j);
    static void CountUsers(GameObject& object, int delta);
    void PostFlush();

    static PhysicsScene* current_;
    LayerMatrix matrix_;
    ContactTracker tracker_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;  // anchor of joints pinned to the world
    FixtureBuilder builder_;
    std::vector<ColliderRec*> colliders_;
    std::vector<BodyRec*> bodies_;  // join order: the sync order
    // Records of bodies that left, reused by the next to join, so that
    // switching pooled objects on and off allocates nothing once warm.
    std::vector<BodyRec*> freeBodies_;
    std::vector<ColliderRec*> leaving_;  // LeaveBody's kept scratch list
    std::vector<JointRec*> joints_;
    uint32_t nextId_ = 0;
    bool syncing_ = false;
    bool flushPosted_ = false;
};

}  // namespace hop

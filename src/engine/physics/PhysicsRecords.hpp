#pragma once
// World-side bookkeeping of bodies, colliders and joints (engine-private).
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"

namespace hop {

class Collider;
class Rigidbody;
class HingeJoint;
class GameObject;
struct BodyRec;

struct ColliderRec {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    uint32_t id = 0;      // logical id: stable across rebuilds and re-joins
    uint32_t serial = 0;  // bumped on every leave, so queued entries can tell
    int layer = 0;
    bool inWorld = false;
    BodyRec* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    Affine toBody;  // object -> body space used by the current fixtures
    // Who hears the exits owed after the collider left.
    ObjectId lastBodyObject{};
};

struct BodyRec {
    GameObject* object = nullptr;
    Rigidbody* rb = nullptr;  // nullptr: the implicit static body of body-less colliders
    b2Body* body = nullptr;
    std::vector<ColliderRec*> colliders;
    b2Vec2 syncedPos{0.0f, 0.0f};  // pose last written to the object
    float syncedAngle = 0.0f;
};

struct JointRec {
    HingeJoint* hinge = nullptr;
    b2RevoluteJoint* joint = nullptr;
    bool active = false;
};

inline ColliderRec* RecOf(b2Fixture* f) { return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer); }

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace hop

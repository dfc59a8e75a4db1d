/*
 * Assembles the body for both bird kinds. EnemyBody::Create must supply the Rigidbody and
 * SpriteRenderer, which are used here without a null check; the capsule and animator are added on
 * top. The caller still has to add the flight component and list the object in the level.
 */
#include "enemies/BirdBody.hpp"

#include "enemies/EnemyBody.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "levels/ObjectKind.hpp"

namespace hop {

GameObject& BirdBody::Create(LevelContext& level, const PlacedObject& placed, const char* name, const char* sprite,
                             const char* animation) {
    GameObject& o = EnemyBody::Create(level, name, placed.object().position, sprite);
    // Moved by its velocity only until it dies.
    o.Get<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    o.Get<SpriteRenderer>()->flipX = false;  // drawn as authored, facing left
    o.Add<CapsuleCollider>(Vec2{0.85f, 0.5f}).SetTrigger(true);
    o.Add<Animator>(EnemyBody::Controller(animation));
    return o;
}

}  // namespace hop

#include "enemies/BugBody.hpp"

#include "core/Layers.hpp"
#include "enemies/BugMovement.hpp"
#include "enemies/EnemyBody.hpp"
#include "enemies/bugDie.hpp"
#include "enemies/playerDieBug.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "levels/LevelContext.hpp"
#include "levels/ObjectKind.hpp"

namespace hop {

GameObject& BugBody::Create(LevelContext& level, const PlacedObject& placed, const char* name, const char* sprite,
                            const char* animation) {
    const Vec2 cell = placed.object().position;
    GameObject& o = EnemyBody::Create(level, name, {cell.x, cell.y - 0.5f + HalfHeight}, sprite);
    // Narrower than the art, feet on its bottom: it only holds the bug up.
    o.Add<CapsuleCollider>(Vec2{0.6f, 0.35f}, Vec2{0.0f, -(HalfHeight - 0.175f)});
    o.Add<Animator>(EnemyBody::Controller(animation));
    return o;
}

void BugBody::Attach(LevelContext& level, GameObject& o, BugMovement& bug) {
    Scene& scene = level.scene();
    // The stomp trigger reaches 0.5 above the bug, over a pineapple's flight
    // height, so a pineapple never meets the body trigger; the body trigger's
    // top stays 0.1 under it, so a falling player meets the stomp first.
    GameObject& stomp = scene.Create("stomp", &o);
    stomp.SetLayer(Layers::Enemy);
    stomp.Add<CapsuleCollider>(Vec2{0.8f, 0.4f}, Vec2{0.0f, 0.29f}).SetTrigger(true);
    stomp.Add<bugDie>();
    GameObject& body = scene.Create("body", &o);
    body.SetLayer(Layers::Enemy);
    body.Add<CapsuleCollider>(Vec2{0.9f, 0.3f}, Vec2{0.0f, -0.16f}).SetTrigger(true);
    body.Add<playerDieBug>();
    bug.bugDie = &stomp;
    bug.playerDie = &body;
    bug.wallCheck = &EnemyBody::Marker(scene, o, "wallCheck", {0.42f, -0.1f});
    if (!bug.moveRight) {
        const Vec2 s = o.localScale();
        o.SetLocalScale({-s.x, s.y});
    }
}

}  // namespace hop

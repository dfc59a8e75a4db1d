/*
 * Describes the hedgehog to the level loader and builds one from a placed object. Kind() pairs the
 * field table with Build; Build assembles body, colliders, animator and Jez, then copies the
 * placed values in through the same table.
 */
#include "enemies/HedgehogKind.hpp"

#include "enemies/EnemyBody.hpp"
#include "enemies/Jez.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float HalfHeight = 0.35f;  // world units, feet on the bottom of the sprite

const KindFields<Jez>& Fields() {
    // Built once, on the first call; the same table gives the specs and applies the values, so the
    // two cannot disagree.
    static const auto fields = KindFields<Jez>()
                                   .Float("moveSpeed", &Jez::moveSpeed)
                                   .Range(0, 20)
                                   .Float("wallCheckRadius", &Jez::wallCheckRadius)
                                   .Range(0, 5);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    const Vec2 cell = placed.object().position;
    // Moves from the cell's centre to the sprite's: with the cell at y = 3 the object sits at
    // 2.85, which puts its feet at 2.5, the bottom of the cell.
    GameObject& o =
        EnemyBody::Create(level, "hedgehog", {cell.x, cell.y - 0.5f + HalfHeight}, "sprites/enemies/hedgehog_0.svg");
    // The solid part reaches down to -0.125 - 0.225 = -0.35, exactly HalfHeight below the centre,
    // so it rests on the ground.
    o.Add<CapsuleCollider>(Vec2{0.7f, 0.45f}, Vec2{0.0f, -0.125f});
    // Taller than the solid part: a touch from above still reaches it.
    o.Add<CapsuleCollider>(Vec2{0.95f, 0.6f}).SetTrigger(true);
    o.Add<Animator>(EnemyBody::Controller("anim/hedgehog.json"));
    auto& jez = o.Add<Jez>();
    Fields().Apply(placed, jez);
    // Lies 0.1 beyond the solid part's half width of 0.35, so the wall probe starts just outside
    // the body.
    jez.wallCheck = &EnemyBody::Marker(level.scene(), o, "wallCheck", {0.45f, -0.1f});
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind HedgehogKind::Kind() { return {"Hedgehog", Fields().Specs(), Build}; }

}  // namespace hop

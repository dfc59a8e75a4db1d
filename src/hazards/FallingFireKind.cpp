/*
 * Describes a placeable flame and assembles its object: a kinematic body with a capsule trigger,
 * an animated sprite, and the WakeUp and FireStorm components. Kind hands out the field specs
 * together with Build, which is run for a placed object. Build takes the position from that object
 * and its speed through the same field table.
 */
#include "hazards/FallingFireKind.hpp"

#include <memory>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/FireStorm.hpp"
#include "hazards/HazardLook.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
// Centred, so it fits the flame whichever way the sprite is flipped.
constexpr Vec2 TriggerSize{0.6f, 1.0f};

const KindFields<FireStorm>& Fields() {
    // Built on first use and then shared, so the specs given out by Kind and the values applied in
    // Build follow one definition.
    static const auto fields = KindFields<FireStorm>().Float("speed", &FireStorm::speed).Range(0.1, 20);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("fallingFire", level.levelRoot);
    o.SetTag(HazardLook::StaticObjectTag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(placed.object().position);
    o.Add<Rigidbody>(BodyType::Kinematic);
    o.Add<CapsuleCollider>(TriggerSize).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/fire_fall_0.svg"), HazardLook::SortingOrder + 1);
    std::string error;
    o.Add<Animator>(AnimatorController::Load("anim/fire_fall.json", error));
    o.Add<WakeUp>();
    Fields().Apply(placed, o.Add<FireStorm>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind FallingFireKind::Kind() { return {"FallingFire", Fields().Specs(), Build}; }

}  // namespace hop

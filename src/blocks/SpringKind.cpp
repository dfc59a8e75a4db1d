/*
 * Builds the spring as a single object with a trigger box, a sprite, an animator and the Feder
 * that does the throwing. If the animation controller cannot be loaded, the build reports failure
 * and the spring is not listed in the level.
 */
#include "blocks/SpringKind.hpp"

#include "blocks/Feder.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr Vec2 TriggerSize{0.9f, 0.5f};  // world units, on the ground
constexpr int SortingOrder = 2;

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    // The cell's bottom is the ground: the spring's half-unit trigger sits on it.
    const Vec2 cell = placed.object().position;
    GameObject& o = level.scene().Create("spring", level.levelRoot);
    o.SetLayer(Layers::Pick);
    // For a cell centred at y 2 the bottom is 1.5, so the trigger's centre lies at 1.75 and it
    // spans 1.5 to 2.
    o.SetPosition({cell.x, cell.y - 0.5f + TriggerSize.y * 0.5f});
    o.Add<BoxCollider>(TriggerSize).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/blocks/spring_0.svg"), SortingOrder);
    auto controller = AnimatorController::Load("anim/spring.json", error);
    if (!controller) return false;
    o.Add<Animator>(controller);
    o.Add<Feder>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind SpringKind::Kind() { return {"Spring", {}, Build}; }

}  // namespace hop

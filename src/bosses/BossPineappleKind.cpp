#include "bosses/BossPineappleKind.hpp"

#include "bosses/AnanasBoss.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr const char* Art = "sprites/bosses/boss_pineapple.svg";
constexpr int SortingOrder = 2;
constexpr int EffectSortingOrder = 7;  // over the player

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    // Untagged and without a wake-up: it stays active for the whole level.
    GameObject& o = scene.Create("bossPineapple", level.levelRoot);
    o.SetLayer(Layers::Pick);
    o.SetPosition(placed.object().position);
    o.Add<CircleCollider>(0.4f).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load(Art), SortingOrder);
    // The fly-away copy is a sibling: it must neither sway with the pickup
    // nor vanish with its renderer.
    GameObject& effect = scene.Create("bossPineappleEffect", level.levelRoot);
    effect.SetPosition(placed.object().position);
    effect.Add<SpriteRenderer>(Sprite::Load(Art), EffectSortingOrder);
    auto& rb = effect.Add<Rigidbody>(BodyType::Dynamic);
    rb.SetMass(1.0f);
    rb.SetGravityScale(1.0f);
    effect.SetActive(false);
    o.Add<AnanasBoss>().pick = Ref<GameObject>(&effect);
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind BossPineappleKind::Kind() { return {"BossPineapple", {}, Build}; }

}  // namespace hop

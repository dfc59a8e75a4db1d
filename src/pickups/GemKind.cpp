/*
 * Builds one gem from a placed map object: a circular trigger with a sprite, a WakeUp and a
 * CoinPick, plus four half-size sparkles handed to CoinPick as its effects. CoinPick lowers the
 * opacity once per sparkle, so their number also sets how fast they vanish.
 */
#include "pickups/GemKind.hpp"

#include <iterator>
#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/CoinPick.hpp"
#include "pickups/PickupLook.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float GemRadius = 0.4f;     // world units, the gem's trigger
// Half of 0.75 gives a sparkle 0.375 units across.
constexpr float SparkleScale = 0.5f;  // of the 0.75-unit sparkle

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = scene.Create("gem", level.levelRoot);
    o.SetTag(Scores::CoinTag);
    o.SetLayer(Layers::Pick);
    o.SetPosition(placed.object().position);
    o.Add<CircleCollider>(GemRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem.svg"), PickupLook::SortingOrder);
    o.Add<WakeUp>();
    auto& pick = o.Add<CoinPick>();
    static constexpr Vec2 offsets[] = {{-0.3f, 0.0f}, {-0.1f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.0f}};
    // Paired with offsets by index, so both arrays need the same length; the left sparkles drift
    // left and the right ones right, the outer pair three times as fast as the inner.
    static constexpr float fan[] = {-1.5f, -0.5f, 0.5f, 1.5f};  // world units per second sideways
    for (size_t i = 0; i < std::size(offsets); ++i) {
        GameObject& e = PickupLook::Effect(scene, o, ("sparkle" + std::to_string(i)).c_str(),
                                           "sprites/pickups/sparkle.svg", offsets[i], 1.0f, {fan[i], 0.0f});
        e.SetLocalScale({SparkleScale, SparkleScale});
        pick.picks.emplace_back(&e);
    }
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind GemKind::Kind() { return {"Gem", {}, Build}; }

}  // namespace hop

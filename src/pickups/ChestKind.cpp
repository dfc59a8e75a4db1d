/*
 * Turns a placed map object into a closed chest under the level root, with a trigger box, a WakeUp
 * and a ChestPick. Four effect objects, the opened chest and three sparkles, go into the picks
 * list that ChestPick shows and fades after the touch.
 */
#include "pickups/ChestKind.hpp"

#include <iterator>
#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/ChestPick.hpp"
#include "pickups/PickupLook.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr Vec2 ChestSize{1.0f, 0.8f};  // world units, as drawn

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    GameObject& o = scene.Create("chest", level.levelRoot);
    o.SetTag(PickupLook::StaticObjectTag);
    o.SetLayer(Layers::Pick);
    // The cell position is its centre: half a cell down to the floor, then half the chest's height
    // up. For a cell at y 3 the chest's centre lands at 2.9 and its bottom at 2.5.
    o.SetPosition({cell.x, cell.y - 0.5f + ChestSize.y * 0.5f});
    o.Add<BoxCollider>(ChestSize).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/chest_closed.svg"), PickupLook::SortingOrder);
    o.Add<WakeUp>();
    auto& pick = o.Add<ChestPick>();
    // The opened chest swells and fades in place of the closed one, with
    // sparkles round its lid.
    pick.picks.emplace_back(
        &PickupLook::Effect(scene, o, "opened", "sprites/pickups/chest_open.svg", {0.0f, 0.0f}, 0.0f));
    static constexpr Vec2 sparkles[] = {{-0.5f, 0.5f}, {0.0f, 0.75f}, {0.5f, 0.5f}};
    for (size_t i = 0; i < std::size(sparkles); ++i)
        pick.picks.emplace_back(&PickupLook::Effect(scene, o, ("sparkle" + std::to_string(i)).c_str(),
                                                    "sprites/pickups/sparkle.svg", sparkles[i], 0.0f));
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind ChestKind::Kind() { return {"Chest", {}, Build}; }

}  // namespace hop

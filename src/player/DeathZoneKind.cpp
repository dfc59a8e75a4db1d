/*
 * Places a trigger rectangle in the level, sized by the map object, and puts a playerDieAnimation
 * on it to react to what enters.
 */
#include "player/DeathZoneKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "levels/LevelContext.hpp"
#include "player/playerDieAnimation.hpp"

namespace hop {
namespace {
bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
    // Checked before anything is created, so a refused object leaves nothing in the scene. One
    // flat side is enough: 3 by 0 is refused too.
    if (m.size.x <= 0 || m.size.y <= 0) {
        error = "a death zone is a rectangle, not a point";
        return false;
    }
    GameObject& o = level.scene().Create("DeathZone", level.levelRoot);
    o.SetLayer(Layers::Pick);
    o.SetPosition(m.position);
    auto& box = o.Add<BoxCollider>(m.size);
    box.SetTrigger(true);
    o.Add<playerDieAnimation>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind DeathZoneKind::Kind() { return {"DeathZone", {}, Build}; }

}  // namespace hop

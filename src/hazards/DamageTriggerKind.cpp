#include "hazards/DamageTriggerKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "hazards/DamageTrigger.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
// A rectangle as drawn; on the Enemy layer, so the shield and the
// unstoppable state pass through it like through an enemy.
bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
    if (m.size.x <= 0 || m.size.y <= 0) {
        error = "a damage trigger is a rectangle, not a point";
        return false;
    }
    GameObject& o = level.scene().Create("DamageTrigger", level.levelRoot);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(m.position);
    o.Add<BoxCollider>(m.size).SetTrigger(true);
    o.Add<DamageTrigger>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind DamageTriggerKind::Kind() { return {"DamageTrigger", {}, Build}; }

}  // namespace hop

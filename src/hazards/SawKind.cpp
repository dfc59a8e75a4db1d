/*
 * Builds a saw under a holder object, with markers beside it for the path points drawn in the map.
 * Build rejects a one-point path, creates the holder and the saw, applies the level's fields and
 * adds the markers. The Saw component later reads those markers from the holder to make its path,
 * so the parent and child layout matters.
 */
#include "hazards/SawKind.hpp"

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/Saw.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "levels/PathHolder.hpp"
#include "world/WakeUpPath.hpp"

namespace hop {
namespace {
constexpr const char* PathTag = "Path";
constexpr int SortingOrder = 2;  // in front of platforms and blocks, under the player

const KindFields<Saw>& Fields() {
    static const auto fields = KindFields<Saw>()
                                   .Float("speed", &Saw::speed)
                                   .Range(2, 6)
                                   .Float("rotationSpeed", &Saw::rotationSpeed)
                                   .Range(0, 720);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
    // Checked before anything is created, so a rejected saw leaves no objects in the scene.
    if (m.points.size() == 1) {
        error = "a saw's path needs at least two points (or none, to spin in place)";
        return false;
    }
    GameObject& holder = PathHolder::Create(level, m, "Saw");
    // Saw::SetPositions uses this name to skip the blade when it collects the points.
    GameObject& o = level.scene().Create(GameObjects::SawName, &holder);
    o.SetTag(PathTag);
    o.SetLayer(Layers::Enemy);
    // A path saw starts from its first point, a fixed one from the placed position.
    o.SetPosition(m.points.empty() ? m.position : m.points[0]);
    auto& body = o.Add<Rigidbody>(BodyType::Kinematic);
    body.SetGravityScale(0.0f);
    o.Add<CircleCollider>(SawKind::Radius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/saw.svg"), SortingOrder);
    o.Add<WakeUpPath>();
    auto& saw = o.Add<Saw>();
    Fields().Apply(placed, saw);
    // Comes from the drawn shape, not from a field, so Apply doesn't cover it.
    saw.closedPath = m.closedPath;
    PathHolder::AddMarkers(level, holder, m);
    // The holder is listed, not the saw, as it owns the markers too.
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

ObjectKind SawKind::Kind() { return {"Saw", Fields().Specs(), Build}; }

}  // namespace hop

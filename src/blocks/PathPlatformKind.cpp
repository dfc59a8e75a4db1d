/*
 * Turns a line drawn in the map into a holder with the moving platform and its waypoint markers as
 * children. A line of fewer than two points is refused before anything is created. It is the
 * holder that goes on the level's list, not the platform.
 */
#include "blocks/PathPlatformKind.hpp"

#include "blocks/BlockArt.hpp"
#include "blocks/PathPlatform.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "levels/PathHolder.hpp"
#include "world/WakeUpPath.hpp"

namespace hop {
namespace {
constexpr const char* PathTag = "Path";
constexpr int SortingOrder = 1;

const KindFields<PathPlatform>& Fields() {
    static const auto fields = KindFields<PathPlatform>().Float("speed", &PathPlatform::speed).Range(1, 4);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
    if (m.points.size() < 2) {
        error = "a path platform needs a polyline or polygon of at least two waypoints";
        return false;
    }
    GameObject& holder = PathHolder::Create(level, m, "PathPlatform");
    // PathPlatform recognises itself among the holder's children by this name when it collects the
    // markers, so the two must agree.
    GameObject& o = level.scene().Create(GameObjects::PlatformName, &holder);
    o.SetTag(PathTag);
    o.SetLayer(Layers::GroundPlatform);
    // A first point at y 4 puts the centre at 3.75; half the height of 0.5 brings the top back to
    // 4, on the drawn line.
    o.SetPosition({m.points[0].x, m.points[0].y - PathPlatform::MarkerDrop});
    o.Add<Rigidbody>(BodyType::Kinematic);
    o.Add<BoxCollider>(Vec2{PathPlatformKind::Width, PathPlatformKind::Height});
    o.Add<SpriteRenderer>(Sprite::Load(BlockArt::ThemeSprite(level, "platform_path")), SortingOrder);
    o.Add<WakeUpPath>();
    auto& platform = o.Add<PathPlatform>();
    Fields().Apply(placed, platform);
    platform.closedPath = m.closedPath;
    // The platform reads these children as its path during its set-up, so they must exist before
    // that runs.
    PathHolder::AddMarkers(level, holder, m);
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

ObjectKind PathPlatformKind::Kind() { return {"PathPlatform", Fields().Specs(), Build}; }

}  // namespace hop

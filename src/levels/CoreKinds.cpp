/*
 * Turns map objects of three kinds into scene objects under levelRoot. Register hands the builders
 * to the registry, and LevelLoader calls them later, one for each placed object. None of these
 * kinds declares properties, so a builder works from the position and size of the MapObject. A
 * builder that refuses an object does so before creating anything and leaves the reason in
 * `error`.
 */
#include "levels/CoreKinds.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/NextLevel.hpp"
#include "levels/LevelContext.hpp"
#include "levels/PrefabRegistry.hpp"
#include "player/PlayerStartCoordinates.hpp"
#include "player/playerDieAnimation.hpp"

namespace hop {
namespace {
constexpr float kFinishTop = 8.0f;  // world y: too tall to jump over

bool BuildStart(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("PlayerStart", level.levelRoot);
    o.SetPosition(placed.object().position);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/world/start_marker.svg"));
    o.Add<PlayerStartCoordinates>();
    level.placed.push_back(&o);
    return true;
}

bool BuildFinish(LevelContext& level, const PlacedObject& placed, std::string& error) {
    if (level.hasFinish) {
        error = "a level has one Finish";
        return false;
    }
    const MapObject& m = placed.object();
    // The position is the centre of the drawn shape, so half its height leads down to the lower
    // edge.
    const float bottom = m.position.y - m.size.y * 0.5f;
    // The tolerance absorbs rounding: a bottom of -7.00005 passes, one of -7.001 is refused.
    if (bottom + 1e-4f < -7.0f) {
        error = "the finish must stand above y = -7 (it starts at " + std::to_string(bottom) + ")";
        return false;
    }
    GameObject& o = level.scene().Create("Finish", level.levelRoot);
    o.SetLayer(Layers::Pick);
    // From the ground up to y = 8, one unit wide, whatever was drawn.
    const float height = kFinishTop - bottom;
    // A bottom of -3 gives a height of 11 and a centre at 2.5, so the box spans -3 to 8.
    o.SetPosition({m.position.x, bottom + height * 0.5f});
    auto& box = o.Add<BoxCollider>(Vec2{1.0f, height});
    box.SetTrigger(true);
    GameObject& flag = level.scene().Create("flag", &o);
    flag.SetPosition({m.position.x, bottom});
    auto& sprite = flag.Add<SpriteRenderer>(Sprite::Load("sprites/world/finish.svg"), 1);
    sprite.pivot = {0.5f, 0.0f};
    o.Add<NextLevel>();
    // Makes the test at the top refuse a second Finish, and tells the finisher in LevelTemplate to
    // take the camera's right edge from finishX.
    level.hasFinish = true;
    level.finishX = m.position.x;
    level.placed.push_back(&o);
    return true;
}

bool BuildDeathZone(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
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

void CoreKinds::Register(PrefabRegistry& registry) {
    registry.Register({"PlayerStart", {}, BuildStart});
    registry.Register({"Finish", {}, BuildFinish});
    registry.Register({"DeathZone", {}, BuildDeathZone});
}

}  // namespace hop

/*
 * Turns a Finish placed on the map into the scene objects that end a level. The returned kind
 * carries Build, which refuses a second finish or one that starts too low. Otherwise it creates a
 * trigger column with NextLevel and a separate flag sprite, then records the finish in the level
 * context.
 */
#include "flow/FinishKind.hpp"

#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/NextLevel.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float FinishTop = 8.0f;  // world y: too tall to jump over

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    if (level.hasFinish) {
        error = "a level has one Finish";
        return false;
    }
    const MapObject& m = placed.object();
    // The map position is the centre of the drawn shape: a centre of -2 with height 2 gives a
    // bottom of -3.
    const float bottom = m.position.y - m.size.y * 0.5f;
    // The small tolerance lets a bottom of -7.00005 pass as rounding noise.
    if (bottom + 1e-4f < -7.0f) {
        error = "the finish must stand above y = -7 (it starts at " + std::to_string(bottom) + ")";
        return false;
    }
    GameObject& o = level.scene().Create("Finish", level.levelRoot);
    o.SetLayer(Layers::Pick);
    // From the ground up to y = 8, one unit wide, whatever was drawn.
    const float height = FinishTop - bottom;
    // The collider is centred on its object, so the object sits halfway up: bottom -3 gives height
    // 11 and centre y 2.5.
    o.SetPosition({m.position.x, bottom + height * 0.5f});
    auto& box = o.Add<BoxCollider>(Vec2{1.0f, height});
    box.SetTrigger(true);
    GameObject& flag = level.scene().Create("flag", &o);
    flag.SetPosition({m.position.x, bottom});
    auto& sprite = flag.Add<SpriteRenderer>(Sprite::Load("sprites/world/finish.svg"), 1);
    sprite.pivot = {0.5f, 0.0f};
    o.Add<NextLevel>();
    level.hasFinish = true;
    level.finishX = m.position.x;
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind FinishKind::Kind() { return {"Finish", {}, Build}; }

}  // namespace hop

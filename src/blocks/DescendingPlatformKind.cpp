#include "blocks/DescendingPlatformKind.hpp"

#include "blocks/BlockArt.hpp"
#include "blocks/PathPlatformKind.hpp"
#include "blocks/PlatformDescending.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr int SortingOrder = 1;

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("PlatformDescending", level.levelRoot);
    o.SetTag(PlatformDescending::Tag);
    o.SetLayer(Layers::GroundPlatform);
    // In the upper half of the placed cell, as the platform tiles are: its
    // top is the cell's top edge.
    const Vec2 cell = placed.object().position;
    o.SetPosition({cell.x, cell.y + 0.5f - PathPlatformKind::Height * 0.5f});
    o.Add<Rigidbody>(BodyType::Kinematic);
    o.Add<BoxCollider>(Vec2{PathPlatformKind::Width, PathPlatformKind::Height});
    o.Add<SpriteRenderer>(Sprite::Load(BlockArt::ThemeSprite(level, "platform_descending")), SortingOrder);
    o.Add<WakeUp>();
    o.Add<PlatformDescending>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

// Its sinking speed and reach are construction values, not level fields.
ObjectKind DescendingPlatformKind::Kind() { return {"DescendingPlatform", {}, Build}; }

}  // namespace hop

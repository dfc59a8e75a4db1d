/*
 * Makes small loose block pieces, both as a map object and, through Create, as parts for other
 * kinds. Build takes the common object from Create and adds what a placed piece needs: its map
 * field, the sprite of the level's theme and an entry in the level's list.
 */
#include "blocks/MiniBlockKind.hpp"

#include "blocks/BlockParts.hpp"
#include "blocks/BlocksController.hpp"
#include "blocks/MiniBlockColor.hpp"
#include "core/Layers.hpp"
#include "core/ThemeController.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float PieceSpriteSize = 0.5f;  // world units of a piece sprite, shrunk to a crumb

const KindFields<MiniBlockColor>& Fields() {
    // Built once, on first use; Kind publishes the specs and Build applies the values from this
    // same list, so the two cannot drift apart.
    static const auto fields = KindFields<MiniBlockColor>().Bool("isLeft", &MiniBlockColor::isLeft);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = MiniBlockKind::Create(level.scene(), *level.levelRoot, placed.object().position, false);
    Fields().Apply(placed, *o.Get<MiniBlockColor>());
    const Theme theme = ThemeController::GetTheme(level.levelNumber());
    o.Get<SpriteRenderer>()->sprite = Sprite::Load(BlocksController::Asset(theme, "piece_0"));
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind MiniBlockKind::Kind() { return {"MiniBlock", Fields().Specs(), Build}; }

GameObject& MiniBlockKind::Create(Scene& scene, GameObject& parent, Vec2 local, bool isLeft) {
    GameObject& o = scene.Create("miniBlock", &parent);
    o.SetLayer(Layers::Blocks);
    o.SetLocalPosition(local);
    // 0.25 / 0.5 gives a scale of 0.5. The box below is given the unscaled 0.5, because the
    // object's scale shrinks it along with the sprite.
    o.SetLocalScale({Size / PieceSpriteSize, Size / PieceSpriteSize});
    o.Add<SpriteRenderer>(Sprite{}, BlockParts::PieceSortingOrder);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(0.1f);
    // The spin is its own, not the physics'.
    body.SetFixedRotation(true);
    o.Add<BoxCollider>(Vec2{PieceSpriteSize, PieceSpriteSize});
    o.Add<MiniBlockColor>().isLeft = isLeft;
    return o;
}

}  // namespace hop

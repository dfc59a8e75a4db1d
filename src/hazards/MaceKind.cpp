#include "hazards/MaceKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/HazardLook.hpp"
#include "hazards/buzdovan.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float ChainLength = 2.5f;  // world units from the hinge to the weight's centre
constexpr float WeightRadius = 0.55f;
constexpr float Mass = 5.0f;
// The sprite's hinge ring, 16 px under the top of its 224 px canvas.
constexpr Vec2 SpritePivot{0.5f, 208.0f / 224.0f};

// The object sits on the hinge, so its rotation is the swing's angle.
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("mace", level.levelRoot);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(placed.object().position);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(Mass);
    // Only a trigger: it swings through terrain and never pushes the player.
    o.Add<CircleCollider>(WeightRadius, Vec2{0.0f, -ChainLength}).SetTrigger(true);
    auto& sprite = o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/mace.svg"), HazardLook::SortingOrder);
    sprite.pivot = SpritePivot;
    o.Add<HingeJoint>().SetAnchor({0.0f, 0.0f});  // pinned to the world where it is placed
    o.Add<buzdovan>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind MaceKind::Kind() { return {"Mace", {}, Build}; }

}  // namespace hop

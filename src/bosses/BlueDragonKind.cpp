/*
 * Describes a boss kind to the level system: the properties a level may set and the function that
 * builds the boss from them. Fields and NailFields each tie property names to members of one
 * component; Specs lists both as one set, and Build applies each to its component. The body comes
 * from BossBody, and the nails are a child object that the boss reaches through nailsMovement.
 */
#include "bosses/BlueDragonKind.hpp"

#include "bosses/BossBlueMovement.hpp"
#include "bosses/BossBody.hpp"
#include "bosses/BossNailsMovement.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
// Built on first use and kept, so Specs and Build work from the same table.
const KindFields<BossBlueMovement>& Fields() {
    static const auto fields = KindFields<BossBlueMovement>()
                                   .Float("moveSpeed", &BossBlueMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Bool("movingRight", &BossBlueMovement::movingRight);
    return fields;
}
// A table covers a single component type, so the nails have their own. Both are applied from the
// same placed object, so property names must differ between them.
const KindFields<BossNailsMovement>& NailFields() {
    static const auto fields = KindFields<BossNailsMovement>()
                                   .Float("upX", &BossNailsMovement::upX)
                                   .Range(-5, 5)
                                   .Float("upY", &BossNailsMovement::upY)
                                   .Range(-5, 5)
                                   .Float("downX", &BossNailsMovement::downX)
                                   .Range(-5, 5)
                                   .Float("downY", &BossNailsMovement::downY)
                                   .Range(-5, 5)
                                   .Float("stayingUpTime", &BossNailsMovement::stayingUpTime)
                                   .Range(0, 30)
                                   .Float("stayingDownTime", &BossNailsMovement::stayingDownTime)
                                   .Range(0, 30)
                                   .Float("nailsMovingTime", &BossNailsMovement::nailsMovingTime)
                                   .Range(0.02, 10);
    return fields;
}

// Like the red dragon's build, with a small head weak spot at the front so
// the nails stay the main way in; the nails' trigger, when in, sits 0.35
// over the body trigger.
const BossBody::Shape Shape{"blueDragon",
                            "anim/blue_dragon.json",
                            "sprites/bosses/blue_dragon_run_0.svg",
                            2.0f,
                            3.0f,
                            {2.4f, 1.0f},
                            {0.0f, -1.5f},
                            {3.0f, 2.6f},
                            {0.0f, -0.7f},
                            {0.8f, 0.5f},
                            {-1.35f, 1.15f},
                            {-1.9f, 1.3f}};

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    // The callback picks the movement type, while Create sees it only as BossBaseMovement; the
    // unchecked Get below relies on it having been added.
    GameObject& body = BossBody::Create(level, placed, Shape,
                                        [](GameObject& b) -> BossBaseMovement& { return b.Add<BossBlueMovement>(); });
    auto& boss = *body.Get<BossBlueMovement>();
    boss.bossType = BossBaseMovement::BossType::DRAGON_BLUE;
    Fields().Apply(placed, boss);

    // A child of the body, so the nails' stops are offsets from the dragon and move with it.
    GameObject& nails = level.scene().Create("nails", &body);
    nails.SetLayer(Layers::Enemy);
    nails.Add<BoxCollider>(Vec2{1.4f, 0.5f}).SetTrigger(true);
    // Drawn behind the dragon, so the retracted nails hide in its back.
    nails.Add<SpriteRenderer>(Sprite::Load("sprites/bosses/blue_dragon_nails.svg"), BossBody::SortingOrder - 1);
    auto& movement = nails.Add<BossNailsMovement>();
    NailFields().Apply(placed, movement);
    // Both heights have the range -5 to 5, which cannot rule out a wrong order. Equal stops, such
    // as 1 and 1, are refused too, as the nails would not rise.
    if (movement.upY <= movement.downY) {
        error = "the nails' out stop (upY) must be higher than their in stop (downY)";
        return false;
    }
    // Comes after Apply, so that a level's own in stop counts and the nails start retracted.
    nails.SetLocalPosition({movement.downX, movement.downY});
    boss.nailsMovement = Ref<BossNailsMovement>(&movement);
    // Shape has the head at negative x, so the dragon is built facing left and needs turning only
    // when it starts to the right.
    if (boss.movingRight) BossBody::FaceRight(body);
    return true;
}

std::vector<PropertySpec> Specs() {
    auto specs = Fields().Specs();
    for (auto& s : NailFields().Specs()) specs.push_back(s);
    return specs;
}
}  // namespace

ObjectKind BlueDragonKind::Kind() { return {"BlueDragon", Specs(), Build}; }

}  // namespace hop

#include "bosses/FlyingDragonKind.hpp"

#include "bosses/BossBody.hpp"
#include "bosses/BossFlyingMovement.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {
namespace {
const KindFields<BossFlyingMovement>& Fields() {
    static const auto fields = KindFields<BossFlyingMovement>()
                                   .Float("moveSpeed", &BossFlyingMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("shootInterval", &BossFlyingMovement::shootInterval)
                                   .Range(0.02, 10);
    return fields;
}

// 3.5 wide and 2.6 tall, without gravity: the placed point is its centre.
// The belly is the weak spot, under the body trigger, where a pineapple
// thrown from the floor reaches it when it flies 2.8 above the floor.
const BossBody::Shape Shape{"flyingDragon",
                            "anim/flying_dragon.json",
                            "sprites/bosses/flying_dragon_fly_0.svg",
                            1.3f,
                            0.0f,
                            {2.4f, 1.0f},
                            {0.0f, 0.2f},
                            {3.0f, 1.6f},
                            {0.0f, 0.2f},
                            {2.2f, 0.7f},
                            {0.0f, -1.05f},
                            {-1.9f, 0.5f}};

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& body = BossBody::Create(
        level, placed, Shape, [](GameObject& b) -> BossBaseMovement& { return b.Add<BossFlyingMovement>(); }, false);
    auto& boss = *body.Get<BossFlyingMovement>();
    boss.bossType = BossBaseMovement::BossType::DRAGON_FLYING;
    Fields().Apply(placed, boss);
    BossBody::FaceRight(body);  // it sets off to the right
    BossBody::ApplyLauncher(placed, BossBody::AddLauncher(level, body, {-2.0f, -0.4f}));
    return true;
}

std::vector<PropertySpec> Specs() {
    auto specs = Fields().Specs();
    for (auto& s : BossBody::LauncherSpecs()) specs.push_back(s);
    return specs;
}
}  // namespace

ObjectKind FlyingDragonKind::Kind() { return {"FlyingDragon", Specs(), Build}; }

}  // namespace hop

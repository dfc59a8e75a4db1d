/*
 * Describes the red dragon to the level system and builds it, together with its fire launcher,
 * from a placed object. The properties come from two sources, the movement fields here and the
 * launcher specs shared through BossBody, and Build applies each set to its own part. Both must be
 * published in Specs() and applied in Build for a level's value to take effect.
 */
#include "bosses/RedDragonKind.hpp"

#include "bosses/BossBody.hpp"
#include "bosses/BossRedMovement.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {
namespace {
// The table is built once and then reused. Each name is the property a level sets, tied to the
// member it fills, so renaming one here breaks levels that use the old name.
const KindFields<BossRedMovement>& Fields() {
    static const auto fields = KindFields<BossRedMovement>()
                                   .Float("moveSpeed", &BossRedMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Bool("movingRight", &BossRedMovement::movingRight)
                                   .Float("idleTime", &BossRedMovement::idleTime)
                                   .Range(0, 30)
                                   .Float("runningTime", &BossRedMovement::runningTime)
                                   .Range(0, 60)
                                   .Float("shootInterval", &BossRedMovement::shootInterval)
                                   .Range(0.02, 10);
    return fields;
}

// A crouching dragon 3.5 wide and 4 tall: its mouth low at the front, its
// weak spot the ridge on its back, 0.4 over the body trigger so one falling
// step never meets both.
const BossBody::Shape Shape{"redDragon",
                            "anim/red_dragon.json",
                            "sprites/bosses/red_dragon_run_0.svg",
                            2.0f,
                            3.0f,
                            {2.4f, 1.0f},
                            {0.0f, -1.5f},
                            {3.0f, 2.6f},
                            {0.0f, -0.7f},
                            {2.0f, 0.6f},
                            {0.3f, 1.3f},
                            {-1.9f, 1.3f}};

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& body = BossBody::Create(level, placed, Shape,
                                        [](GameObject& b) -> BossBaseMovement& { return b.Add<BossRedMovement>(); });
    auto& boss = *body.Get<BossRedMovement>();
    // Selects the PlayerDieByBoss handler that lets a pineapple hit the body as well as the weak
    // spot.
    boss.bossType = BossBaseMovement::BossType::DRAGON_RED;
    Fields().Apply(placed, boss);
    // Must follow Apply, because the placed object may change movingRight. Only a dragon that sets
    // off to the right is turned; otherwise the body keeps the facing it was created with.
    if (boss.movingRight) BossBody::FaceRight(body);
    BossBody::ApplyLauncher(placed, BossBody::AddLauncher(level, body, {-2.0f, -0.7f}));
    return true;
}

std::vector<PropertySpec> Specs() {
    // A copy of the movement specs, so adding the launcher's entries does not alter the shared
    // field table.
    auto specs = Fields().Specs();
    for (auto& s : BossBody::LauncherSpecs()) specs.push_back(s);
    return specs;
}
}  // namespace

ObjectKind RedDragonKind::Kind() { return {"RedDragon", Specs(), Build}; }

}  // namespace hop

/*
 * Describes the gorilla to the level system and builds it from a placed object. One field table
 * serves both sides: Kind() publishes its specs, and Build applies the placed values to the new
 * movement component. The shape supplies the fixed art and collider measures, which a level cannot
 * change through these fields.
 */
#include "bosses/GorillaKind.hpp"

#include "bosses/BossBody.hpp"
#include "bosses/BossGorillaMovement.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"

namespace hop {
namespace {
const KindFields<BossGorillaMovement>& Fields() {
    // Built once on first use and shared by later calls. moveSpeed also sets how far ahead the
    // gorilla looks for a wall before jumping: at 4 it needs 4 clear units, at 20 it needs 20.
    static const auto fields = KindFields<BossGorillaMovement>()
                                   .Float("moveSpeed", &BossGorillaMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("runningTime", &BossGorillaMovement::runningTime)
                                   .Range(0, 60)
                                   .Float("jumpForce", &BossGorillaMovement::jumpForce)
                                   .Range(0, 100000);
    return fields;
}

// 3.5 wide and 3.6 tall; the weak spot is the top of its head.
const BossBody::Shape Shape{"gorilla",
                            "anim/gorilla.json",
                            "sprites/bosses/gorilla_run_0.svg",
                            1.8f,
                            3.0f,
                            {2.4f, 1.0f},
                            {0.0f, -1.3f},
                            {2.8f, 2.4f},
                            {0.0f, -0.6f},
                            {1.6f, 0.6f},
                            {-0.3f, 1.3f},
                            {-1.9f, 1.5f}};

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& body = BossBody::Create(
        level, placed, Shape, [](GameObject& b) -> BossBaseMovement& { return b.Add<BossGorillaMovement>(); });
    // Dereferenced without a check, so it relies on Create having run the lambda that adds this
    // component.
    auto& boss = *body.Get<BossGorillaMovement>();
    // Selects the handler in PlayerDieByBoss; for the gorilla that means a pineapple on the body
    // trigger counts as a hit.
    boss.bossType = BossBaseMovement::BossType::GORILLA;
    Fields().Apply(placed, boss);
    // Unconditional because BossGorillaMovement::OnSetup sets movingRight to true; the two must
    // agree or the gorilla would run backwards.
    BossBody::FaceRight(body);  // it sets off to the right
    return true;
}
}  // namespace

ObjectKind GorillaKind::Kind() { return {"Gorilla", Fields().Specs(), Build}; }

}  // namespace hop

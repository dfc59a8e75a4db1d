#include "bosses/GolemKind.hpp"

#include "bosses/BossBody.hpp"
#include "bosses/BossGolemMovement.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"

namespace hop {
namespace {
const KindFields<BossGolemMovement>& Fields() {
    static const auto fields =
        KindFields<BossGolemMovement>().Float("moveSpeed", &BossGolemMovement::moveSpeed).Range(0, 20);
    return fields;
}

// 3 wide and 3.6 tall. Its weak spot is the glowing band low on its belly,
// wider than the body trigger above it, so a pineapple thrown from the
// floor meets it first.
const BossBody::Shape Shape{"golem",
                            "anim/golem.json",
                            "sprites/bosses/golem_run_0.svg",
                            1.8f,
                            3.0f,
                            {2.4f, 1.0f},
                            {0.0f, -1.3f},
                            {2.6f, 2.4f},
                            {0.0f, 0.5f},
                            {3.2f, 0.8f},
                            {0.0f, -1.1f},
                            {-1.8f, 1.5f}};

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& body = BossBody::Create(level, placed, Shape,
                                        [](GameObject& b) -> BossBaseMovement& { return b.Add<BossGolemMovement>(); });
    auto& boss = *body.Get<BossGolemMovement>();
    boss.bossType = BossBaseMovement::BossType::GOLEM;
    Fields().Apply(placed, boss);
    BossBody::FaceRight(body);  // it sets off to the right
    return true;
}
}  // namespace

ObjectKind GolemKind::Kind() { return {"Golem", Fields().Specs(), Build}; }

}  // namespace hop

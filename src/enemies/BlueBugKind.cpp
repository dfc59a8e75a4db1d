/*
 * Registers the blue bug as a placeable kind and wires it together. Build takes the common bug
 * body, adds the movement, applies the placed fields, creates the probe markers this bug needs
 * beyond the shared one, and lets BugBody::Attach add the triggers.
 */
#include "enemies/BlueBugKind.hpp"

#include "enemies/BlueBugMovement.hpp"
#include "enemies/BugBody.hpp"
#include "enemies/EnemyBody.hpp"
#include "engine/Scene.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
const KindFields<BlueBugMovement>& Fields() {
    static const auto fields = KindFields<BlueBugMovement>()
                                   .Bool("moveRight", &BlueBugMovement::moveRight)
                                   .Float("moveSpeed", &BlueBugMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("wallCheckRadius", &BlueBugMovement::wallCheckRadius)
                                   .Range(0, 5)
                                   .Float("diedInterval", &BlueBugMovement::diedInterval)
                                   .Range(0, 60);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = BugBody::Create(level, placed, "blueBug", "sprites/enemies/bug_blue_0.svg", "anim/bug_blue.json");
    auto& bug = o.Add<BlueBugMovement>();
    // Has to come before BugBody::Attach, which reads moveRight to decide whether to mirror the
    // bug.
    Fields().Apply(placed, bug);
    Scene& scene = level.scene();
    // Offsets are for a bug facing right, so positive x is ahead. MarkerY is 0.4 - 0.3125 = 0.0875
    // above the centre, level with the support markers.
    bug.fallingCheck = &EnemyBody::Marker(scene, o, "fallingCheck", {0.4f, BugBody::MarkerY});
    bug.blockCheck1 = &EnemyBody::Marker(scene, o, "blockCheck1", {-0.2f, BugBody::MarkerY});
    bug.blockCheck2 = &EnemyBody::Marker(scene, o, "blockCheck2", {0.2f, BugBody::MarkerY});
    BugBody::Attach(level, o, bug);
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind BlueBugKind::Kind() { return {"BlueBug", Fields().Specs(), Build}; }

}  // namespace hop

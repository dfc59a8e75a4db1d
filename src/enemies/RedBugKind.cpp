/*
 * Describes the red bug to the level loader and builds it from a placed object. BugBody creates
 * the object and finishes it; this code adds the movement component and its designer fields
 * between those two calls.
 */
#include "enemies/RedBugKind.hpp"

#include "enemies/BugBody.hpp"
#include "enemies/RedBugMovement.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
const KindFields<RedBugMovement>& Fields() {
    // Each Range limits the Float named just before it, so the order of the chain matters.
    // moveRight is a Bool and takes none.
    static const auto fields = KindFields<RedBugMovement>()
                                   .Bool("moveRight", &RedBugMovement::moveRight)
                                   .Float("moveSpeed", &RedBugMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("wallCheckRadius", &RedBugMovement::wallCheckRadius)
                                   .Range(0, 5)
                                   .Float("diedInterval", &RedBugMovement::diedInterval)
                                   .Range(0, 60);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = BugBody::Create(level, placed, "redBug", "sprites/enemies/bug_red_0.svg", "anim/bug_red.json");
    auto& bug = o.Add<RedBugMovement>();
    // The placed values are copied in before Attach receives the bug, so Attach sees the level's
    // settings and not the defaults.
    Fields().Apply(placed, bug);
    BugBody::Attach(level, o, bug);
    level.placed.push_back(&o);
    // Nothing in this builder reports a failure, which is why the error string has no name.
    return true;
}
}  // namespace

ObjectKind RedBugKind::Kind() { return {"RedBug", Fields().Specs(), Build}; }

}  // namespace hop

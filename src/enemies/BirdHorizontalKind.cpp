/*
 * Registers the left-flying bird as a placeable kind: Kind returns the name, the field specs and
 * Build, and Build makes the body, adds the component with the placed values and lists the object
 * in the level.
 */
#include "enemies/BirdHorizontalKind.hpp"

#include "enemies/BirdBody.hpp"
#include "enemies/BirdHorizontal.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
const KindFields<BirdHorizontal>& Fields() {
    // Built once on the first call, then shared by Kind and Build.
    static const auto fields = KindFields<BirdHorizontal>().Float("speedX", &BirdHorizontal::speedX).Range(0, 60);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o =
        BirdBody::Create(level, placed, "birdHorizontal", "sprites/enemies/bird_h_0.svg", "anim/bird_h.json");
    Fields().Apply(placed, o.Add<BirdHorizontal>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind BirdHorizontalKind::Kind() { return {"BirdHorizontal", Fields().Specs(), Build}; }

}  // namespace hop

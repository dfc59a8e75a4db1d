/*
 * Registers the bobbing bird as a placeable kind. Kind and Build share one field table, so the
 * specs a level sees and the values applied to the component come from the same list. Build
 * creates the common bird body, adds the flight and records the object.
 */
#include "enemies/BirdVerticalKind.hpp"

#include "enemies/BirdBody.hpp"
#include "enemies/BirdVertical.hpp"
#include "engine/GameObject.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
const KindFields<BirdVertical>& Fields() {
    // Both ranges include 0; a speedY of 0 leaves the bird hovering at its placed height.
    static const auto fields = KindFields<BirdVertical>()
                                   .Float("speedY", &BirdVertical::speedY)
                                   .Range(0, 30)
                                   .Float("radius", &BirdVertical::radius)
                                   .Range(0, 20);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = BirdBody::Create(level, placed, "birdVertical", "sprites/enemies/bird_v_0.svg", "anim/bird_v.json");
    Fields().Apply(placed, o.Add<BirdVertical>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind BirdVerticalKind::Kind() { return {"BirdVertical", Fields().Specs(), Build}; }

}  // namespace hop

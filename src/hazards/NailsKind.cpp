/*
 * Builds a fixed row of spikes as one object with a single trigger box across all cells, plus a
 * sprite child per cell. NailRow supplies the cell count and the ground point from the map object,
 * and the Nail component handles the touch.
 */
#include "hazards/NailsKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "hazards/Nail.hpp"
#include "hazards/NailRow.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr const char* StaticTag = "StaticObject";
constexpr float Height = 0.5f;        // world units of the spikes
constexpr float TriggerInset = 0.1f;  // world units kept clear at the sides and the tips
constexpr int SortingOrder = 2;

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    const MapObject& m = placed.object();
    const int cells = NailRow::Cells(m);
    const Vec2 foot = NailRow::Foot(m);
    GameObject& o = level.scene().Create("nails", level.levelRoot);
    o.SetTag(StaticTag);
    o.SetLayer(Layers::Enemy);
    // The origin is the middle of the spikes, so their feet rest on the ground.
    o.SetPosition({foot.x, foot.y + Height * 0.5f});
    const Vec2 size{static_cast<float>(cells) - 2 * TriggerInset, Height - TriggerInset};
    // For 3 cells the box is 2.8 by 0.4; shifted down 0.05 it spans -0.25 to 0.15, clear of the
    // tips but level with the feet.
    o.Add<BoxCollider>(size, Vec2{0.0f, -TriggerInset * 0.5f}).SetTrigger(true);
    NailRow::AddSprites(level.scene(), o, cells, "sprites/hazards/nails.svg", SortingOrder, 0.0f);
    o.Add<WakeUp>();
    o.Add<Nail>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind NailsKind::Kind() { return {"Nails", {}, Build}; }

}  // namespace hop

#include "hazards/MovingNailsKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "hazards/NailMoving.hpp"
#include "hazards/NailRow.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr const char* StaticTag = "StaticObject";
constexpr float Height = 1.0f;        // world units of the spikes: sunk 1.2, they are out of sight
constexpr float TriggerInset = 0.1f;  // world units kept clear at the sides and the tips
constexpr int SortingOrder = -3;      // under the ground (-2), which hides them when down

const KindFields<NailMoving>& Fields() {
    static const auto fields = KindFields<NailMoving>().Float("speed", &NailMoving::speed).Range(1.2, 4);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    const MapObject& m = placed.object();
    const int cells = NailRow::Cells(m);
    const Vec2 foot = NailRow::Foot(m);
    // The holder gives the frame: the nails are raised at its origin.
    GameObject& holder = level.scene().Create("nails_moving", level.levelRoot);
    holder.SetPosition({foot.x, foot.y + Height * 0.5f});
    GameObject& o = level.scene().Create("nails", &holder);
    o.SetTag(StaticTag);
    o.SetLayer(Layers::Enemy);
    o.SetLocalPosition({0.0f, 0.0f});
    auto& body = o.Add<Rigidbody>(BodyType::Kinematic);
    body.SetGravityScale(0.0f);
    const Vec2 size{static_cast<float>(cells) - 2 * TriggerInset, Height - TriggerInset};
    o.Add<BoxCollider>(size, Vec2{0.0f, -TriggerInset * 0.5f}).SetTrigger(true);
    NailRow::AddSprites(level.scene(), o, cells, "sprites/hazards/nails_moving.svg", SortingOrder, 0.0f);
    o.Add<WakeUp>();
    auto& nails = o.Add<NailMoving>();
    Fields().Apply(placed, nails);
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

ObjectKind MovingNailsKind::Kind() { return {"MovingNails", Fields().Specs(), Build}; }

}  // namespace hop

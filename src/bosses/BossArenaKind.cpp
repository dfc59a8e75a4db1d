#include "bosses/BossArenaKind.hpp"

#include <cmath>
#include <string>

#include "bosses/BossBaseMovement.hpp"
#include "bosses/BossBattle.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr float GateWidth = 1.0f;      // world units
constexpr float GateArtHeight = 8.0f;  // world units the gate sprite is drawn for
constexpr float TriggerWidth = 2.0f;   // world units, each of the two arena triggers
constexpr float ArrivalGap = 1.0f;     // the arrival trigger ends this far before the entrance
constexpr float InsideGap = 1.5f;      // the inside trigger starts this far past the entrance's outer face
constexpr float MinHeight = 4.0f;      // world units: a gate must stop a boss about 4 tall
constexpr int GateSortingOrder = 5;

// A gate: a holder at the closed position, the moving solid in it.
GameObject& Gate(Scene& scene, GameObject& arena, const char* name, Vec2 closedFoot, float height) {
    GameObject& holder = scene.Create(std::string(name) + "Holder", &arena);
    holder.SetPosition(closedFoot);
    GameObject& gate = scene.Create(name, &holder);
    gate.SetLayer(Layers::Ground);
    gate.Add<Rigidbody>(BodyType::Kinematic);
    gate.Add<BoxCollider>(Vec2{GateWidth, height}, Vec2{0.0f, height * 0.5f});
    GameObject& look = scene.Create("look", &gate);
    look.SetLocalPosition({0.0f, height * 0.5f});
    look.SetLocalScale({1.0f, height / GateArtHeight});
    look.Add<SpriteRenderer>(Sprite::Load("sprites/bosses/gate.svg"), GateSortingOrder);
    return gate;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const MapObject& m = placed.object();
    if (m.size.x < 6.0f || m.size.y < MinHeight) {
        error =
            "a BossArena must be a rectangle at least 6 wide and 4 tall (from the entrance's outer face to the "
            "exit's, bottom on the floor)";
        return false;
    }
    Scene& scene = level.scene();
    const float left = m.position.x - m.size.x * 0.5f, right = m.position.x + m.size.x * 0.5f;
    const float floor = m.position.y - m.size.y * 0.5f, height = m.size.y;

    GameObject& arena = scene.Create("bossArena", level.levelRoot);
    arena.SetLayer(Layers::Pick);
    arena.SetPosition(m.position);
    auto& battle = arena.Add<BossBattle>();
    // The arrival trigger before the entrance, the inside one past it; the
    // player must reach the first one first.
    auto& up = arena.Add<BoxCollider>(Vec2{TriggerWidth, height},
                                      Vec2{left - ArrivalGap - TriggerWidth * 0.5f - m.position.x, 0.0f});
    up.SetTrigger(true);
    auto& down = arena.Add<BoxCollider>(Vec2{TriggerWidth, height},
                                        Vec2{left + InsideGap + TriggerWidth * 0.5f - m.position.x, 0.0f});
    down.SetTrigger(true);
    battle.colliderUp = Ref<BoxCollider>(&up);
    battle.colliderDown = Ref<BoxCollider>(&down);
    battle.wallEnter = Ref<GameObject>(&Gate(scene, arena, "wallEnter", {left + GateWidth * 0.5f, floor}, height));
    battle.wallExit = Ref<GameObject>(&Gate(scene, arena, "wallExit", {right - GateWidth * 0.5f, floor}, height));

    // The boss is whichever one stands inside the rectangle, placed before
    // or after the arena.
    const Ref<BossBattle> self(&battle);
    level.finishers.push_back([self, left, right](LevelContext& lc) {
        BossBattle* b = self.get();
        if (!b) return;
        for (GameObject* root : lc.placed) {
            GameObject* body = root ? root->FindChild("body") : nullptr;
            auto* boss = body ? body->Get<BossBaseMovement>() : nullptr;
            if (!boss || body->position().x < left || body->position().x > right) continue;
            b->boss = Ref<GameObject>(body);
            boss->bossBattle = self;
        }
    });
    level.placed.push_back(&arena);
    return true;
}
}  // namespace

ObjectKind BossArenaKind::Kind() { return {"BossArena", {}, Build}; }

}  // namespace hop

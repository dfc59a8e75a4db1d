/*
 * Assembles the object tree that the boss components rely on: a root with the animator, a holder
 * for the sprites, and a body with the physics, probe and trigger areas. The concrete boss
 * component comes from the caller through addBoss, and Create then links it to its probe.
 * AddLauncher and ApplyLauncher are a second stage for bosses that shoot: the first adds the
 * launcher to a finished body, the second fills it from the map properties.
 */
#include "bosses/BossBody.hpp"

#include <string>

#include "bosses/BossBaseMovement.hpp"
#include "bosses/BossDie.hpp"
#include "bosses/BossMeshFollow.hpp"
#include "bosses/PlayerDieByBoss.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "projectiles/BulletDragon.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {

namespace {
const KindFields<DragonManager>& LauncherFields() {
    // Built once on the first call and used by both LauncherSpecs and ApplyLauncher, so the
    // declared properties and the applied ones cannot drift apart.
    static const auto fields = KindFields<DragonManager>()
                                   .Float("bulletSpeed", &DragonManager::bulletSpeed)
                                   .Range(0, 50)
                                   .Int("poolSize", &DragonManager::poolSize)
                                   .Range(1, 32)
                                   .Float("angleUp", &DragonManager::angleUp)
                                   .Range(-90, 90)
                                   .Float("angleDown", &DragonManager::angleDown)
                                   .Range(-90, 90);
    return fields;
}

// The area must be a direct child of the body, because BossDie looks for its boss on its parent.
// The caller adds the component that reacts to the touch.
GameObject& Trigger(Scene& scene, GameObject& body, const char* name, Vec2 size, Vec2 offset) {
    GameObject& t = scene.Create(name, &body);
    t.SetLayer(Layers::Enemy);
    t.SetLocalPosition(offset);
    t.Add<BoxCollider>(size).SetTrigger(true);
    return t;
}
}  // namespace

GameObject& BossBody::Create(LevelContext& level, const PlacedObject& placed, const Shape& shape,
                             BossBaseMovement& (*addBoss)(GameObject& body), bool standing) {
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    // Half a unit below the cell's centre is its floor, and the body's centre belongs halfHeight
    // above that: with cell.y = 10 and halfHeight = 1.5 it ends up at 11.
    const Vec2 centre = standing ? Vec2{cell.x, cell.y - 0.5f + shape.halfHeight} : cell;

    // Never tagged and never given a wake-up: the arena wakes the body.
    GameObject& root = scene.Create(shape.name, level.levelRoot);
    root.SetPosition(centre);
    std::string error;
    root.Add<Animator>(AnimatorController::Load(shape.anim, error));

    // Has to stay the root's first child: BossBaseMovement::OnSetup collects the tintable sprites
    // from child 0.
    GameObject& holder = scene.Create("meshes", &root);
    GameObject& part = scene.Create("mesh", &holder);
    part.Add<SpriteRenderer>(Sprite::Load(shape.firstFrame), SortingOrder);

    // BossArenaKind finds the boss by this child name, so renaming it would leave the arena
    // without a boss.
    GameObject& body = scene.Create("body", &root);
    body.SetLayer(Layers::Enemy);
    auto& rb = body.Add<Rigidbody>(BodyType::Dynamic);
    rb.SetMass(Mass);
    rb.SetFixedRotation(true);
    rb.SetGravityScale(shape.gravity);
    body.Add<BoxCollider>(shape.solidSize, shape.solidOffset);

    GameObject& probe = scene.Create("wallCheck", &body);
    probe.SetLocalPosition(shape.wallCheck);
    Trigger(scene, body, "weakSpot", shape.weakSize, shape.weakOffset).Add<BossDie>();
    Trigger(scene, body, "bodyTrigger", shape.bodySize, shape.bodyOffset).Add<PlayerDieByBoss>();

    BossBaseMovement& boss = addBoss(body);
    boss.wallCheck = Ref<GameObject>(&probe);
    holder.Add<BossMeshFollow>().body = Ref<GameObject>(&body);
    // The arena's finisher searches this list for a boss inside its rectangle.
    level.placed.push_back(&root);
    return body;
}

DragonManager& BossBody::AddLauncher(LevelContext& level, GameObject& body, Vec2 mouth) {
    Scene& scene = level.scene();
    // Outside every collider of the boss: a ball explodes on any trigger.
    GameObject& m = scene.Create("mouth", &body);
    // As a child of the body, the mouth is mirrored with it when the boss turns.
    m.SetLocalPosition(mouth);
    auto& launcher = body.Add<DragonManager>();
    launcher.startBulletPosition = Ref<GameObject>(&m);
    // The template hangs under the root, not the body, and so stays out of the body's mirroring.
    launcher.bulletObject = Ref<GameObject>(&BulletDragon::CreateTemplate(scene, body.parent()));
    return launcher;
}

std::vector<PropertySpec> BossBody::LauncherSpecs() { return LauncherFields().Specs(); }

void BossBody::ApplyLauncher(const PlacedObject& placed, DragonManager& launcher) {
    LauncherFields().Apply(placed, launcher);
}

// Flips the present scale, so a second call would turn the body back. It leaves movingRight alone,
// which the boss's own OnSetup has to set to match.
void BossBody::FaceRight(GameObject& body) {
    const Vec2 s = body.localScale();
    body.SetLocalScale({-s.x, s.y});
}

}  // namespace hop

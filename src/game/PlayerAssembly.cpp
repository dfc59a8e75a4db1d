#include "game/PlayerAssembly.hpp"

#include <string>

#include "boosts/AnanasController.hpp"
#include "boosts/Bullet.hpp"
#include "boosts/BulletManager.hpp"
#include "boosts/CheckPointController.hpp"
#include "boosts/ShieldController.hpp"
#include "core/GameLoopController.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiButton.hpp"
#include "flow/GameOverController.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/Scores.hpp"
#include "player/CollisionController.hpp"
#include "player/PlayerSkinController.hpp"
#include "player/Progress.hpp"
#include "player/PuffMovement.hpp"
#include "player/Restore.hpp"
#include "player/TimeController.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {

constexpr const char* PuffAnimatorAsset = "anim/puff.json";

// The graphs ship with the game; without one the animator has no parameters
// and every bool reads false.
std::shared_ptr<const AnimatorController> LoadController(const char* asset) {
    std::string error;
    return AnimatorController::Load(asset, error);
}

GameObject& CreatePuff(Scene& scene, const char* name, Vec2 position,
                       const std::shared_ptr<const AnimatorController>& controller) {
    GameObject& o = scene.Create(name);
    o.SetPosition(position);
    o.Add<SpriteRenderer>(Sprite{}, PlayerAssembly::SortingOrder + 1);
    o.Add<Animator>(controller);
    return o;
}

// The shield bubble: a child collider of the player's body on a layer of
// its own that enemies meet; shown (and so colliding) only during a shield.
SpriteRenderer& CreateBubble(Scene& scene, GameObject& player) {
    GameObject& o = scene.Create(GameObjects::BubbleName, &player);
    o.SetLayer(PlayerAssembly::BubbleLayer);
    o.Add<CircleCollider>(PlayerAssembly::BubbleRadius).SetTrigger(true);
    auto& sprite = o.Add<SpriteRenderer>(Sprite::Load("sprites/player/bubble.svg"), PlayerAssembly::SortingOrder + 1);
    o.SetActive(false);
    return sprite;
}

// The checkpoint flag stays where it was planted, so it is no child of the
// player; its two ground points sit at the player's foot offset.
GameObject& CreateCheckPointFlag(Scene& scene) {
    GameObject& flag = scene.Create("checkPointFlag");
    auto& sprite =
        flag.Add<SpriteRenderer>(Sprite::Load("sprites/world/checkpoint_flag.svg"), PlayerAssembly::SortingOrder - 1);
    sprite.pivot = {0.5f, 0.375f};  // the pole's foot (0.75 of its 2 units) at the ground points
    for (float x : {-0.3f, 0.3f}) scene.Create("groundPoint", &flag).SetLocalPosition({x, -0.75f});
    flag.SetActive(false);
    return flag;
}

}  // namespace

GameObject& PlayerAssembly::Create(Scene& scene, Vec2 position, UiButton* leftButton, UiButton* rightButton,
                                   UiButton* jumpButton) {
    GameObject& o = scene.Create("player");
    o.SetLayer(Layers::Player);
    o.SetPosition(position);

    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);  // the spring launch and the death jump are tuned for mass 1
    body.SetFixedRotation(true);
    body.SetContinuous(true);
    o.Add<BoxCollider>(ColliderSize).SetFriction(0.0f);

    o.Add<SpriteRenderer>(Sprite::Load(std::string(SkinFolder) + "idle_0.svg"), SortingOrder);
    o.Add<Animator>(LoadController(AnimatorAsset));
    // The chosen skin: one bone root per skin below the player, the frames
    // read through the skin's animation set.
    auto& skins = o.Add<PlayerSkinController>();
    for (size_t i = 0; i < skins.PlayerBones.size(); ++i) {
        skins.PlayerBones[i] = &scene.Create("Bones_" + std::to_string(i), &o);
        skins.PlayerMeshes[i] = o.Get<SpriteRenderer>();
        skins.OverrideControllers[i] = PlayerSkinController::SkinNames[i];
    }

    auto& collision = o.Add<CollisionController>();
    for (size_t i = 0; i < std::size(FootPoints); ++i) {
        GameObject& foot = scene.Create("groundPoint" + std::to_string(i), &o);
        foot.SetLocalPosition(FootPoints[i]);
        collision.playerGroundPoints.emplace_back(&foot);
    }
    GameObject& muzzle = scene.Create("muzzle", &o);
    muzzle.SetLocalPosition(MuzzlePosition);

    o.Add<playerLife>();
    o.Add<AnanasController>();
    auto& bullets = o.Add<BulletManager>();
    bullets.bulletObject = &Bullet::CreateTemplate(scene);
    bullets.startBulletPosition = &muzzle;
    bullets.bulletSpeed = BulletSpeed;
    bullets.poolSize = BulletPoolSize;
    o.Add<Scores>();
    auto& shield = o.Add<ShieldController>();
    shield.Bubble = &CreateBubble(scene, o);
    o.Add<Restore>();
    o.Add<TimeController>();
    o.Add<Progress>();
    o.Add<GameLoopController>();
    o.Add<GameOverController>();
    o.Add<LevelCompleteController>();
    o.Add<CheckPointController>().checkPointSprite = &CreateCheckPointFlag(scene);
    auto& jump = o.Add<playerJump>();
    auto& run = o.Add<player>();
    run.leftButton = leftButton;
    run.rightButton = rightButton;
    run.upButton = jumpButton;
    BindButtons(run, leftButton, rightButton, jumpButton);

    // The puff is a sibling, not a child: it must stay where the jump happened.
    const auto puffController = LoadController(PuffAnimatorAsset);
    GameObject& puff = CreatePuff(scene, "puff", {position.x, position.y - PuffMovement::CentreDrop}, puffController);
    auto& puffMovement = puff.Add<PuffMovement>();
    puffMovement.player = &o;
    // Siblings rather than children: each puff hides by scaling itself to
    // zero, which must not collapse the others' placement.
    puffMovement.puff1 = &CreatePuff(
        scene, "puff1", {position.x - PuffMovement::SideOffset, position.y - PuffMovement::SideDrop}, puffController);
    puffMovement.puff2 = &CreatePuff(
        scene, "puff2", {position.x + PuffMovement::SideOffset, position.y - PuffMovement::SideDrop}, puffController);
    jump.PuffMovement = &puffMovement;
    return o;
}

void PlayerAssembly::BindButtons(player& target, UiButton* leftButton, UiButton* rightButton, UiButton* jumpButton) {
    // Listeners outlive nothing: a handle reads none once the player is gone.
    const Ref<player> p(&target);
    auto bind = [&p](UiButton* button, void (player::*press)(), void (player::*release)()) {
        if (!button) return;
        button->AddPressListener([p, press] {
            if (player* t = p.get()) (t->*press)();
        });
        button->AddReleaseListener([p, release] {
            if (player* t = p.get()) (t->*release)();
        });
    };
    bind(leftButton, &player::moveLeft, &player::stopMovingLeft);
    bind(rightButton, &player::moveRight, &player::stopMovingRight);
    bind(jumpButton, &player::startJump, &player::stopJump);
}

}  // namespace hop

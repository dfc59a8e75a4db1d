#include "player/PlayerPrefab.hpp"

#include <string>

#include "core/Layers.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/CollisionController.hpp"
#include "player/PuffMovement.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {

constexpr const char* PuffAnimatorAsset = "anim/puff.json";
constexpr float PuffSideOffset = 0.3f;  // world units, where PuffMovement puts the side puffs
constexpr float PuffDrop = 0.1f;        // side puffs sit this much lower than the centre one

// A missing asset leaves an animator without parameters: the jump then reads
// every bool as false, which the loader's checks report long before play.
std::shared_ptr<const AnimatorController> LoadController(const char* asset) {
    std::string error;
    return AnimatorController::Load(asset, error);
}

GameObject& CreatePuff(Scene& scene, const char* name, GameObject* parent, Vec2 localPosition,
                       const std::shared_ptr<const AnimatorController>& controller) {
    GameObject& o = scene.Create(name, parent);
    o.SetLocalPosition(localPosition);
    o.Add<SpriteRenderer>(Sprite{}, PlayerPrefab::SortingOrder + 1);
    o.Add<Animator>(controller);
    return o;
}

}  // namespace

GameObject& PlayerPrefab::Create(Scene& scene, Vec2 position, UiButton* leftButton, UiButton* rightButton,
                                 UiButton* jumpButton) {
    GameObject& o = scene.Create("player");
    o.SetLayer(Layers::Player);
    o.SetPosition(position);

    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);  // the spring launch and the death jump are tuned for mass 1
    body.SetFixedRotation(true);
    body.SetContinuous(true);
    o.Add<BoxCollider>(ColliderSize).SetFriction(0.0f);

    auto& sprite = o.Add<SpriteRenderer>(Sprite::Load(std::string(SkinFolder) + "idle_0.svg"), SortingOrder);
    sprite.pivot = {0.5f, 0.5f};
    o.Add<Animator>(LoadController(AnimatorAsset));

    auto& collision = o.Add<CollisionController>();
    for (size_t i = 0; i < std::size(FootPoints); ++i) {
        GameObject& foot = scene.Create("groundPoint" + std::to_string(i), &o);
        foot.SetLocalPosition(FootPoints[i]);
        collision.playerGroundPoints.emplace_back(&foot);
    }
    scene.Create("muzzle", &o).SetLocalPosition(MuzzlePosition);

    o.Add<playerLife>();
    o.Add<Restore>();
    auto& jump = o.Add<playerJump>();
    auto& run = o.Add<player>();
    run.leftButton = leftButton;
    run.rightButton = rightButton;
    run.upButton = jumpButton;
    BindButtons(run, leftButton, rightButton, jumpButton);

    // The puff is a sibling, not a child: it must stay where the jump happened.
    const auto puffController = LoadController(PuffAnimatorAsset);
    GameObject& puff =
        CreatePuff(scene, "puff", nullptr, {position.x, position.y - PuffMovement::CentreDrop}, puffController);
    auto& puffMovement = puff.Add<PuffMovement>();
    puffMovement.player = &o;
    puffMovement.puff1 = &CreatePuff(scene, "puff1", &puff, {-PuffSideOffset, -PuffDrop}, puffController);
    puffMovement.puff2 = &CreatePuff(scene, "puff2", &puff, {PuffSideOffset, -PuffDrop}, puffController);
    jump.PuffMovement = &puffMovement;
    return o;
}

void PlayerPrefab::BindButtons(player& target, UiButton* leftButton, UiButton* rightButton, UiButton* jumpButton) {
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

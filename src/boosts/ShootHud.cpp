#include "boosts/ShootHud.hpp"

#include "boosts/AnanasController.hpp"
#include "boosts/BulletManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

namespace {
constexpr Vec2 ShootAt{-210.0f, 40.0f};  // reference units from the bottom right, left of the jump button
constexpr float ShootSize = 130.0f;
constexpr Vec2 CounterAt{170.0f, -88.0f};  // from the top left, right of the gem counter
constexpr float IconSize = 44.0f;
constexpr float LabelWidth = 70.0f;
}  // namespace

ShootHud::Hud ShootHud::Build(Scene& scene, GameObject& canvas) {
    Hud hud;
    GameObject& button = scene.Create(Binding, &canvas);
    button.Add<UiRect>().Place({1, 0}, ShootAt, {ShootSize, ShootSize});
    button.Add<UiImage>(Sprite::Load("sprites/ui/button_shoot.svg"));
    hud.shoot = &button.Add<UiButton>(Binding);

    GameObject& group = scene.Create("ananas", &canvas);
    group.Add<UiRect>().Place({0, 1}, CounterAt, {IconSize + LabelWidth, IconSize});
    GameObject& icon = scene.Create("icon", &group);
    icon.Add<UiRect>().Place({0, 0.5f}, {0, 0}, {IconSize, IconSize});
    icon.Add<UiImage>(Sprite::Load("sprites/ui/icon_pineapple.svg")).raycastTarget = false;
    GameObject& label = scene.Create("count", &group);
    label.Add<UiRect>().Place({0, 0.5f}, {IconSize + 6.0f, 0}, {LabelWidth, IconSize});
    auto& text = label.Add<UiText>("03", 34.0f);
    text.align = UiText::Align::Left;
    hud.ananasLeft = &text;
    return hud;
}

void ShootHud::Wire(GameObject& player, const Hud& hud) {
    if (auto* bullets = player.Get<BulletManager>()) bullets->BindShootButton(hud.shoot);
    if (auto* ananas = player.Get<AnanasController>()) ananas->ananasLeftText = hud.ananasLeft;
}

}  // namespace hop

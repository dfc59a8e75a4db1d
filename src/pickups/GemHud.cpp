#include "pickups/GemHud.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Scores.hpp"

namespace hop {

namespace {
constexpr Vec2 CounterAt{30.0f, -88.0f};  // reference units from the top left, under the hearts
constexpr float IconSize = 44.0f;
constexpr Vec2 LabelSize{90.0f, 44.0f};
}  // namespace

UiText& GemHud::Build(Scene& scene, GameObject& canvas) {
    GameObject& group = scene.Create("gems", &canvas);
    group.Add<UiRect>().Place({0, 1}, CounterAt, {IconSize + LabelSize.x, IconSize});
    GameObject& icon = scene.Create("icon", &group);
    icon.Add<UiRect>().Place({0, 0.5f}, {0, 0}, {IconSize, IconSize});
    icon.Add<UiImage>(Sprite::Load("sprites/ui/gem_icon.svg")).raycastTarget = false;
    GameObject& label = scene.Create("count", &group);
    label.Add<UiRect>().Place({0, 0.5f}, {IconSize + 6.0f, 0}, LabelSize);
    auto& text = label.Add<UiText>("00", 34.0f);
    text.align = UiText::Align::Left;
    return text;
}

void GemHud::AddMagnet(Scene& scene, GameObject& camera) {
    if (scene.Find(MagnetName)) return;
    scene.Create(MagnetName, &camera).SetLocalPosition(MagnetOffset);
}

void GemHud::Wire(GameObject& player, UiText& counter) {
    if (auto* scores = player.Get<Scores>()) scores->coins = &counter;
}

}  // namespace hop

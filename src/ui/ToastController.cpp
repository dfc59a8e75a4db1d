#include "ui/ToastController.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

Ref<ToastController> ToastController::instance;
const WaitRealSeconds ToastController::toastWaitIdle{IDLE_TIME};
const WaitRealSeconds ToastController::toastWaitTick{TICK_TIME};

void ToastController::OnSetup() {
    instance = this;
    auto panel = [this](size_t i) { return i < ToastPanels.size() ? ToastPanels[i].get() : nullptr; };
    ToastConfigurations.clear();
    ToastConfigurations.emplace(ToastType::TOAST_SHOP, ToastConfig(panel(0), 460, 50, 27));
    ToastConfigurations.emplace(ToastType::TOAST_CHECKPOINT, ToastConfig(panel(1), 316, 32, 18));
    ToastConfigurations.emplace(ToastType::TOAST_PLAYERS, ToastConfig(panel(0), 670, 50, 22));
}

void ToastController::ActivateToast(std::string_view text, ToastType toastType) {
    auto it = ToastConfigurations.find(toastType);
    if (it == ToastConfigurations.end() || !it->second.Panel) return;
    const ToastConfig& config = it->second;
    config.InitToastPanel();
    // The toast cut short would otherwise stay on its own panel for good.
    if (GameObject* old = panelToast.get(); old && old != config.Panel.get()) old->SetActive(false);
    panelToast = config.Panel;
    textToast = config.Text;
    background = config.Background;
    if (UiText* t = textToast.get()) t->SetText(text);
    panelToast->SetActive(true);
    // A new toast always starts from full visibility.
    StopSequence(running_);
    running_ = StartSequence(ToastAnimation());
}

Routine ToastController::ToastAnimation() {
    float textAlpha = 1.0f;
    float bgAlpha = BG_ALPHA_START;
    auto paint = [this](float text, float bg) {
        if (UiImage* b = background.get()) b->color = {0, 0, 0, bg};
        if (UiText* t = textToast.get()) t->color = {1, 1, 1, text};
    };
    paint(textAlpha, bgAlpha);
    co_await toastWaitIdle;
    // The text runs out first and stays below zero (drawn invisible) while
    // the strip fades on.
    while (textAlpha > 0.0f || bgAlpha > 0.0f) {
        textAlpha -= offsetText;
        bgAlpha -= offsetBG;
        paint(textAlpha, bgAlpha);
        co_await toastWaitTick;
    }
    if (GameObject* p = panelToast.get()) p->SetActive(false);
    running_ = {};
}

ToastController& ToastController::Create(Scene& scene, GameObject& canvas) {
    GameObject& root = scene.Create("Toasts", &canvas);
    auto& controller = root.Add<ToastController>();
    // Shop and players toasts sit at the bottom, under the menu's panels;
    // the checkpoint's higher, clear of the level's controls.
    const float heights[2] = {38.0f, 250.0f};
    for (int i = 0; i < 2; ++i) {
        GameObject& panel = scene.Create("ToastPanel" + std::to_string(i), &root);
        panel.Add<UiRect>().Place({0.5f, 0.0f}, {0.0f, heights[i]}, {0.0f, 0.0f});
        GameObject& strip = scene.Create("Background", &panel);
        strip.Add<UiRect>().Place({0.5f, 0.5f}, {0, 0}, {460, 50});
        auto& image = strip.Add<UiImage>(Sprite::Load("sprites/ui/toast.svg"), Color{0, 0, 0, BG_ALPHA_START});
        image.raycastTarget = false;  // a toast never takes a tap meant for what is under it
        GameObject& label = scene.Create("Text", &strip);
        label.Add<UiRect>().Place({0.5f, 0.5f}, {0, 0}, {450, 50});
        auto& text = label.Add<UiText>("", 27.0f);
        text.color = {1, 1, 1, 1};
        panel.SetActive(false);
        controller.ToastPanels.emplace_back(&panel);
    }
    return controller;
}

}  // namespace hop

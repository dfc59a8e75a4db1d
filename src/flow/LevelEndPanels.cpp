#include "flow/LevelEndPanels.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/GameOverController.hpp"
#include "flow/GameOverListener.hpp"
#include "flow/LevelButtonController.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/LevelCompleteListener.hpp"
#include "flow/Scores.hpp"
#include "player/Restore.hpp"
#include "ui/AdMobController.hpp"
#include "ui/RateController.hpp"

namespace hop {
namespace {

constexpr Color Ink{0.169f, 0.133f, 0.2f, 1.0f};
constexpr Color White{1, 1, 1, 1};
constexpr Vec2 Centre{0.5f, 0.5f};

GameObject& Stretched(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& o = scene.Create(name, &parent);
    auto& r = o.Add<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return o;
}

GameObject& Box(Scene& scene, GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = scene.Create(name, &parent);
    o.Add<UiRect>().Place(Centre, position, size);
    return o;
}

UiImage& Picture(Scene& scene, GameObject& parent, const std::string& name, const char* sprite, Vec2 position,
                 Vec2 size) {
    auto& image = Box(scene, parent, name, position, size).Add<UiImage>(Sprite::Load(sprite));
    image.raycastTarget = false;  // a picture never takes a tap meant for a button
    return image;
}

UiText& Label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text, float size,
              Vec2 position, Vec2 box, Color color = Ink) {
    auto& t = Box(scene, parent, name, position, box).Add<UiText>(text, size);
    t.color = color;
    return t;
}

UiButton& Button(Scene& scene, GameObject& parent, const std::string& binding, const char* sprite, const char* icon,
                 const std::string& caption, Vec2 position, Vec2 size) {
    GameObject& o = Box(scene, parent, binding, position, size);
    o.Add<UiImage>(Sprite::Load(sprite));
    auto& button = o.Add<UiButton>(binding);
    const float side = size.y * 0.62f;
    if (icon) Picture(scene, o, "Icon", icon, {caption.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 16, 2}, {side, side});
    if (!caption.empty()) Label(scene, o, "Caption", caption, 30, {icon ? side * 0.5f : 0.0f, 3}, size, White);
    return button;
}

// A dim cover over the level holding the cream window of a panel: one
// child of the panel, so the panel's own children keep their places.
void Window(Scene& scene, GameObject& panel, Vec2 size) {
    GameObject& backdrop = Stretched(scene, panel, "Backdrop");
    backdrop.Add<UiImage>(Sprite{}, Color{0, 0, 0, 0.55f});
    Picture(scene, backdrop, "Window", "sprites/ui/panel.svg", {0, 0}, size);
}

template <class T>
void OnClick(UiButton& button, T* target, void (T::*handler)()) {
    const Ref<T> self(target);
    button.AddClickListener([self, handler] {
        if (T* t = self.get()) (t->*handler)();
    });
}

GameOverListener& BuildGameOver(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& owner = Stretched(scene, screen, "GameOver");
    owner.Add<AdMobController>();
    auto& listener = owner.Add<GameOverListener>();
    GameObject& panel = Stretched(scene, owner, "GameOverPanel");
    // Children in the order the listener counts them.
    Window(scene, panel, {720, 500});                                                        // 0
    Label(scene, panel, "Title", "Game over", 64, {0, 170}, {600, 80});                      // 1
    UiButton& reload = Button(scene, panel, "reload", "sprites/ui/button.svg", "sprites/ui/icon_reload.svg", "", {-70, -170}, {110, 110});  // 2
    UiButton& home = Button(scene, panel, "home", "sprites/ui/button.svg", "sprites/ui/icon_home.svg", "", {70, -170}, {110, 110});        // 3
    GameObject& wallet = Box(scene, panel, "Wallet", {0, 95}, {300, 60});                      // 4
    Picture(scene, wallet, "Gem", "sprites/ui/gem_icon.svg", {-60, 0}, {48, 48});
    UiText& walletText = Label(scene, wallet, "Gems", "0", 40, {30, 0}, {160, 60});
    UiButton& video = Button(scene, panel, "continue-video", "sprites/ui/button_green.svg", "sprites/ui/icon_play.svg", "Watch a video", {0, 0}, {420, 110});  // 5
    UiButton& free = Button(scene, panel, "continue-free", "sprites/ui/button_green.svg", "sprites/ui/icon_play.svg", "Continue free", {0, 0}, {420, 110});   // 6
    UiButton& gems = Button(scene, panel, "continue-gems", "sprites/ui/button_green.svg", "sprites/ui/gem_icon.svg", "Continue 1400", {0, 0}, {420, 110});    // 7
    Label(scene, panel, "CheckpointNote", "Reload starts at the checkpoint", 26, {0, -240}, {700, 40}, White);  // 8
    for (UiButton* b : {&video, &free, &gems}) OnClick(*b, &listener, &GameOverListener::OnContinueClick);
    OnClick(reload, &listener, &GameOverListener::OnReloadClick);
    OnClick(home, &listener, &GameOverListener::OnHomeClick);
    panel.SetActive(false);
    listener.gameOverPanel = Ref<GameObject>(&panel);
    listener.walletText = Ref<UiText>(&walletText);
    if (auto* gameOver = player.Get<GameOverController>()) gameOver->gameOverPanel = Ref<GameObject>(&panel);
    return listener;
}

LevelCompleteListener& BuildLevelComplete(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& owner = Stretched(scene, screen, "LevelComplete");
    auto& listener = owner.Add<LevelCompleteListener>();
    owner.Add<LevelButtonController>();
    GameObject& panel = Stretched(scene, owner, "LevelCompletePanel");
    Window(scene, panel, {720, 500});
    Label(scene, panel, "Title", "Level complete!", 60, {0, 170}, {640, 80});
    auto* scores = player.Get<Scores>();
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 130.0f;
        UiImage& star = Picture(scene, panel, "Star" + std::to_string(i + 1), "sprites/ui/star_full.svg",
                                {x, i == 1 ? 70.0f : 55.0f}, {110, 110});
        star.color = {0, 0, 0, 1};
        if (scores) scores->starImages[static_cast<size_t>(i)] = Ref<UiImage>(&star);
    }
    UiImage& gem = Picture(scene, panel, "Gem", "sprites/ui/gem_icon.svg", {-50, -45}, {64, 64});
    gem.color = {1, 1, 1, 0};
    UiText& score = Label(scene, panel, "Score", "", 52, {40, -45}, {200, 70});
    UiButton& home = Button(scene, panel, "home", "sprites/ui/button.svg", "sprites/ui/icon_home.svg", "", {-90, -165}, {110, 110});
    UiButton& next = Button(scene, panel, "next", "sprites/ui/button_green.svg", "sprites/ui/icon_next.svg", "", {90, -165}, {110, 110});
    OnClick(next, &listener, &LevelCompleteListener::OnNextLevelClick);
    OnClick(home, &listener, &LevelCompleteListener::OnHomeClick);
    panel.SetActive(false);
    listener.levelCompletePanel = Ref<GameObject>(&panel);
    if (scores) {
        scores->scoreText = Ref<UiText>(&score);
        scores->diamondImage = Ref<UiImage>(&gem);
    }
    if (auto* complete = player.Get<LevelCompleteController>()) complete->levelCompletePanel = Ref<GameObject>(&panel);
    return listener;
}

void BuildRatePrompt(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& panel = Stretched(scene, screen, "RatePanel");
    Window(scene, panel, {720, 420});
    Label(scene, panel, "Title", "Enjoying the game?", 52, {0, 120}, {640, 70});
    Label(scene, panel, "Text", "Rate it for 1500 gems", 34, {0, 40}, {640, 50});
    UiButton& rate = Button(scene, panel, "rate", "sprites/ui/button_green.svg", "sprites/ui/star_full.svg", "Rate", {-40, -100}, {300, 100});
    UiButton& close = Button(scene, panel, "rate-close", "sprites/ui/button_red.svg", "sprites/ui/icon_close.svg", "", {200, -100}, {100, 100});
    auto& controller = panel.Add<RateController>();
    controller.player = Ref<GameObject>(&player);
    controller.prompt = Ref<GameObject>(&panel);
    OnClick(rate, &controller, &RateController::OnRateButtonClick);
    OnClick(close, &controller, &RateController::OnExitPanelClick);
    panel.SetActive(false);
    if (auto* complete = player.Get<LevelCompleteController>()) complete->ratePanel = Ref<GameObject>(&panel);
}

}  // namespace

void LevelEndPanels::Build(Scene& scene, GameObject& screen, GameObject& player) {
    GameOverListener& gameOver = BuildGameOver(scene, screen, player);
    LevelCompleteListener& complete = BuildLevelComplete(scene, screen, player);
    BuildRatePrompt(scene, screen, player);
    // One full-screen fade for every way out of the level, over the panels;
    // the game screen may already have one.
    auto* restore = player.Get<Restore>();
    UiImage* fade = restore ? restore->fadePanelGame.get() : nullptr;
    if (!fade) {
        fade = &Stretched(scene, screen, "FadePanelGame").Add<UiImage>(Sprite{}, Color{0, 0, 0, 0});
        fade->gameObject().SetActive(false);
        if (restore) restore->fadePanelGame = Ref<UiImage>(fade);
    } else if (GameObject* holder = fade->gameObject().parent()) {
        // Moved to the end of its parent, so the panels fade under it.
        GameObject& f = fade->gameObject();
        f.SetParent(nullptr, false);
        f.SetParent(holder, false);
    }
    gameOver.fadePanelGame = Ref<UiImage>(fade);
    complete.fadePanelGame = Ref<UiImage>(fade);
    if (auto* loader = complete.gameObject().Get<LevelButtonController>()) loader->fadePanelGame = Ref<UiImage>(fade);
}

}  // namespace hop

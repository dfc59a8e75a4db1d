/*
 * Builds the three panels that can end a level and wires them to the components that open them.
 * Each builder creates its widgets, connects the buttons, hides the panel and stores references in
 * the listener and in the player's components. Those components must already be on the player, as
 * absent ones are simply skipped. Build runs the builders first and settles the shared fade last,
 * so that it lies over the panels.
 */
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
#include "ui/PanelWidgets.hpp"
#include "ui/RateController.hpp"
#include "ui/TintFaces.hpp"

namespace hop {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

// Connects a button to a method of a component. The component's type is deduced from both the
// target and the handler, so the two must agree.
template <class T>
void OnClick(UiButton& button, T* target, void (T::*handler)()) {
    // The listener holds a Ref instead of the bare pointer: if the component is gone by the time
    // of a click, the click does nothing.
    const Ref<T> self(target);
    button.AddClickListener([self, handler] {
        if (T* t = self.get()) (t->*handler)();
    });
}

GameOverListener& BuildGameOver(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& owner = PanelWidgets::FullScreen(scene, screen, "GameOver");
    // The listener looks for the advertising component on its own object, so the two must share
    // this owner.
    owner.Add<AdMobController>();
    auto& listener = owner.Add<GameOverListener>();
    // The owner stays active while only this child is shown and hidden, so the listener's object
    // does not go off with the panel.
    GameObject& panel = PanelWidgets::Fit(PanelWidgets::FullScreen(scene, owner, "GameOverPanel"));
    // Children in the order the listener counts them.
    PanelWidgets::Window(scene, panel, {720, 500});  // 0
    PanelWidgets::Display(PanelWidgets::Text(scene, panel, "Title", "Game over", 64, Centre, {0, 170}, {600, 80},
                                             PanelWidgets::Ink));  // 1
    UiButton& reload =
        PanelWidgets::PanelButton(scene, panel, "reload", "sprites/ui/button.svg", "sprites/ui/icon_reload.svg", "", 30,
                                  Centre, {-70, -170}, {110, 110});  // 2
    UiButton& home =
        PanelWidgets::PanelButton(scene, panel, "home", "sprites/ui/button.svg", "sprites/ui/icon_home.svg", "", 30,
                                  Centre, {70, -170}, {110, 110});                                 // 3
    // The gem image and the number are children of this group, so they take one place in the
    // panel's count, not two. Putting them directly into the panel would shift every index after
    // 4.
    GameObject& wallet = PanelWidgets::Group(scene, panel, "Wallet", Centre, {0, 95}, {300, 60});  // 4
    PanelWidgets::Image(scene, wallet, "Gem", "sprites/ui/gem_icon.svg", Centre, {-60, 0}, {48, 48});
    UiText& walletText = PanelWidgets::Display(
        PanelWidgets::Text(scene, wallet, "Gems", "0", 40, Centre, {30, 0}, {160, 60}, PanelWidgets::Ink));
    // The three continue buttons share one position. OnGameOver leaves one of them active, which
    // is why they do not cover each other.
    UiButton& video =
        PanelWidgets::PanelButton(scene, panel, "continue-video", "sprites/ui/button_green.svg",
                                  "sprites/ui/icon_play.svg", "Watch a video", 30, Centre, {0, 0}, {420, 110});  // 5
    UiButton& free =
        PanelWidgets::PanelButton(scene, panel, "continue-free", "sprites/ui/button_green.svg",
                                  "sprites/ui/icon_play.svg", "Continue free", 30, Centre, {0, 0}, {420, 110});  // 6
    // The price in this label is plain text; it has to be changed together with
    // GameOverListener::SKIP_PRICE.
    UiButton& gems =
        PanelWidgets::PanelButton(scene, panel, "continue-gems", "sprites/ui/button_green.svg",
                                  "sprites/ui/gem_icon.svg", "Continue 1400", 30, Centre, {0, 0}, {420, 110});  // 7
    // Shown only when a checkpoint is stored. A new child belongs after this one, or the
    // listener's index constants must move with it.
    PanelWidgets::Text(scene, panel, "CheckpointNote", "Reload starts at the checkpoint", 26, Centre, {0, -240},
                       {700, 40}, PanelWidgets::White);  // 8
    // All three share one handler, which goes by the listener's skipState and not by the button
    // pressed.
    for (UiButton* b : {&video, &free, &gems}) OnClick(*b, &listener, &GameOverListener::OnContinueClick);
    OnClick(reload, &listener, &GameOverListener::OnReloadClick);
    OnClick(home, &listener, &GameOverListener::OnHomeClick);
    // Hidden until a loss; OnGameOver fills the panel before it activates it.
    panel.SetActive(false);
    listener.gameOverPanel = Ref<GameObject>(&panel);
    listener.walletText = Ref<UiText>(&walletText);
    // The player's controller gets the same panel, because its Begin hides it for a new run.
    if (auto* gameOver = player.Get<GameOverController>()) gameOver->gameOverPanel = Ref<GameObject>(&panel);
    return listener;
}

LevelCompleteListener& BuildLevelComplete(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& owner = PanelWidgets::FullScreen(scene, screen, "LevelComplete");
    auto& listener = owner.Add<LevelCompleteListener>();
    // The listener uses this component to load the next level and finds it on its own object.
    owner.Add<LevelButtonController>();
    GameObject& panel = PanelWidgets::Fit(PanelWidgets::FullScreen(scene, owner, "LevelCompletePanel"));
    PanelWidgets::Window(scene, panel, {720, 500});
    PanelWidgets::Display(PanelWidgets::Text(scene, panel, "Title", "Level complete!", 60, Centre, {0, 170}, {640, 80},
                                             PanelWidgets::Ink));
    // Null when the player has no Scores. The panel is still built, but nothing fills in its stars
    // or its number.
    auto* scores = player.Get<Scores>();
    for (int i = 0; i < 3; ++i) {
        // Gives x = -130, 0 and 130 for the three stars; the middle one also sits 15 units higher
        // than its neighbours.
        const float x = (static_cast<float>(i) - 1.0f) * 130.0f;
        UiImage& star = PanelWidgets::Image(scene, panel, "Star" + std::to_string(i + 1), "sprites/ui/star_full.svg",
                                            Centre, {x, i == 1 ? 70.0f : 55.0f}, {110, 110});
        // Black marks a star as not yet earned, the state from which the score tints it.
        star.color = {0, 0, 0, 1};
        // The score tints a star white once earned; until then the empty
        // star shows in its place.
        UiImage& empty = PanelWidgets::Image(scene, star.gameObject(), "Empty", "sprites/ui/star_empty.svg", {0, 0},
                                             {0, 0}, {110, 110});
        auto& faces = star.gameObject().Add<TintFaces>();
        // The star's own image serves as the face for the earned state, so only the other face
        // needs an object.
        faces.imageIsOnFace = true;
        faces.offFace = Ref<GameObject>(&empty.gameObject());
        // The index follows the order from left to right, so the star at x = -130 is entry 0.
        if (scores) scores->starImages[static_cast<size_t>(i)] = Ref<UiImage>(&star);
    }
    UiImage& gem = PanelWidgets::Image(scene, panel, "Gem", "sprites/ui/gem_icon.svg", Centre, {-50, -45}, {64, 64});
    // White but fully transparent: the gem takes up its place unseen until its alpha is raised. It
    // is handed to Scores below as diamondImage.
    gem.color = {1, 1, 1, 0};
    UiText& score = PanelWidgets::Display(
        PanelWidgets::Text(scene, panel, "Score", "", 52, Centre, {40, -45}, {200, 70}, PanelWidgets::Ink));
    UiButton& home = PanelWidgets::PanelButton(scene, panel, "home", "sprites/ui/button.svg",
                                               "sprites/ui/icon_home.svg", "", 30, Centre, {-90, -165}, {110, 110});
    UiButton& next = PanelWidgets::PanelButton(scene, panel, "next", "sprites/ui/button_green.svg",
                                               "sprites/ui/icon_next.svg", "", 30, Centre, {90, -165}, {110, 110});
    OnClick(next, &listener, &LevelCompleteListener::OnNextLevelClick);
    OnClick(home, &listener, &LevelCompleteListener::OnHomeClick);
    // Stays hidden through the jingle and a possible rating prompt, until LevelCompleteController
    // shows it.
    panel.SetActive(false);
    listener.levelCompletePanel = Ref<GameObject>(&panel);
    if (scores) {
        scores->scoreText = Ref<UiText>(&score);
        scores->diamondImage = Ref<UiImage>(&gem);
    }
    // Without this reference the controller would still start the scoring, but with no panel to
    // show.
    if (auto* complete = player.Get<LevelCompleteController>()) complete->levelCompletePanel = Ref<GameObject>(&panel);
    return listener;
}

// Builds the prompt that may come between the jingle and the level-complete panel. Its
// RateController sits on the panel itself and gets both the player and the prompt, so its buttons
// can reach the finished run.
void BuildRatePrompt(Scene& scene, GameObject& screen, GameObject& player) {
    GameObject& panel = PanelWidgets::Fit(PanelWidgets::FullScreen(scene, screen, "RatePanel"));
    PanelWidgets::Window(scene, panel, {720, 420});
    PanelWidgets::Display(PanelWidgets::Text(scene, panel, "Title", "Enjoying the game?", 52, Centre, {0, 120},
                                             {640, 70}, PanelWidgets::Ink));
    PanelWidgets::Text(scene, panel, "Text", "Rate it for 1500 gems", 34, Centre, {0, 40}, {640, 50},
                       PanelWidgets::Ink);
    UiButton& rate = PanelWidgets::PanelButton(scene, panel, "rate", "sprites/ui/button_green.svg",
                                               "sprites/ui/star_full.svg", "Rate", 30, Centre, {-40, -100}, {300, 100});
    UiButton& close = PanelWidgets::PanelButton(scene, panel, "rate-close", "sprites/ui/button_red.svg",
                                                "sprites/ui/icon_close.svg", "", 30, Centre, {200, -100}, {100, 100});
    // The buttons below hold a Ref to this component, so it has to be added before they are
    // connected.
    auto& controller = panel.Add<RateController>();
    controller.player = Ref<GameObject>(&player);
    controller.prompt = Ref<GameObject>(&panel);
    OnClick(rate, &controller, &RateController::OnRateButtonClick);
    OnClick(close, &controller, &RateController::OnExitPanelClick);
    panel.SetActive(false);
    // This reference is what makes the prompt possible: LevelCompleteController goes straight to
    // the scoring when it is empty.
    if (auto* complete = player.Get<LevelCompleteController>()) complete->ratePanel = Ref<GameObject>(&panel);
}

}  // namespace

// Call it once the player has its components, since the builders look them up here and not again
// later.
void LevelEndPanels::Build(Scene& scene, GameObject& screen, GameObject& player) {
    GameOverListener& gameOver = BuildGameOver(scene, screen, player);
    LevelCompleteListener& complete = BuildLevelComplete(scene, screen, player);
    BuildRatePrompt(scene, screen, player);
    // One full-screen fade for every way out of the level, over the panels;
    // the game screen may already have one.
    auto* restore = player.Get<Restore>();
    // The player's Restore is the place where an existing fade is found, and where a new one is
    // stored, so all users work on the same image.
    UiImage* fade = restore ? restore->fadePanelGame.get() : nullptr;
    if (!fade) {
        // Created after the panels and so behind them in the child order. It starts transparent
        // and inactive; the leaving routines activate it before they fade.
        fade = &PanelWidgets::FullScreen(scene, screen, "FadePanelGame").Add<UiImage>(Sprite{}, Color{0, 0, 0, 0});
        fade->gameObject().SetActive(false);
        if (restore) restore->fadePanelGame = Ref<UiImage>(fade);
    } else if (GameObject* holder = fade->gameObject().parent()) {
        // Moved to the end of its parent, so the panels fade under it.
        GameObject& f = fade->gameObject();
        // Detaching and attaching again is what moves it to the end; the holder was read first, as
        // the parent is gone after this line.
        f.SetParent(nullptr, false);
        f.SetParent(holder, false);
    }
    // The listeners exist before the fade is settled, so their references are filled in here and
    // not in the builders.
    gameOver.fadePanelGame = Ref<UiImage>(fade);
    complete.fadePanelGame = Ref<UiImage>(fade);
    // The loader gets it as fadePanelGame, the image its own menu fade would turn black before a
    // level starts.
    if (auto* loader = complete.gameObject().Get<LevelButtonController>()) loader->fadePanelGame = Ref<UiImage>(fade);
}

}  // namespace hop

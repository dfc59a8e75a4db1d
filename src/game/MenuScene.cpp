/*
 * Assembles the menu scene from two canvases: a cover used for scene changes, and the menu itself
 * with its theme row, bottom buttons, panels and start panel. Build creates the Popup first; the
 * helpers then make the widgets and store pointers to them in it, while clicks travel back through
 * OnClick to Popup or MenuCtrl. Later children of a canvas are drawn over earlier ones, so the
 * order of the calls is part of the layout and must be kept.
 */
#include "game/MenuScene.hpp"

#include "core/CanvasController.hpp"
#include "core/GameConfiguration.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/LevelButtonController.hpp"
#include "flow/LoadCover.hpp"
#include "flow/MenuCtrl.hpp"
#include "flow/MenuPopups.hpp"
#include "player/Touchable.hpp"
#include "ui/PanelWidgets.hpp"
#include "ui/Popup.hpp"
#include "ui/ShopControllerLevels.hpp"
#include "ui/ToastController.hpp"

namespace hop {
namespace {
using W = PanelWidgets;
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr const char* ThemeNames[Popup::ThemeCount] = {"Forest", "Desert", "Snow", "Candy", "Cave"};
constexpr const char* ThemeSprites[Popup::ThemeCount] = {"sprites/ui/theme_forest.svg", "sprites/ui/theme_desert.svg",
                                                         "sprites/ui/theme_snow.svg", "sprites/ui/theme_candy.svg",
                                                         "sprites/ui/theme_cave.svg"};

// Connects a button to a component of any type C. The listener holds a Ref and looks the target up
// at each click, so a click after the target is gone does nothing instead of reaching a dead
// object.
template <class C, class F>
void OnClick(UiButton& button, C& target, F f) {
    const Ref<C> t(&target);
    button.AddClickListener([t, f] {
        if (C* c = t.get()) f(*c);
    });
}
}  // namespace

bool MenuScene::Build(Scene& scene, std::string& error) {
    GameObject& root = scene.Create("Levels");
    // The menu can be the first scene or follow a level, so it creates a store too; as in
    // LevelTemplate, a later one gives way to the survivor.
    scene.Create("PlayerInfo").Add<PlayerInfo>();
    SoundManager::CreateAudio(scene.Create("Audio"));

    // The canvas that outlives the load: its fade panel, black, covers the
    // change until the level's own canvas replaces it.
    GameObject& cover = scene.Create("LevelCtrl");
    // The high order lifts this canvas, and with it the fade, over the menu canvas.
    cover.Add<Canvas>().sortingOrder = 100;
    cover.Add<CanvasController>();
    cover.Add<LoadCover>();
    UiImage& fadeGame = W::FullScreen(scene, cover, "fadePanelGame").Add<UiImage>(Sprite{}, Color{0, 0, 0, 0});
    fadeGame.gameObject().SetActive(false);

    GameObject& canvas = scene.Create("MenuCanvas");
    canvas.Add<Canvas>();
    root.Add<GameConfiguration>().CanvasScaler = canvas.Get<Canvas>();
    // Created first, so it lies under everything else on the canvas; as it is no raycast target,
    // it takes no taps.
    W::FullScreen(scene, canvas, "Background")
        .Add<UiImage>(Sprite::Load("sprites/backgrounds/menu.svg"))
        .raycastTarget = false;

    // Popup, level loader and shop share this one object. It comes before the widgets because
    // their listeners and the builders below need these components.
    GameObject& popupObject = scene.Create("Popup", &canvas);
    Popup& popup = popupObject.Add<Popup>();
    LevelButtonController& loader = popupObject.Add<LevelButtonController>();
    loader.fadePanelGame = &fadeGame;
    // The fade's object starts inactive, so the loader gets the object to switch on as well as the
    // image.
    loader.toActivate.emplace_back(&fadeGame.gameObject());

    W::Fit(W::Display(W::Text(scene, canvas, "Title", "HOPSCAPE", 92.0f, {0.5f, 1.0f}, {0, -110}, {900, 120}, W::White))
               .gameObject());
    auto& shop = popupObject.Add<ShopControllerLevels>();
    BuildThemes(scene, canvas, popup);

    // Shop, players and settings along the bottom.
    UiButton& shopButton = W::IconButton(scene, canvas, "shop", "sprites/ui/level_button.svg",
                                         "sprites/ui/icon_shop.svg", {0.5f, 0}, {-150, 90}, {110, 110});
    OnClick(shopButton, popup, [](Popup& p) { p.ShowShopPopup(); });
    UiButton& players = W::IconButton(scene, canvas, "players", "sprites/ui/level_button.svg",
                                      "sprites/ui/icon_players.svg", {0.5f, 0}, {0, 90}, {110, 110});
    OnClick(players, popup, [](Popup& p) { p.ShowPlayersPanel(); });
    // The settings pop-up opens beside its gear over a backdrop; the gear
    // stays above that backdrop, so a second press closes it as before.
    MenuPopups::BuildSettings(scene, canvas, popup);
    UiButton& settings = W::IconButton(scene, canvas, "settings", "sprites/ui/level_button.svg",
                                       "sprites/ui/icon_settings.svg", {0.5f, 0}, {150, 90}, {110, 110});
    OnClick(settings, popup, [](Popup& p) { p.OnSettingsClick(); });

    // Everything below opens over the dimming backdrop, which takes the
    // taps meant for the menu behind it.
    UiImage& backdrop =
        W::FullScreen(scene, canvas, "fadeImage").Add<UiImage>(Sprite{}, Color{0.05f, 0.03f, 0.1f, 0.6f});
    popup.fadeImage = &backdrop.gameObject();
    // Left active, the backdrop would dim the menu and take its taps from the start.
    backdrop.gameObject().SetActive(false);
    BuildLevelsPanel(scene, canvas, popup);
    MenuPopups::BuildShop(scene, canvas, popup, shop);
    MenuPopups::BuildPlayers(scene, canvas, popup);

    // The wallet stays bright over the backdrop: the shop spends from it.
    GameObject& wallet = W::Group(scene, canvas, "Wallet", {0, 1}, {28, -24}, {220, 64});
    // Anchor and pivot are both the top left corner, so {28, -24} is the gap to the canvas edges.
    // With a centred pivot the left edge would lie at 28 - 110 = -82, outside the canvas.
    wallet.Get<UiRect>()->pivot = {0, 1};
    W::Image(scene, wallet, "Chip", "sprites/ui/toast.svg", Centre, {0, 0}, {220, 64}, Color{0, 0, 0, 0.35f});
    W::Image(scene, wallet, "Gem", "sprites/ui/gem_icon.svg", {0, 0.5f}, {38, 0}, {48, 48});
    shop.TextGems = &W::Display(W::Text(scene, wallet, "TextGems", "0", 36.0f, {0, 0.5f}, {66, 0}, {146, 56}));

    ToastController::Create(scene, canvas);
    // Comes after the wallet and the toasts, so the start panel covers them too.
    BuildStartPanel(scene, canvas);

    // Last child of the canvas, so the fade covers the start panel and all else on it.
    UiImage& fadeMenu = W::FullScreen(scene, canvas, "fadePanelMenu").Add<UiImage>(Sprite{}, Color{0, 0, 0, 0});
    fadeMenu.gameObject().SetActive(false);
    loader.fadePanelMenu = &fadeMenu;
    (void)error;
    return true;
}

void MenuScene::BuildThemes(Scene& scene, GameObject& canvas, Popup& popup) {
    GameObject& row = W::Fit(W::Group(scene, canvas, "Themes", Centre, {0, 10}, {1000, 200}));
    for (int t = 0; t < Popup::ThemeCount; ++t) {
        // Five pictures centred on the row: x runs -396, -198, 0, 198, 396. At 184 wide they leave
        // gaps of 14, and the outer edges at -488 and 488 stay inside the row's 1000.
        const float x = -396.0f + 198.0f * static_cast<float>(t);
        UiButton& b = W::Button(scene, row, "theme-" + std::to_string(t), ThemeSprites[t], Centre, {x, 10}, {184, 115});
        // t is captured by value, since the click comes long after the loop variable is gone.
        OnClick(b, popup, [t](Popup& p) { p.ShowLevelsPanel(t); });
        W::Text(scene, row, "Name" + std::to_string(t), ThemeNames[t], 30.0f, Centre, {x, -76}, {184, 40}, W::White);
        popup.themeImages[static_cast<size_t>(t)] = Sprite::Load(ThemeSprites[t]);
        // The first theme has no lock, so themeLock is shifted by one: theme 1 is stored at index
        // 0 and theme 4 at index 3.
        if (t == 0) continue;
        // The lock of a theme not reached yet: the picture dimmed, a padlock on it.
        GameObject& lock = W::Group(scene, b.gameObject(), "Lock", Centre, {0, 0}, {184, 115});
        W::Image(scene, lock, "Shade", "sprites/ui/theme_shade.svg", Centre, {0, 0}, {184, 115}, Color{0, 0, 0, 0.55f});
        W::Image(scene, lock, "Padlock", "sprites/ui/lock.svg", Centre, {0, 0}, {64, 64});
        popup.themeLock[static_cast<size_t>(t - 1)] = &lock;
    }
}

void MenuScene::BuildLevelsPanel(Scene& scene, GameObject& canvas, Popup& popup) {
    GameObject& panel = W::Fit(W::Group(scene, canvas, "panelLevels", Centre, {0, 0}, {660, 710}));
    std::string error;
    auto& animator = panel.Add<Animator>(AnimatorController::Load("anim/panel.json", error));
    animator.realTime = true;
    W::Image(scene, panel, "Frame", "sprites/ui/panel.svg", Centre, {0, 0}, {660, 710});
    popup.panelLevels = &panel;
    popup.themeImageLevelsPanel = &W::Image(scene, panel, "Theme", ThemeSprites[0], Centre, {0, 250}, {208, 130});
    // The index is the number of stars, 0 to 3, the same range as a level's result in Scores.
    for (int s = 0; s < 4; ++s)
        popup.starsSprites[static_cast<size_t>(s)] =
            Sprite::Load("sprites/ui/level_button_" + std::to_string(s) + ".svg");
    popup.lockedSprite = Sprite::Load("sprites/ui/level_locked.svg");
    popup.comingSprite = Sprite::Load("sprites/ui/level_soon.svg");
    UiText& note = W::Text(scene, panel, "ComingNote", "More levels are coming soon!", 28.0f, Centre, {0, -306},
                           {560, 40}, W::Ink);
    note.gameObject().SetActive(false);
    popup.comingNote = &note.gameObject();
    // Slots fill rows of five from the top left, with j % 5 as the column and j / 5 as the row.
    // For j = 7, "slot-8", that is column 2 and row 1: x = -228 + 228 = 0 and y = 122 - 114 = 8.
    for (int j = 0; j < Popup::LevelsPerTheme; ++j) {
        const float x = -228.0f + 114.0f * static_cast<float>(j % 5);
        const float y = 122.0f - 114.0f * static_cast<float>(j / 5);
        UiButton& b = W::Button(scene, panel, "slot-" + std::to_string(j + 1), "sprites/ui/level_locked.svg", Centre,
                                {x, y}, {102, 102});
        // Button and label are each appended once per pass, so both lists share the index j;
        // skipping one would pair numbers with the wrong slots.
        popup.levelButtons.emplace_back(&b);
        UiText& label =
            W::Display(W::Text(scene, b.gameObject(), "Number", "", 40.0f, Centre, {0, 10}, {100, 60}, W::White));
        // The slot starts with the locked picture, so its number is off at first.
        label.SetEnabled(false);
        popup.levelTexts.emplace_back(&label);
    }
    UiButton& close = W::IconButton(scene, panel, "levels-close", "sprites/ui/button_red.svg",
                                    "sprites/ui/icon_close.svg", Centre, {300, 306}, {88, 88});
    // Escape also presses this button, as it does "continue" on the pause panel.
    close.cancel = true;
    OnClick(close, popup, [](Popup& p) { p.HideLevelsPanel(); });
    // Hidden once complete; Popup can reach it through panelLevels.
    panel.SetActive(false);
}

void MenuScene::BuildStartPanel(Scene& scene, GameObject& canvas) {
    GameObject& panel = W::FullScreen(scene, canvas, "StartPanel");
    // MenuCtrl sits on the canvas rather than on the panel, so switching the panel off leaves the
    // component active.
    auto& ctrl = canvas.Add<MenuCtrl>();
    ctrl.StartPanel = &panel;
    // The whole screen is the tap area.
    GameObject& tap = W::FullScreen(scene, panel, "start");
    // The partly clear tint dims the menu behind without hiding it.
    tap.Add<Touchable>().color = {0.05f, 0.03f, 0.1f, 0.45f};
    UiButton& button = tap.Add<UiButton>("start");
    button.cancel = true;
    OnClick(button, ctrl, [](MenuCtrl& m) { m.CloseStartPanel(); });
    GameObject& card = W::Fit(W::Group(scene, panel, "Card", Centre, {0, 0}, {640, 400}));
    W::Image(scene, card, "Frame", "sprites/ui/panel.svg", Centre, {0, 0}, {640, 400});
    W::Display(W::Text(scene, card, "Title", "HOPSCAPE", 84.0f, Centre, {0, 90}, {600, 110}, W::Ink));
    W::Image(scene, card, "Hero", "sprites/player/Bramo/idle_0.svg", Centre, {-210, -40}, {96, 144});
    W::Image(scene, card, "Play", "sprites/ui/icon_play.svg", Centre, {0, -50}, {110, 110},
             Color{0.36f, 0.78f, 0.35f, 1});
    W::Text(scene, card, "Hint", "Tap to play", 34.0f, Centre, {0, -150}, {500, 50}, W::Ink);
    // Added after the card, so it can cover the whole panel; it starts clear and inactive.
    UiImage& fade = W::FullScreen(scene, panel, "StartPanelFade").Add<UiImage>(Sprite{}, Color{0, 0, 0, 0});
    fade.gameObject().SetActive(false);
    ctrl.StartPanelFade = &fade;
}

}  // namespace hop

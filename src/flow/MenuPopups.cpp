/*
 * Builds the settings, shop and players panels as object trees and leaves them inactive, handing
 * Popup the pointers to the panels and to the parts that change later. Clicks run from a button
 * through a checked Ref to a Popup or shop method. The shop is laid out from parallel tables
 * indexed by boost type, while the players panel depends on the order in which each entry's
 * children are made.
 */
#include "flow/MenuPopups.hpp"

#include <array>
#include <string>

#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerSkinController.hpp"
#include "ui/PanelWidgets.hpp"
#include "ui/Popup.hpp"
#include "ui/PriceTag.hpp"
#include "ui/ShopControllerLevels.hpp"

namespace hop {
namespace {
using W = PanelWidgets;
constexpr Vec2 Centre{0.5f, 0.5f};

// The listener keeps a Ref and looks the target up at the click, so a press does nothing once the
// Ref is null. f is copied into the listener and outlives the builder, so it must not capture the
// builder's locals by reference.
template <class C, class F>
void OnClick(UiButton& button, C& target, F f) {
    const Ref<C> t(&target);
    button.AddClickListener([t, f] {
        if (C* c = t.get()) f(*c);
    });
}

// The frame takes the panel's own size and is added first, so whatever a caller adds comes after
// it among the children.
GameObject& AnimatedPanel(Scene& scene, GameObject& canvas, const char* name, Vec2 size) {
    GameObject& panel = W::Fit(W::Group(scene, canvas, name, Centre, {0, 0}, size));
    std::string error;
    panel.Add<Animator>(AnimatorController::Load("anim/panel.json", error)).realTime = true;
    W::Image(scene, panel, "Frame", "sprites/ui/panel.svg", Centre, {0, 0}, size);
    return panel;
}

// A switch face: on (green) or off (red, the icon struck through).
UiButton& SwitchFace(Scene& scene, GameObject& parent, const std::string& binding, const char* icon, Vec2 at,
                     bool off) {
    UiButton& b =
        W::IconButton(scene, parent, binding, off ? "sprites/ui/button_red.svg" : "sprites/ui/button_green.svg", icon,
                      Centre, at, {104, 104});
    // A child of the button, so the slash shows and hides together with the off face.
    if (off) W::Image(scene, b.gameObject(), "Slash", "sprites/ui/icon_slash.svg", Centre, {0, 2}, {72, 72});
    return b;
}
}  // namespace

void MenuPopups::BuildSettings(Scene& scene, GameObject& canvas, Popup& popup) {
    // Over a backdrop like the other panels: a tap outside or Escape closes
    // it. The window opens beside the gear (at (150, 90) from the bottom).
    GameObject& settingsPanel = W::FullScreen(scene, canvas, "settingsPanel");
    popup.settingsPanel = &settingsPanel;
    GameObject& backdrop = W::FullScreen(scene, settingsPanel, "settings-close");
    backdrop.Add<UiImage>(Sprite{}, Color{0.05f, 0.03f, 0.1f, 0.45f});
    UiButton& outside = backdrop.Add<UiButton>("settings-close");
    outside.cancel = true;
    OnClick(outside, popup, [](Popup& p) {
        // A press that arrives while settingsOpened is false is dropped instead of reaching the
        // handler.
        if (p.settingsOpened) p.OnSettingsClick();
    });
    GameObject& panel = W::Fit(W::Group(scene, settingsPanel, "Window", {0.5f, 0}, {221, 30}, {300, 300}));
    // With the pivot at its lower left corner the window runs from 221 to 521 across and from 30
    // to 330 up, clear of the gear. A centred pivot would start it at 71 and cover the gear.
    panel.Get<UiRect>()->pivot = {0, 0};
    W::Image(scene, panel, "Frame", "sprites/ui/panel.svg", Centre, {0, 0}, {300, 300});
    // The four buttons form a two by two grid: centres 132 apart across and 104 wide leave a gap
    // of 28 between neighbours.
    OnClick(SwitchFace(scene, panel, "sound", "sprites/ui/icon_sound.svg", {-66, 60}, false), popup,
            [](Popup& p) { p.OnSoundClick(); });
    // The off face has the same place and size as the on face and is made after it. Popup receives
    // only the off face, so switching means showing or hiding this one object while the on face
    // stays as it is.
    UiButton& soundOff = SwitchFace(scene, panel, "sound-off", "sprites/ui/icon_sound.svg", {-66, 60}, true);
    OnClick(soundOff, popup, [](Popup& p) { p.OnSoundDisableClick(); });
    popup.settingsDisableSound = &soundOff.gameObject();
    OnClick(SwitchFace(scene, panel, "music", "sprites/ui/icon_music.svg", {66, 60}, false), popup,
            [](Popup& p) { p.OnMusicClick(); });
    UiButton& musicOff = SwitchFace(scene, panel, "music-off", "sprites/ui/icon_music.svg", {66, 60}, true);
    OnClick(musicOff, popup, [](Popup& p) { p.OnMusicDisableClick(); });
    popup.settingsDisableMusic = &musicOff.gameObject();
    UiButton& info = W::IconButton(scene, panel, "info", "sprites/ui/button.svg", "sprites/ui/icon_info.svg", Centre,
                                   {-66, -68}, {104, 104});
    OnClick(info, popup, [](Popup& p) { p.OnInfoClick(); });
    UiButton& privacy = W::IconButton(scene, panel, "privacy", "sprites/ui/button.svg", "sprites/ui/icon_privacy.svg",
                                      Centre, {66, -68}, {104, 104});
    OnClick(privacy, popup, [](Popup& p) { p.OnPrivacyPolicyClick(); });
    // Both switches read as on until the off faces are activated through the Popup pointers.
    soundOff.gameObject().SetActive(false);
    musicOff.gameObject().SetActive(false);
    settingsPanel.SetActive(false);
}

void MenuPopups::BuildShop(Scene& scene, GameObject& canvas, Popup& popup, ShopControllerLevels& shop) {
    GameObject& panel = AnimatedPanel(scene, canvas, "panelShop", {1040, 584});
    popup.panelShop = &panel;
    W::Display(W::Text(scene, panel, "Title", "SHOP", 56.0f, Centre, {0, 236}, {400, 70}, W::Ink));

    // The tables from here to the price tables are parallel: index t must mean the same boost in
    // each of them and in BoostTexts. Reordering one alone would show one boost and sell another.
    const char* icons[BoostTypeCount] = {"sprites/ui/icon_life.svg", "sprites/ui/icon_pineapple.svg",
                                         "sprites/ui/icon_shield.svg", "sprites/ui/icon_checkpoint.svg"};
    const char* keys[BoostTypeCount] = {"life", "ananas", "shield", "checkpoint"};
    // Pointers to Popup's own arrays, so the loop below fills its members directly and not copies.
    std::array<Ref<UiText>, 3>* costs[BoostTypeCount] = {&popup.gemsLife, &popup.gemsAnanas, &popup.gemsShield,
                                                         &popup.gemsCheckPoint};
    void (ShopController::*buy[BoostTypeCount])(int) = {&ShopController::ShopLife, &ShopController::ShopAnanas,
                                                        &ShopController::ShopShield, &ShopController::ShopCheckPoint};
    const ShopController::Table* tables[BoostTypeCount] = {&ShopController::lifeCost, &ShopController::ananasCost,
                                                           &ShopController::shieldCost,
                                                           &ShopController::checkPointCost};
    for (int t = 0; t < BoostTypeCount; ++t) {
        // Rows stand at 128, 12, -104 and -220. At 108 high they leave 8 between them, and the
        // last ends at -274, inside the panel's lower edge at -292.
        const float y = 128.0f - 116.0f * static_cast<float>(t);
        GameObject& row = W::Group(scene, panel, std::string("Row-") + keys[t], Centre, {0, y}, {980, 108});
        W::Image(scene, row, "Backdrop", "sprites/ui/boost_button.svg", Centre, {-430, 0}, {96, 96});
        W::Image(scene, row, "Icon", icons[t], Centre, {-430, 0}, {64, 64});
        W::Text(scene, row, "x", "x", 30.0f, Centre, {-362, -4}, {30, 40}, W::Ink);
        shop.BoostTexts[static_cast<size_t>(t)] =
            &W::Display(W::Text(scene, row, "Count", "0", 38.0f, Centre, {-320, 0}, {70, 50}, W::Ink));
        for (int p = 0; p < 3; ++p) {
            // Packages stand at -150, 90 and 330. Buttons 220 wide leave 20 between them, and the
            // last ends at 440, within the row's half width of 490.
            const float x = -150.0f + 240.0f * static_cast<float>(p);
            // The binding joins boost and package index, for example "buy-shield-2" for the third
            // shield package.
            UiButton& b = W::Button(scene, row, std::string("buy-") + keys[t] + "-" + std::to_string(p),
                                    "sprites/ui/button_green.svg", Centre, {x, 0}, {220, 88});
            W::Image(scene, b.gameObject(), "Gem", "sprites/ui/gem_icon.svg", Centre, {-44, 4}, {34, 34});
            UiText& cost = W::Text(scene, b.gameObject(), "Cost", "0", 30.0f, Centre, {26, 4}, {110, 50}, W::White);
            (*costs[t])[static_cast<size_t>(p)] = &cost;
            auto& tag = b.gameObject().Add<PriceTag>();
            tag.label = Ref<UiText>(&cost);
            const ShopController::Table* table = tables[t];
            // The price is read from the table whenever the tag asks, not fixed at build time. The
            // table is a static member, so its pointer outlives this function, and p is captured
            // by value because the loop variable does not.
            tag.price = [table, p] { return (*table)[static_cast<size_t>(p)]; };
            // What the package gives, on a badge at the button's corner.
            W::Badge(scene, b.gameObject(), "+" + std::to_string(ShopController::boosts[static_cast<size_t>(p)]),
                     {0, 1}, {-14, 16});
            // Copied out of the local array, which no longer exists when the click comes.
            const auto method = buy[t];
            OnClick(b, shop, [method, p](ShopControllerLevels& s) { (s.*method)(p); });
        }
    }
    // Centred near the top right corner, the button reaches 530 across and 300 up, so it overhangs
    // the 1040 by 584 panel by 10 and 8.
    UiButton& close = W::IconButton(scene, panel, "shop-close", "sprites/ui/button_red.svg",
                                    "sprites/ui/icon_close.svg", Centre, {486, 256}, {88, 88});
    close.cancel = true;
    OnClick(close, popup, [](Popup& p) { p.HideShopPopup(); });
    panel.SetActive(false);
}

void MenuPopups::BuildPlayers(Scene& scene, GameObject& canvas, Popup& popup) {
    GameObject& panel = AnimatedPanel(scene, canvas, "panelPlayers", {1040, 560});
    popup.panelPlayers = &panel;
    W::Display(W::Text(scene, panel, "Title", "PLAYERS", 52.0f, Centre, {0, 222}, {500, 66}, W::Ink));
    GameObject& items = W::Group(scene, panel, "Items", Centre, {0, -30}, {980, 400});
    // On an object that is always active: the panel entries are refreshed on
    // its set-up, before the panel is first shown.
    auto& skins = popup.gameObject().Add<PlayerSkinController>();
    skins.PlayerShopItemsParent = &items;
    for (int i = 0; i < PlayerSkinController::NUM_OF_PLAYER_CONSUMABLES; ++i) {
        const std::string skin = PlayerSkinController::SkinNames[static_cast<size_t>(i)];
        // Cards 130 wide at steps of 140 leave 10 between them. Index 6 is centred at 420 and ends
        // at 485, inside the group's edge at 490; an eighth card would fall outside.
        const float x = -420.0f + 140.0f * static_cast<float>(i);
        GameObject& entry = W::Group(scene, items, "Entry" + std::to_string(i), Centre, {x, 0}, {130, 390});
        // Children by index: 0 backdrop, 1 name, 2 highlight, 3 portrait, 4 lock, 5 stars button, 6 star icon,
        // 7 select button; the code finds them by position.
        W::Image(scene, entry, "Backdrop", "sprites/ui/skin_card.svg", Centre, {0, 0}, {130, 390});
        // A group around the text, so the label is child 0 of Name and not a direct child of the
        // entry.
        GameObject& name = W::Group(scene, entry, "Name", Centre, {0, 158}, {126, 40});
        W::Text(scene, name, "Text", skin, 19.0f, Centre, {0, 0}, {126, 40}, W::Ink);
        // Larger than the card by 4 on each side, so it shows as a rim around it.
        W::Image(scene, entry, "Highlight", "sprites/ui/skin_highlight.svg", Centre, {0, 0}, {138, 398});
        // The skin name is also a folder name: each entry of SkinNames needs its own idle_0.svg
        // under sprites/player.
        W::Image(scene, entry, "Portrait", "sprites/player/" + skin + "/idle_0.svg", Centre, {0, 30}, {104, 156});
        // Shade and padlock share one group, so they take a single child index and can be switched
        // together.
        GameObject& lock = W::Group(scene, entry, "Lock", Centre, {0, 30}, {104, 156});
        W::Image(scene, lock, "Shade", "sprites/ui/skin_shade.svg", Centre, {0, 0}, {104, 156}, Color{0, 0, 0, 0.5f});
        W::Image(scene, lock, "Padlock", "sprites/ui/lock.svg", Centre, {0, 0}, {56, 56});
        // Same place and size as the select button made below, so the two overlap whenever both
        // are active.
        GameObject& stars = W::Button(scene, entry, "skin-stars-" + std::to_string(i), "sprites/ui/button.svg", Centre,
                                      {0, -142}, {122, 62})
                                .gameObject();
        W::Text(scene, stars, "Text", "000 / 000", 15.0f, Centre, {12, 3}, {94, 40}, W::White);
        W::Image(scene, stars, "Image", "sprites/ui/star_full.svg", Centre, {-44, 3}, {28, 28});
        // Empty and of zero size, but it holds index 6. Without it the select button would move
        // from 7 to 6 and lookups by position would miss it.
        W::Group(scene, entry, "StarIcon", Centre, {0, -100}, {0, 0});
        GameObject& select = W::Button(scene, entry, "skin-select-" + std::to_string(i), "sprites/ui/button_green.svg",
                                       Centre, {0, -142}, {122, 62})
                                 .gameObject();
        W::Text(scene, select, "Text", "SELECT", 15.0f, Centre, {12, 3}, {94, 40}, W::White);
        W::Image(scene, select, "Image", "sprites/ui/icon_check.svg", Centre, {-44, 3}, {30, 30});
    }
    // Reaches 518 across and 278 up, just inside the panel's corner at 520 and 280.
    UiButton& close = W::IconButton(scene, panel, "players-close", "sprites/ui/button_red.svg",
                                    "sprites/ui/icon_close.svg", Centre, {480, 240}, {76, 76});
    close.cancel = true;
    OnClick(close, popup, [](Popup& p) { p.HidePlayersPanel(); });
    panel.SetActive(false);
}

}  // namespace hop

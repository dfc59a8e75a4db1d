/*
 * Builds the heart, shield-bar and boost-button elements on a HUD canvas and then links them to
 * the player's components. Build creates everything and returns a Hud of references; Wire takes
 * that Hud and copies the references into playerLife, ShieldController and the Boost components
 * found on the player. Build therefore has to come first, and array position is the link between
 * the two: slot t in buttons and texts belongs to the boost whose BoostType converts to t.
 */
#include "ui/BoostButtons.hpp"

#include <vector>

#include "boosts/Boost.hpp"
#include "boosts/ShieldController.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "player/playerLife.hpp"
#include "ui/PanelWidgets.hpp"

namespace hop {
namespace {
// Reference-canvas units (1280 x 720).
constexpr float HeartSize = 52.0f;
constexpr float HeartGap = 58.0f;
constexpr Vec2 HeartsAt{30.0f, -24.0f};  // from the top left
constexpr float ButtonSize = 96.0f;
// Measured from one button's position to the next, so 96 wide buttons leave 12 units between them.
// The row runs leftwards: x is -30, -138, -246 and -354 for types 0 to 3.
constexpr float ButtonGap = 108.0f;
constexpr Vec2 ButtonsAt{-30.0f, -110.0f};  // from the top right, below the timer and pause
constexpr Vec2 ShieldBarAt{30.0f, -150.0f};
constexpr Vec2 ShieldBarSize{220.0f, 28.0f};

// Indexed by the same type number as Bindings, so both lists must keep the order of BoostType.
constexpr const char* Icons[BoostTypeCount] = {"sprites/ui/icon_life.svg", "sprites/ui/icon_pineapple.svg",
                                               "sprites/ui/icon_shield.svg", "sprites/ui/icon_checkpoint.svg"};

}  // namespace

BoostButtons::Hud BoostButtons::Build(Scene& scene, GameObject& canvas) {
    Hud hud;
    static constexpr const char* HeartNames[3] = {"life1", "life2", "life3"};
    for (size_t k = 0; k < hud.hearts.size(); ++k) {
        UiImage& heart =
            PanelWidgets::Image(scene, canvas, HeartNames[k], "sprites/ui/heart.svg", {0, 1},
                                {HeartsAt.x + HeartGap * static_cast<float>(k), HeartsAt.y}, {HeartSize, HeartSize});
        hud.hearts[k] = &heart;
    }

    // The fill is the bar: hiding it hides its frame, drawn over it.
    UiImage& bar =
        PanelWidgets::Image(scene, canvas, "shieldBar", "sprites/ui/bar_fill.svg", {0, 1}, ShieldBarAt, ShieldBarSize);
    bar.gameObject().SetActive(false);
    PanelWidgets::Image(scene, bar.gameObject(), "frame", "sprites/ui/bar_frame.svg", {0, 0}, {0, 0}, ShieldBarSize);
    hud.shieldBar = &bar;

    for (int t = 0; t < BoostTypeCount; ++t) {
        UiButton& button = PanelWidgets::Button(scene, canvas, Bindings[t], "sprites/ui/boost_button.svg", {1, 1},
                                                {ButtonsAt.x - ButtonGap * static_cast<float>(t), ButtonsAt.y},
                                                {ButtonSize, ButtonSize});
        GameObject& o = button.gameObject();
        hud.buttons[static_cast<size_t>(t)] = &button;
        // Child order is what the boosts rely on: 0 icon, 1 label, 2 empty indicator.
        PanelWidgets::Image(scene, o, "icon", Icons[t], {0.5f, 0.5f}, {0, 0}, {ButtonSize * 0.6f, ButtonSize * 0.6f});
        UiText& text = PanelWidgets::Text(scene, o, "count", "", 30.0f, {1, 0}, {-4, 4}, {40, 34});
        text.align = UiText::Align::Right;
        hud.texts[static_cast<size_t>(t)] = &text;
        UiImage& empty = PanelWidgets::Image(scene, o, "empty", "sprites/ui/boost_empty.svg", {1, 1}, {6, 6}, {40, 40});
        empty.gameObject().SetActive(false);
    }
    return hud;
}

void BoostButtons::Wire(GameObject& player, const Hud& hud) {
    if (auto* life = player.Get<playerLife>()) {
        life->life1 = hud.hearts[0];
        life->life2 = hud.hearts[1];
        life->life3 = hud.hearts[2];
    }
    if (auto* shield = player.Get<ShieldController>()) shield->shieldDuration = hud.shieldBar;
    std::vector<Boost*> boosts;
    player.GetAll(boosts);
    for (Boost* b : boosts) {
        const auto t = static_cast<size_t>(b->BoostType());
        // A type outside the arrays is skipped, and the cast to size_t turns a negative one into a
        // huge number that fails the same test.
        if (t >= hud.buttons.size()) continue;
        b->Buttons[0] = hud.buttons[t];
        // assign leaves exactly one label, so wiring the same player again replaces it instead of
        // adding a second.
        b->Texts.assign(1, hud.texts[t]);
    }
}

}  // namespace hop

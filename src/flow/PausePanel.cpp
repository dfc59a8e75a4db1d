#include "flow/PausePanel.hpp"

#include <string>
#include <vector>

#include "boosts/Boost.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Pause.hpp"
#include "ui/PanelWidgets.hpp"
#include "ui/TintFaces.hpp"

namespace hop {
namespace {
using W = PanelWidgets;
constexpr Vec2 Centre{0.5f, 0.5f};

template <class F>
void OnClick(UiButton& button, Pause& pause, F f) {
    const Ref<Pause> p(&pause);
    button.AddClickListener([p, f] {
        if (Pause* target = p.get()) f(*target);
    });
}
// A sound or music switch with the menu's faces: green with its icon when
// on, red with the icon struck through when off. The pause tints the
// button's own image green or red; that tint picks the face.
UiButton& Switch(Scene& scene, GameObject& card, const std::string& binding, const char* icon, Vec2 at) {
    constexpr Vec2 size{104, 104};
    UiButton& b = W::Button(scene, card, binding, "sprites/ui/switch.svg", Centre, at, size);
    GameObject& o = b.gameObject();
    auto face = [&](const char* name, const char* sprite, bool struck) {
        UiImage& f = W::Image(scene, o, name, sprite, Centre, {0, 0}, size);
        const float side = size.y * 0.7f;
        W::Image(scene, f.gameObject(), "Icon", icon, Centre, {0, 2}, {side, side});
        if (struck) W::Image(scene, f.gameObject(), "Slash", "sprites/ui/icon_slash.svg", Centre, {0, 2}, {side, side});
        return Ref<GameObject>(&f.gameObject());
    };
    auto& faces = o.Add<TintFaces>();
    faces.onColour = Pause::COLOR_ENABLED;
    faces.onFace = face("On", "sprites/ui/button_green.svg", false);
    faces.offFace = face("Off", "sprites/ui/button_red.svg", true);
    return b;
}
}  // namespace

void PausePanel::Build(Scene& scene, GameObject& screen, GameObject& player, UiButton* pauseButton,
                       UiImage* fadePanel) {
    auto& pause = player.Add<Pause>();
    if (pauseButton) OnClick(*pauseButton, pause, [](Pause& p) { p.GamePause(); });

    GameObject& panel = W::FullScreen(scene, screen, "pausePanel");
    pause.pausePanel = &panel;
    // The backdrop takes every tap meant for the controls behind it.
    W::FullScreen(scene, panel, "Backdrop").Add<UiImage>(Sprite{}, Color{0.05f, 0.03f, 0.1f, 0.55f});
    GameObject& card = W::Fit(W::Group(scene, panel, "Card", Centre, {0, 0}, {560, 500}));
    W::Image(scene, card, "Frame", "sprites/ui/panel.svg", Centre, {0, 0}, {560, 500});
    W::Display(W::Text(scene, card, "Title", "PAUSED", 54.0f, Centre, {0, 192}, {400, 70}, W::Ink));

    UiButton& reload = W::IconButton(scene, card, "reload", "sprites/ui/level_button.svg", "sprites/ui/icon_reload.svg",
                                     Centre, {-160, 80}, {110, 110});
    OnClick(reload, pause, [](Pause& p) { p.Reload(); });
    UiButton& resume = W::IconButton(scene, card, "continue", "sprites/ui/button_green.svg", "sprites/ui/icon_play.svg",
                                     Centre, {0, 80}, {140, 124});
    resume.cancel = true;
    OnClick(resume, pause, [](Pause& p) { p.GamePause(); });
    UiButton& home = W::IconButton(scene, card, "home", "sprites/ui/level_button.svg", "sprites/ui/icon_home.svg",
                                   Centre, {160, 80}, {110, 110});
    OnClick(home, pause, [](Pause& p) { p.Home(); });

    UiButton& sound = Switch(scene, card, "pause-sound", "sprites/ui/icon_sound.svg", {-70, -48});
    OnClick(sound, pause, [](Pause& p) { p.SoundClick(); });
    pause.soundButtonPause = &sound.gameObject();
    UiButton& music = Switch(scene, card, "pause-music", "sprites/ui/icon_music.svg", {70, -48});
    OnClick(music, pause, [](Pause& p) { p.MusicClick(); });
    pause.musicButtonPause = &music.gameObject();

    // Boosts from the pause panel: the same stock, with their own buttons
    // (icon, count label, empty-stock badge in that child order).
    std::vector<Boost*> boosts;
    player.GetAll<Boost>(boosts);
    const char* icons[BoostTypeCount] = {"sprites/ui/icon_life.svg", "sprites/ui/icon_pineapple.svg",
                                         "sprites/ui/icon_shield.svg", "sprites/ui/icon_checkpoint.svg"};
    const char* names[BoostTypeCount] = {"pause-boost-life", "pause-boost-ananas", "pause-boost-shield",
                                         "pause-boost-checkpoint"};
    for (Boost* boost : boosts) {
        const int t = static_cast<int>(boost->BoostType());
        UiButton& b = W::Button(scene, card, names[t], "sprites/ui/boost_button.svg", Centre,
                                {-171.0f + 114.0f * static_cast<float>(t), -170}, {90, 90});
        W::Image(scene, b.gameObject(), "Icon", icons[t], Centre, {0, 0}, {60, 60});
        // The stock on a badge at the lower right, off the icon.
        UiText& count = W::Badge(scene, b.gameObject(), "", {1, 0}, {10, -8});
        W::Image(scene, b.gameObject(), "Empty", "sprites/ui/boost_empty.svg", {1, 1}, {-12, -12}, {30, 30})
            .gameObject()
            .SetActive(false);
        boost->Buttons[1] = &b;
        boost->Texts.emplace_back(&count);
    }
    pause.fadePanelGame = fadePanel;
    // The fade of a reload or home must cover the panel too.
    if (fadePanel) {
        GameObject& fade = fadePanel->gameObject();
        fade.SetParent(nullptr, false);
        fade.SetParent(&screen, false);
    }
    panel.SetActive(false);
}

}  // namespace hop

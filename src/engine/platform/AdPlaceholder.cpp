/*
 * Create builds the cover's object tree, holds game time and wires the close button; OnFrame then
 * counts up until the set seconds have passed. Both that and Close lead to End, which lets game
 * time go, destroys the tree and hands the result to the ending callback. The holding_ flag pairs
 * the hold with a single release, whichever exit comes first.
 */
#include "engine/platform/AdPlaceholder.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

namespace {
// Anchors at the parent's opposite corners with no extra size make the rectangle fill its parent.
GameObject& Stretched(Scene& scene, const char* name, GameObject* parent) {
    GameObject& o = scene.Create(name, parent);
    auto& r = o.Add<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return o;
}
}  // namespace

AdPlaceholder& AdPlaceholder::Create(Scene& scene, double seconds, Ending ending) {
    GameObject& root = Stretched(scene, "AdPlaceholder", nullptr);
    root.Add<Canvas>().sortingOrder = SortingOrder;
    // The cover takes every tap, so nothing under it can be pressed.
    Stretched(scene, "Cover", &root).Add<UiImage>(Sprite{}, Color{0.06f, 0.05f, 0.09f, 0.94f});
    GameObject& title = scene.Create("Title", &root);
    title.Add<UiRect>().Place({0.5f, 0.5f}, {0, 60}, {900, 90});
    auto& titleText = title.Add<UiText>("Advertisement", 64.0f);
    titleText.color = {1, 1, 1, 1};
    GameObject& count = scene.Create("Countdown", &root);
    count.Add<UiRect>().Place({0.5f, 0.5f}, {0, -40}, {600, 80});
    auto& countText = count.Add<UiText>("", 48.0f);
    countText.color = {1, 0.85f, 0.35f, 1};
    GameObject& close = scene.Create("Close", &root);
    close.Add<UiRect>().Place({1, 1}, {-30, -30}, {90, 90});
    close.Add<UiImage>(Sprite::Load("sprites/ui/icon_close.svg"));
    auto& button = close.Add<UiButton>(CloseBinding);

    auto& p = root.Add<AdPlaceholder>();
    p.seconds = seconds;
    p.countdown = Ref<UiText>(&countText);
    p.ending = std::move(ending);
    p.ShowCountdown();
    Time::HoldGameTime();
    p.holding_ = true;
    // The listener keeps a Ref and checks it, so a click does nothing once the component is gone.
    const Ref<AdPlaceholder> self(&p);
    button.AddClickListener([self] {
        if (AdPlaceholder* a = self.get()) a->Close();
    });
    if (Engine::Exists()) Engine::Get().DontDestroyOnLoad(root);
    return p;
}

void AdPlaceholder::OnFrame() {
    // Needs unscaled time: the cover itself holds game time, which would stop its own countdown.
    elapsed += Time::UnscaledDeltaTime();
    if (elapsed >= seconds)
        End(AdShowCompletion::Completed);
    else
        ShowCountdown();
}

AdPlaceholder::~AdPlaceholder() { ReleaseTime(); }

void AdPlaceholder::OnDestroyed() { ReleaseTime(); }

// Reached from End, OnDestroyed and the destructor; the flag lets only the first of them release
// the hold.
void AdPlaceholder::ReleaseTime() {
    if (!holding_) return;
    holding_ = false;
    Time::ReleaseGameTime();
}

void AdPlaceholder::Close() { End(elapsed >= seconds ? AdShowCompletion::Completed : AdShowCompletion::Skipped); }

void AdPlaceholder::ShowCountdown() {
    // Rounded up: with 5 seconds set and 0.2 gone it shows 5, and 1 during the last second. The
    // text is rewritten only when this number changes.
    const int left = static_cast<int>(std::ceil(seconds - elapsed));
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (UiText* t = countdown.get()) {
        char text[32];
        const int n = std::snprintf(text, sizeof text, "%d", left > 0 ? left : 0);
        t->SetText(text, static_cast<size_t>(n > 0 ? n : 0));
    }
}

void AdPlaceholder::End(AdShowCompletion state) {
    // Once: the cover goes away and the service reports how it ended.
    Ending e = std::move(ending);
    // Emptied before anything else runs, so a second End reports nothing. The local callback is
    // called last and needs no member after Destroy.
    ending = nullptr;
    ReleaseTime();
    if (Engine::Exists()) Engine::Get().Destroy(gameObject());
    if (e) e(state);
}

}  // namespace hop

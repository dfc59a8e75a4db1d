#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/platform/AdService.hpp"

namespace hop {

class Scene;
class UiText;

// What the local advertising service shows in place of an advertisement: a
// dark full-screen cover with a countdown and a close button. It runs on
// real time (the game may be paused under it), ends as completed when the
// countdown runs out and as skipped when closed before that. While it covers
// the screen the game's own time stands still, as a phone stops an app that
// an advertisement has covered.
class AdPlaceholder : public Component {
public:
    static constexpr const char* CloseBinding = "ad-close";
    static constexpr int SortingOrder = 1000;  // above every game canvas

    using Ending = std::function<void(AdShowCompletion)>;

    // A new cover that outlives scene loads, shown at once.
    static AdPlaceholder& Create(Scene& scene, double seconds, Ending ending);

    ~AdPlaceholder() override;
    void OnFrame() override;
    void OnDestroyed() override;
    // The close button.
    void Close();

    double seconds = 5.0;  // real seconds to the end
    double elapsed = 0.0;
    Ref<UiText> countdown;
    Ending ending;

private:
    void End(AdShowCompletion state);
    void ShowCountdown();
    void ReleaseTime();
    int shownSeconds_ = -1;
    bool holding_ = false;
};

}  // namespace hop

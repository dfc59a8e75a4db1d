#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "ui/ToastConfig.hpp"
#include "ui/ToastType.hpp"

namespace hop {

class Scene;
class UiImage;
class UiText;

// Short messages on a dark strip that stay a moment and fade out by
// themselves, on real time so they also fade while the game is paused.
class ToastController : public Component {
public:
    static Ref<ToastController> instance;  // set on set-up

    static constexpr float IDLE_TIME = 0.7f;        // seconds fully visible
    static constexpr float FADE_TEXT_TIME = 0.45f;  // seconds
    static constexpr float FADE_BG_TIME = 0.6f;     // seconds
    static constexpr float BG_ALPHA_START = 0.56f;
    static constexpr float TICK_TIME = 0.02f;  // seconds between fade steps
    static constexpr float offsetText = TICK_TIME / FADE_TEXT_TIME;
    static constexpr float offsetBG = TICK_TIME * BG_ALPHA_START / FADE_BG_TIME;
    // Shared by every toast: a toast allocates only its sequence.
    static const WaitRealSeconds toastWaitIdle;
    static const WaitRealSeconds toastWaitTick;

    void OnSetup() override;
    void ActivateToast(std::string_view text, ToastType toastType);

    // The two toast panels of a screen (panel 0 for the shop and players
    // toasts, panel 1 for the checkpoint's) and this controller, on `canvas`.
    static ToastController& Create(Scene& scene, GameObject& canvas);

    std::vector<Ref<GameObject>> ToastPanels;  // set in the scene
    Ref<GameObject> panelToast;
    Ref<UiText> textToast;
    Ref<UiImage> background;
    std::map<ToastType, ToastConfig> ToastConfigurations;

private:
    Routine ToastAnimation();
    SequenceHandle running_;
};

}  // namespace hop

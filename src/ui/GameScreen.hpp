#pragma once
#include <array>

#include "engine/Ref.hpp"
#include "ui/BoostButtons.hpp"

namespace hop {

class FirstLevelTutorial;
class GameObject;
class Scene;
class StartingLevel;
class UiButton;
class UiImage;
class UiText;

// The in-level screen: controls, counters, bars, the level banner, the
// tutorial overlay and the fade panel, laid out on the 1280 x 720 reference
// canvas so that phones from 4:3 to 21:9 in landscape show them apart.
// Groups follow the screen's corners: topLeft (hearts, gems, pineapples,
// shield bar), topRight (timer, pause, boosts), bottomLeft (left, right),
// bottomRight (jump, shoot), progressBar (top centre), healthBar (under it)
// and text (the banner); the UI toggle stays outside them.
class GameScreen {
public:
    struct Elements {
        GameObject* root = nullptr;  // the canvas object
        // The groups the UI toggle and the show/hide animation move.
        Ref<GameObject> topLeft, topRight, bottomLeft, bottomRight, progressBar, healthBar, text;

        UiButton* left = nullptr;
        UiButton* right = nullptr;
        UiButton* jump = nullptr;
        UiButton* shoot = nullptr;
        // Shown only while the player stands at a special area's way down.
        UiButton* down = nullptr;
        UiButton* pause = nullptr;
        UiButton* toggle = nullptr;
        UiButton* tutorialButton = nullptr;  // the tutorial overlay itself
        BoostButtons::Hud boosts;            // hearts, boost buttons and their labels, shield bar

        UiText* timeText = nullptr;
        UiText* progressText = nullptr;
        UiImage* progressImage = nullptr;
        UiText* gemCounter = nullptr;
        UiText* ananasLeft = nullptr;

        StartingLevel* banner = nullptr;
        FirstLevelTutorial* tutorial = nullptr;
        UiImage* fadePanel = nullptr;
    };

    static constexpr const char* PauseBinding = "pause";
    static constexpr const char* ToggleBinding = "toggle-ui";
    static constexpr const char* TutorialBinding = "tutorial";
    static constexpr const char* DownBinding = "down";
    static constexpr const char* AnimatorAsset = "anim/gamescreen.json";
    static constexpr const char* BannerAnimatorAsset = "anim/banner.json";
    static constexpr const char* TutorialAnimatorAsset = "anim/tutorial.json";

    static Elements Build(Scene& scene);
    // Hands the timer, progress, banner and fade panel to the player's
    // start, timer and progress components.
    static void Wire(GameObject& player, const Elements& ui);

    GameScreen() = delete;
};

}  // namespace hop

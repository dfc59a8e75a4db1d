#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;

// The level-complete panel's two buttons: on to the next level or home.
// Both wait for the count-up and refuse while a scene change is under way.
// A `LevelButtonController` on the same object loads the next level.
class LevelCompleteListener : public Component {
public:
    static constexpr int LastLevel = 100;  // the last level the next button reaches
    static constexpr const char* MenuSceneName = "Levels";

    void OnNextLevelClick();
    void OnHomeClick();
    // The level the next button leads to, or 0 when it leads home: past the
    // last level, past the stored last level, or a level the game does not ship.
    static int NextLevelOf(int level);

    Ref<UiImage> fadePanelGame;          // set in the scene
    Ref<GameObject> levelCompletePanel;  // set in the scene

private:
    void RestoreScene();
    void RestorePlayer();
    Routine LevelCompleteNextLevel(int next);
    Routine LevelCompleteHome();
    Routine FadeOut();
    SequenceHandle leaving_;
};

}  // namespace hop

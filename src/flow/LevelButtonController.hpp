#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;

// The change from the menu to a level: refused while another scene change
// runs, for a level not reached yet, or for one the game has no map of.
class LevelButtonController : public Component {
public:
    void LevelButtonClick(int level);
    // Loads the level's scene at the end of the frame; the guard stays set
    // until the new level's reset clears it.
    void LoadScene(int level);

    // Unlocked by progress and shipped with the game.
    static bool IsLevelUnlocked(int level);
    static bool IsLevelAvailable(int level);

    std::vector<Ref<GameObject>> toActivate;  // set in the scene
    Ref<UiImage> fadePanelMenu;               // set in the scene
    Ref<UiImage> fadePanelGame;               // set in the scene

private:
    Routine FadeAndLoadScene(int level);
};

}  // namespace hop

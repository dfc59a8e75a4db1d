#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

// The rating prompt's two buttons. Rating opens the store page, is
// remembered for good and pays this completion's bonus; closing only lets
// the level-complete panel through.
class RateController : public Component {
public:
    void OnRateButtonClick();
    void OnExitPanelClick();

    Ref<GameObject> player;  // set in the scene
    Ref<GameObject> prompt;  // the prompt these buttons sit on; set in the scene

private:
    // A tap on a prompt that has already closed (two taps in one frame) does nothing.
    bool PromptOpen() const;
};

}  // namespace hop

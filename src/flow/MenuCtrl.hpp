#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;

// The start panel of the menu: shown on the first menu visit after launch,
// closed with one tap that fades it out.
class MenuCtrl : public Component {
public:
    static bool showedStartPanel;  // survives scene loads, not a restart

    void OnSetup() override;
    void CloseStartPanel();

    Ref<GameObject> StartPanel;   // set in the scene
    Ref<UiImage> StartPanelFade;  // set in the scene
    bool closePanelClicked = false;

private:
    Routine FadeStartPanel();
};

}  // namespace hop

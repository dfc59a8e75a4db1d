#pragma once
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class UiImage;
class UiText;

// The look of one kind of toast on its panel: the panel's child 0 is the
// background strip, whose child 0 holds the text.
class ToastConfig {
public:
    ToastConfig() = default;
    ToastConfig(GameObject* panel, int widthBackground, int height, int fontSize);

    // Font size and the sizes of the text box and the strip. Two kinds share
    // panel 0, so each toast applies its own look again.
    void InitToastPanel() const;

    int WidthBackground = 0;  // UI units
    int WidthText = 0;        // WidthBackground - 10
    int Height = 0;           // UI units
    int FontSize = 0;
    Ref<GameObject> Panel;
    Ref<UiText> Text;
    Ref<UiImage> Background;
};

}  // namespace hop

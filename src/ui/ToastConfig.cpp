/*
 * Holds the sizes of one toast and finds its parts by their place in the panel: child 0 is the
 * strip, and child 0 of the strip is the label. The constructor only looks them up; InitToastPanel
 * applies the sizes.
 */
#include "ui/ToastConfig.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

// The text is 10 narrower than the strip: a width of 400 gives 390.
ToastConfig::ToastConfig(GameObject* panel, int widthBackground, int height, int fontSize)
    : WidthBackground(widthBackground),
      WidthText(widthBackground - 10),
      Height(height),
      FontSize(fontSize),
      Panel(panel) {
    // A missing child leaves its reference unset, and InitToastPanel skips it.
    GameObject* strip = panel ? panel->GetChild(0) : nullptr;
    GameObject* label = strip ? strip->GetChild(0) : nullptr;
    if (strip) Background = strip->Get<UiImage>();
    if (label) Text = label->Get<UiText>();
}

void ToastConfig::InitToastPanel() const {
    if (UiText* t = Text.get()) {
        t->fontSize = static_cast<float>(FontSize);
        if (UiRect* r = t->gameObject().Get<UiRect>())
            r->SetSize({static_cast<float>(WidthText), static_cast<float>(Height)});
    }
    if (UiImage* b = Background.get())
        if (UiRect* r = b->gameObject().Get<UiRect>())
            r->SetSize({static_cast<float>(WidthBackground), static_cast<float>(Height)});
}

}  // namespace hop

/*
 * Compares the image's colour with onColour and switches the two face objects to match, so other
 * code only has to set the tint.
 */
#include "ui/TintFaces.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"

namespace hop {

bool TintFaces::On() const {
    const UiImage* image = gameObject().Get<UiImage>();
    return image && image->color == onColour;
}

void TintFaces::Refresh() {
    const bool on = On();
    if (UiImage* image = gameObject().Get<UiImage>()) image->SetEnabled(on && imageIsOnFace);
    // Runs every frame, so SetActive is called only when the state differs.
    if (GameObject* f = onFace.get(); f && f->activeSelf() != on) f->SetActive(on);
    if (GameObject* f = offFace.get(); f && f->activeSelf() == on) f->SetActive(!on);
}

}  // namespace hop

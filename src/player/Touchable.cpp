#include "player/Touchable.hpp"

namespace hop {

// No sprite and alpha 0: nothing is drawn, but pointers still land on it.
Touchable::Touchable() : UiImage(Sprite{}, Color{1.0f, 1.0f, 1.0f, 0.0f}) { raycastTarget = true; }

}  // namespace hop

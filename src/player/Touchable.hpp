#pragma once
#include "engine/ui/UiImage.hpp"

namespace hop {

// An invisible touch area: takes pointers over its rectangle and draws
// nothing, so a control can be larger than its picture.
class Touchable : public UiImage {
public:
    Touchable();
};

}  // namespace hop

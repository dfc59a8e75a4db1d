#pragma once
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;

// The fade to black that every scene change plays first.
class FadeAnimation {
public:
    static constexpr double FadeDuration = 0.64;  // seconds, whatever the step length

    // A timed sequence for the caller to await: the panel's own colour rising
    // from transparent to opaque, one step per physics step (so it needs a
    // running time scale), then opaque black. The caller shows the panel.
    static Routine FadeImageColor(Ref<UiImage> image);

    FadeAnimation() = delete;
};

}  // namespace hop

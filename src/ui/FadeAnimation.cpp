/*
 * Raises a panel's alpha step by step over FadeDuration as an awaitable routine, then sets it to
 * opaque black.
 */
#include "ui/FadeAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiImage.hpp"

namespace hop {

Routine FadeAnimation::FadeImageColor(Ref<UiImage> image) {
    UiImage* start = image.get();
    if (!start) co_return;
    const Color c = start->color;
    // Share of the fade covered per physics step: a 0.02 s step gives 0.03125, so 32 passes reach
    // 1.
    const float step = static_cast<float>(Time::FixedDeltaTime / FadeDuration);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        // The panel may go with its scene while the fade runs.
        UiImage* img = image.get();
        if (!img) co_return;
        img->color = Color{c.r, c.g, c.b, alpha};
        alpha += step;
        co_await WaitStep{};
    }
    if (UiImage* img = image.get()) img->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace hop

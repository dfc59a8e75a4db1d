#pragma once

namespace hop {

// The size of the drawing surface in pixels. The window host and the
// offscreen renderer set it; headless runs keep the 1280 x 720 default.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    // A size with a dimension of 0 or less (a window minimised as it is
    // created) keeps the size there was: sizes derived from the aspect
    // ratio would otherwise be undefined or absurd.
    static void SetSize(int w, int h) {
        if (w <= 0 || h <= 0) return;
        width_ = w;
        height_ = h;
    }

    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

private:
    static inline int width_ = DefaultWidth;
    static inline int height_ = DefaultHeight;
};

}  // namespace hop

#pragma once

namespace hop {

// The size of the drawing surface in pixels. The window host and the
// offscreen renderer set it; headless runs keep the 1280 x 720 default.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace hop

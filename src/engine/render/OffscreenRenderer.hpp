#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace hop {

class SceneRenderer;

// Draws the current scene (world and UI) with SDL's software renderer into
// a memory surface: no window, display or GPU. Used for screenshots of
// headless runs and for pixel checks in tests.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void Render();
    // RGBA of one pixel of the last frame, each channel 0..255.
    uint32_t PixelRGBA(int x, int y) const;
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // Draws a line through points given in pixels (y down) over the last
    // frame, `width` pixels thick; colour as 0xRRGGBBAA.
    void DrawPolyline(const std::vector<Vec2>& pixels, uint32_t rgba, int width = 1);

    SceneRenderer& scene() { return *scene_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

}  // namespace hop

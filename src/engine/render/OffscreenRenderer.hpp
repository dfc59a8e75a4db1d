#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace hop {

class FloorFrame;
class SceneRenderer;

// Draws the current scene (world and UI) with SDL's software renderer into
// a memory surface: no window, display or GPU. Used for screenshots of
// headless runs and for pixel checks in tests.
class OffscreenRenderer {
public:
    // `format`: the surface's SDL pixel format (0: ARGB8888); a window's
    // format (XRGB8888 under X11) measures what a window frame costs.
    OffscreenRenderer(int width, int height, uint32_t format = 0);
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
    // SDL's own floor for a frame: a clear and one full-screen copy of a
    // picture in the surface's format, for comparing frame costs against.
    void RenderFloor();

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<FloorFrame> floor_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

}  // namespace hop

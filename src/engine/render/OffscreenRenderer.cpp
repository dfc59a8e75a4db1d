/*
 * Draws scene frames into a memory surface and reads them back as pixels or a PNG. The constructor
 * makes the surface, a software renderer on it and a SceneRenderer that writes into the same
 * surface; a failed step leaves its message in error_ and the later members unset. Render gives a
 * fresh frame, while RenderFloor and DrawPolyline change the same pixels through SDL and so
 * invalidate the scene first.
 */
#include "engine/render/OffscreenRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/FloorFrame.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/Screen.hpp"

namespace hop {

OffscreenRenderer::OffscreenRenderer(int width, int height, uint32_t format) {
    if (!format) format = SDL_PIXELFORMAT_ARGB8888;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (!surface_) {
        error_ = std::string("cannot create an offscreen surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot create a software renderer: ") + SDL_GetError();
        return;
    }
    Screen::SetSize(width, height);
    scene_ = std::make_unique<SceneRenderer>(renderer_, format);
    scene_->DrawInto(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    scene_.reset();  // its textures belong to the renderer
    floor_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // Freed after the renderer, which draws into it.
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render() {
    if (!renderer_) return;
    scene_->Render();
    // SDL queues draw calls; unflushed ones could be missing when the surface is read.
    SDL_RenderFlush(renderer_);
}

void OffscreenRenderer::RenderFloor() {
    if (!renderer_) return;
    scene_->Invalidate();
    if (!floor_) floor_ = std::make_unique<FloorFrame>(renderer_);
    floor_->Draw(surface_->format->format);
    SDL_RenderFlush(renderer_);
}

uint32_t OffscreenRenderer::PixelRGBA(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch counts bytes, so the row is found on a byte pointer before it is read as 32-bit
    // pixels.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
    return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 | a;
}

void OffscreenRenderer::DrawPolyline(const std::vector<Vec2>& pixels, uint32_t rgba, int width) {
    if (!renderer_ || pixels.size() < 2) return;
    scene_->Invalidate();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
    std::vector<SDL_FPoint> points(pixels.size());
    // A width of 3 shifts the copies by -1, 0 and 1 px, which keeps the line centred on the given
    // points.
    for (int d = 0; d < width; ++d) {
        // Thickness by offsetting copies vertically: the path is mostly level.
        const float dy = static_cast<float>(d) - 0.5f * static_cast<float>(width - 1);
        for (size_t i = 0; i < pixels.size(); ++i) points[i] = {pixels[i].x, pixels[i].y + dy};
        SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
    }
    SDL_RenderFlush(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
    if (!surface_) {
        if (error) *error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace hop

/*
 * Clears the renderer, then copies one cached picture over it. The texture is built on the first
 * draw and rebuilt when the output size changes.
 */
#include "engine/render/FloorFrame.hpp"

#include <SDL.h>

namespace hop {

FloorFrame::~FloorFrame() {
    if (picture_) SDL_DestroyTexture(picture_);
}

void FloorFrame::Draw(uint32_t format) {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (picture_ && (w != w_ || h != h_)) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (!picture_) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (!picture) return;
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 90, 160, 220));
        picture_ = SDL_CreateTextureFromSurface(renderer_, picture);
        SDL_FreeSurface(picture);
        if (!picture_) return;
        // Without blending the copy overwrites the pixels.
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        // Reached only once the texture exists; a failed build is tried again on the next draw.
        w_ = w;
        h_ = h;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

}  // namespace hop

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SoftBlitter.hpp"
#include "engine/render/Sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace hop {

// Where a picture sits in the atlas: page and texture coordinates.
struct AtlasRegion {
    int page = -1;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int x = 0, y = 0;     // top-left pixel on the page
    int w = 0, h = 0;     // pixels
    bool opaque = false;  // no transparent pixel: may be copied without blending
};

// Rasterises SVG sprites at the pixel size they are drawn at and packs them
// (and text glyphs) into a few large textures, so a frame is a handful of
// batched draws and the art stays sharp at any window size.
class SpriteAtlas {
public:
    // Pages are this square; a larger picture gets a page of its own size.
    // Each page costs its whole size in memory, filled or not.
    static constexpr int PageSize = 1024;

    // Opaque pictures go on pages in `opaqueFormat` (the target's pixel
    // format) with blending off, so drawing them is a straight copy; the
    // rest on ARGB pages.
    explicit SpriteAtlas(SDL_Renderer* renderer, uint32_t opaqueFormat = 0);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The sprite at `scale` screen pixels per SVG px, rasterised on first use.
    // A missing or broken file gives a checkered placeholder.
    const AtlasRegion& SpriteRegion(Sprite sprite, float scale);
    // The sprite rasterised to exactly w x h pixels (screen images drawn at
    // their size, so nothing is scaled per frame).
    const AtlasRegion& SpriteRegionSized(Sprite sprite, int w, int h);
    // Any other picture (glyphs) under a caller-chosen key; nullptr if absent.
    const AtlasRegion* Find(uint64_t key) const;
    const AtlasRegion& Insert(uint64_t key, SDL_Surface* surface);

    SDL_Texture* PageTexture(int page) const;
    // The page's pixels, for drawing from them without SDL: only with the
    // software renderer, whose textures are memory the atlas can read.
    bool PagePixels(int page, PixelBuffer& out) const;
    // Drops every picture: after a resize everything is rasterised anew.
    void Clear();
    size_t RasterCount() const { return rasterCount_; }

private:
    struct Page;
    bool Place(int w, int h, bool opaque, int& page, int& x, int& y);
    SDL_Surface* Rasterise(Sprite sprite, int w, int h);

    SDL_Renderer* renderer_;
    uint32_t opaqueFormat_;
    bool readable_ = false;  // software renderer: pages are streaming textures the atlas reads
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<uint64_t, AtlasRegion> regions_;
    size_t rasterCount_ = 0;
};

}  // namespace hop

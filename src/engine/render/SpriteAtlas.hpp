#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    // Each page costs its whole size in memory, filled or not, so pages are
    // small: a level's art leaves less of its last pages empty.
    static constexpr int PageSize = 512;
    // A screen image at least this many pixels that is asked for at a second
    // size is being resized by an animation (a banner growing in, a panel
    // opening): its in-between sizes share one page that is replaced, instead
    // of each being kept. Smaller images keep every size (a pulse cycles
    // through the same few).
    static constexpr int ResizedArea = 128 * 128;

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

    // Every picture of a first frame is new, and rasterising them one by one
    // is most of that frame's time. A frame drawn after StartListing() only
    // lists the sprite rasters it lacks (they are drawn as absent); Prepare()
    // then rasterises that list on several threads and places it, and the
    // next frame finds it done. Glyphs are rendered as usual.
    void StartListing();
    void Prepare();

    SDL_Texture* PageTexture(int page) const;
    // The page's pixels, for drawing from them without SDL: only with the
    // software renderer, whose textures are memory the atlas can read.
    bool PagePixels(int page, PixelBuffer& out) const;
    // Drops every picture: after a resize everything is rasterised anew.
    void Clear();
    size_t RasterCount() const { return rasterCount_; }
    // Memory the pages hold, in bytes.
    size_t PageBytes() const;

private:
    struct Page;
    // The latest in-between size of a resized screen image, on a page of its own.
    struct Resized {
        int w = 0, h = 0;
        AtlasRegion region;
    };
    bool Place(int w, int h, bool opaque, int& page, int& x, int& y, bool own = false);
    AtlasRegion Upload(SDL_Surface* surface, bool own);
    const AtlasRegion& UploadResized(Resized& slot, SDL_Surface* surface);
    SDL_Surface* Rasterise(Sprite sprite, int w, int h);
    static SDL_Surface* RasteriseSvg(Sprite sprite, int w, int h);
    static uint64_t PreparedKey(int sprite, int w, int h);

    SDL_Renderer* renderer_;
    uint32_t opaqueFormat_;
    bool readable_ = false;  // software renderer: pages are streaming textures the atlas reads
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<uint64_t, AtlasRegion> regions_;
    std::unordered_set<int> keptLarge_;         // sprite ids with a large size on a page
    std::unordered_map<int, Resized> resized_;  // sprite id: its in-between size
    size_t rasterCount_ = 0;
    bool listing_ = false;
    struct Wanted {
        uint64_t raster;  // PreparedKey
        float scale;      // as asked for, unless sized
        bool sized;
    };
    std::vector<Wanted> wanted_;
    std::unordered_map<uint64_t, SDL_Surface*> prepared_;  // rasterised ahead, taken when asked for
    AtlasRegion absent_;                                   // what a listing frame draws
};

}  // namespace hop

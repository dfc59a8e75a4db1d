#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Occlusion.hpp"
#include "engine/render/SoftBlitter.hpp"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hop {

class AlphaRuns;
class Camera;
class FrameList;
class GlyphCache;
class SpriteAtlas;
class UiRect;
struct AtlasRegion;

// Draws the current scene into an SDL renderer: backgrounds, world sprites
// and tile maps by sorting order through the main camera, then the UI
// canvases. Quads are batched per atlas page into geometry draws.
class SceneRenderer {
public:
    // `targetFormat` is the pixel format the renderer draws into (0: ARGB).
    explicit SceneRenderer(SDL_Renderer* renderer, uint32_t targetFormat = 0);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws one frame; the caller presents or reads it back.
    void Render();

    // The surface a software renderer draws into, when it is not a
    // window's: copies then go straight into its pixels.
    void DrawInto(SDL_Surface* surface) { surface_ = surface; }
    // Copies through SDL's own blitters instead (same pixels, slower): for
    // checking the two agree.
    void UseOwnBlits(bool on) { ownBlits_ = on; }
    // The target was drawn over by someone else: the next frame draws all of
    // it, not only what changed.
    void Invalidate();
    // Pixels the last frame drew (software renderer; all of them elsewhere).
    long redrawnPixels() const;

    SpriteAtlas& atlas() { return *atlas_; }
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

private:
    struct Item;
    void DrawWorld(const Camera* cam);
    bool CoveredByBackground();
    void DrawUi(bool background);
    void DrawText(const UiRect& r);
    // A flat rectangle in screen pixels (y down).
    void SolidRect(float x0, float y0, float x1, float y1, Color color);
    void Quad(const AtlasRegion& reg, const Vec2 corners[4], Color c, bool flipX, bool flipY, float uFill = 1.0f);
    void Flush();
    bool OwnCopy(const AtlasRegion& reg, int srcW, PixelRect dst, SoftBlitter::Mod mod, bool blend,
                 bool asScaled = false);
    // The rectangle an opaque quad is copied to by our blitter, untouched by
    // blending: what covers the background later in the frame.
    bool PlainCopy(const AtlasRegion& reg, const Vec2 p[4], Color color, PixelRect& out);
    void DrawBackground(const std::vector<const class ParallaxLayer*>& layers);
    // `src` of the region's page resized once to a size it is drawn at, as
    // SDL would sample it on every frame, and mirrored as asked; nullptr if
    // it cannot be made.
    const AtlasRegion* Resized(const AtlasRegion& reg, PixelRect src, int w, int h, bool flipX = false,
                               bool flipY = false);
    // A mirrored quad on a page with alpha drawn by our blitter exactly as
    // SDL's software renderer draws it (as a flipped copy); false to leave
    // it to SDL.
    bool MirroredCopy(const AtlasRegion& reg, const Vec2 p[4], SDL_Color c, float u0, float u1, float v0, float v1);

    SDL_Renderer* renderer_;
    uint32_t targetFormat_;
    // A white picture the size of the screen in the target's format: solid
    // rectangles are copies of it, tinted, not blended fills.
    SDL_Texture* solid_ = nullptr;
    int solidW_ = 0, solidH_ = 0;
    std::unique_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<GlyphCache> glyphs_;
    struct Batch;
    std::unique_ptr<Batch> batch_;
    std::vector<Item> items_;
    std::vector<const class ParallaxLayer*> layers_;
    const std::vector<UiRect*>* uiOrder_ = nullptr;
    int width_ = 0, height_ = 0;
    float ppu_ = 0;  // screen px per world unit
    Vec2 camPos_{};
    bool copies_ = false;  // software renderer: rectangles as blits
    bool ownBlits_ = true;
    SDL_Surface* surface_ = nullptr;
    PixelBuffer target_;  // this frame's pixels when copies are our own
    bool direct_ = false;
    std::unique_ptr<FrameList> frame_;  // this frame's draws when copies are our own
    bool batchBlend_ = false;           // the batch's page is set to blend first
    std::vector<uint32_t> white_;       // one row of white for solid rectangles
    // While the background is drawn: the ground's opaque tiles, and rows
    // of later opaque bands, which cover it; only the rest is drawn.
    Occlusion occlusion_;
    std::vector<PixelRect> occluders_;
    const Occlusion* clip_ = nullptr;
    std::vector<std::pair<int, int>> skipRows_;  // [first, end) rows
    struct LayerDraw;
    std::vector<LayerDraw> layerDraws_;
    // Ways of drawing a picture asked for this frame and the last: only a
    // way also seen the frame before earns a kept picture, so a size or fade
    // changing every frame (a pill growing in, a sparkle fading) keeps none.
    struct Repeats {
        std::vector<uint64_t> wanted, last;
        bool SeenBefore(uint64_t key);
        void NextFrame();
    };
    struct ResizedPicture;
    std::unordered_map<uint64_t, ResizedPicture> resized_;
    Repeats resizedRepeats_;
    // Pictures drawn tinted or faded the same way two frames running, kept
    // tinted, faded and premultiplied: their blend is then half the work.
    struct PremultipliedPicture;
    bool Premultiplied(const AtlasRegion& reg, int srcW, const PixelBuffer& page, SoftBlitter::Mod mod,
                       PixelBuffer& out);
    std::unordered_map<uint64_t, PremultipliedPicture> premultiplied_;
    Repeats premultipliedRepeats_;
    size_t premultipliedPixels_ = 0;
    // Pictures blended plainly two frames running, as runs: their opaque
    // parts are copied and their transparent ones skipped.
    struct KeptRuns;
    const AlphaRuns* Runs(const AtlasRegion& reg, int srcW, const PixelBuffer& page);
    std::unordered_map<uint64_t, KeptRuns> runs_;
    Repeats runsRepeats_;
    size_t runsBytes_ = 0;
    uint64_t resizedKeys_ = 0;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace hop

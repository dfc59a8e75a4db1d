/*
 * Draws one frame: backgrounds, world sprites and tile maps, with UI below and above them. Render
 * sets up the frame's state, then DrawUi, DrawWorld and DrawUi again turn everything into textured
 * quads and solid rectangles. Quad picks a way for each picture: an own blit or SDL copy recorded
 * in the frame list, a copy sent to SDL at once, or triangles gathered in a batch. Copies bypass
 * the batch, so it has to be flushed before each of them to keep the painting order. Kept pictures
 * are keyed by their place in the atlas and must be dropped together with it.
 */
#include "engine/render/SceneRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/render/AlphaRuns.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FrameList.hpp"
#include "engine/render/GlyphCache.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {
namespace {
constexpr uint64_t WhiteKey = (1ull << 63) | (0xffffull << 32);

// What a kept picture is made from: the atlas region and how it is drawn.
using PictureKey = std::array<uint32_t, 7>;

// Mixes a whole 32-bit word per step. Two pictures can still share a hash, so each kept entry
// stores its full key and the lookups compare it before using the entry.
uint64_t HashOf(const PictureKey& k) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (uint32_t v : k) h = (h ^ v) * 1099511628211ull;
    return h;
}

// Clamps before scaling, as a channel above 1 would wrap around in a byte. Rounding makes 0.5 into
// 128 and an alpha of 0.999 into 255, so tests for full alpha on the result treat nearly opaque
// colours as opaque.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

// One thing to draw in the world; exactly one of the two pointers is set, and DrawWorld branches
// on it.
struct SceneRenderer::Item {
    int order = 0;
    uint64_t sequence = 0;
    const SpriteRenderer* sprite = nullptr;
    const TileMapRenderer* tiles = nullptr;
};

// The region is a copy of what the atlas returned. A page below zero marks a picture that could
// not be placed there.
struct SceneRenderer::ResizedPicture {
    PictureKey from;
    AtlasRegion region;
};

// Pixels with the tint already worked in, stored row after row without padding, so the pitch is
// the width times four.
struct SceneRenderer::PremultipliedPicture {
    PictureKey from;
    std::vector<uint32_t> pixels;
};

struct SceneRenderer::KeptRuns {
    PictureKey from;
    std::unique_ptr<AlphaRuns> runs;
};

// Notes the request and tells whether the previous frame made it too. Callers keep a picture only
// then, so a size or fade that changes every frame fills no cache. A second request within the
// same frame doesn't count as seen.
bool SceneRenderer::Repeats::SeenBefore(uint64_t key) {
    wanted.push_back(key);
    return std::find(last.begin(), last.end(), key) != last.end();
}

// Must run once per frame, before drawing. Swapping and clearing lets both lists reuse their
// memory instead of allocating each frame.
void SceneRenderer::Repeats::NextFrame() {
    std::swap(last, wanted);
    wanted.clear();
}

// Worked out for all layers before the first one is drawn, because a lower layer needs to know
// which rows the later ones cover. The region pointer has to stay valid while the other layers'
// regions are looked up.
struct SceneRenderer::LayerDraw {
    const ParallaxLayer* layer;
    const AtlasRegion* region;
    float width, x, y0, y1;  // one picture's width, the first one's left edge
    bool covers;             // opaque copies across the whole width
};

// Quads waiting to be drawn in one call, four vertices and six indices each, all from one texture.
struct SceneRenderer::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, uint32_t targetFormat)
    : renderer_(renderer),
      targetFormat_(targetFormat ? targetFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888)),
      atlas_(std::make_unique<SpriteAtlas>(renderer, targetFormat_)),
      glyphs_(std::make_unique<GlyphCache>(*atlas_)),
      batch_(std::make_unique<Batch>()),
      frame_(std::make_unique<FrameList>(renderer)) {
    SDL_RendererInfo info{};
    // SDL reports its software renderer under this name. If the info can't be read, copies_ stays
    // false and pictures go out as triangles.
    copies_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

// The renderer is borrowed and must still exist here, since the texture belongs to it.
SceneRenderer::~SceneRenderer() {
    if (solid_) SDL_DestroyTexture(solid_);
}

void SceneRenderer::Invalidate() { frame_->Invalidate(); }

// Without the frame list the whole view counts as redrawn: 800 by 600 gives 480000.
long SceneRenderer::redrawnPixels() const { return direct_ ? frame_->redrawn() : static_cast<long>(width_) * height_; }

// Sends the gathered triangles and empties the batch; with nothing gathered, no draw call is
// counted. The texture is left as it was, so a following quad from the same page starts a new
// batch without setting it up again.
void SceneRenderer::Flush() {
    Batch& b = *batch_;
    if (!b.indices.empty()) {
        if (direct_) {
            frame_->Geometry(b.texture, b.vertices, b.indices, batchBlend_);
        } else {
            SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        }
        ++drawCalls_;
    }
    b.vertices.clear();
    b.indices.clear();
}

// Records a copy done by SoftBlitter instead of SDL. False means that nothing was recorded and the
// caller has to draw the picture another way. srcW may be less than the region's width, for an
// image that is only partly filled.
bool SceneRenderer::OwnCopy(const AtlasRegion& reg, int srcW, PixelRect dst, SoftBlitter::Mod mod, bool blend,
                            bool asScaled) {
    PixelBuffer page;
    if (!direct_ || !atlas_->PagePixels(reg.page, page) || !SoftBlitter::Draws(page, target_, mod, blend, asScaled))
        return false;
    const PixelRect whole{reg.x, reg.y, srcW, reg.h};
    // Blended as it is, from a picture with alpha: what runs are for.
    const bool plain = blend && page.alpha && (mod.r & mod.g & mod.b & mod.a) == 255 && !asScaled;
    // The bitwise AND of the four channels is 255 only if each of them is, so runs are looked up
    // just for untinted, unfaded blends.
    const AlphaRuns* runs = plain ? Runs(reg, srcW, page) : nullptr;
    // clip_ is set only while DrawBackground draws; UI, sprites and tiles are recorded whole here.
    if (!clip_) {
        PixelBuffer ready;
        // A tinted, faded or rescaled blend can use a picture with that work already done. The
        // tint is then in the pixels, so Own gets an empty Mod: passing mod again would apply it
        // twice.
        const bool generated = blend && ((mod.r & mod.g & mod.b) != 255 || mod.a != 255 || asScaled);
        if (generated && Premultiplied(reg, srcW, page, mod, ready))
            frame_->Own(ready, {0, 0, srcW, reg.h}, dst, {}, true);
        else
            frame_->Own(page, whole, dst, mod, blend, asScaled, runs, whole);
        return true;
    }
    // Only what nothing opaque covers later in the frame.
    auto part = [&](PixelRect r) {
        // A piece starts as far into the picture as it does into dst: one that begins 10 px right
        // of dst.x reads from 10 px right of whole.x. The runs describe the whole picture, so its
        // rectangle goes along with the piece.
        frame_->Own(page, {whole.x + r.x - dst.x, whole.y + r.y - dst.y, r.w, r.h}, r, mod, blend, asScaled, runs,
                    whole);
    };
    // Walks down the rows between the skipped bands, which must be sorted by their top. For rows 0
    // to 100 and a band from 40 to 60 it draws 0 to 40, then 60 to 100. Taking the larger of y and
    // skip1 keeps overlapping bands from moving y back up.
    int y = dst.y;
    const int bottom = dst.y + dst.h;
    for (const auto& [skip0, skip1] : skipRows_) {
        if (skip0 > y) clip_->ForEachOpen({dst.x, y, dst.w, std::min(skip0, bottom) - y}, part);
        y = std::max(y, skip1);
        if (y >= bottom) break;
    }
    if (y < bottom) clip_->ForEachOpen({dst.x, y, dst.w, bottom - y}, part);
    return true;
}

// Tells whether Quad will draw this as an opaque, unscaled copy, and where. DrawWorld and
// DrawBackground leave out what lies under such a copy, so these tests must stay in step with
// Quad's: a yes that Quad doesn't honour would leave old pixels showing.
bool SceneRenderer::PlainCopy(const AtlasRegion& reg, const Vec2 p[4], Color color, PixelRect& out) {
    // The same tests Quad makes before an opaque copy.
    PixelBuffer page;
    if (!direct_ || !reg.opaque || ToSdl(color).a != 255 || !atlas_->PagePixels(reg.page, page) ||
        page.alpha != target_.alpha)
        return false;
    // Only upright, unmirrored rectangles within a pixel of the raster size pass.
    if (!(p[0].y == p[1].y && p[0].x == p[3].x && p[1].x > p[0].x && p[3].y > p[0].y)) return false;
    if (std::fabs(p[1].x - p[0].x - reg.w) > 1.0f || std::fabs(p[3].y - p[0].y - reg.h) > 1.0f) return false;
    // The size is the picture's, not the slot's: a left edge at 10.6 and a slot 64.4 px wide with
    // a 64 px picture give x = 11 and w = 64.
    out = {static_cast<int>(std::lround(p[0].x)), static_cast<int>(std::lround(p[0].y)), reg.w, reg.h};
    return true;
}

// Finds or makes a copy of the picture with the tint and alpha worked in. It is made the second
// frame running that it is asked for; until then, or with the budget used up, the answer is false
// and the caller tints while drawing.
bool SceneRenderer::Premultiplied(const AtlasRegion& reg, int srcW, const PixelBuffer& page, SoftBlitter::Mod mod,
                                  PixelBuffer& out) {
    // Enough for the controls, the HUD's pills and its lettering; not for
    // every fade of every sprite.
    constexpr size_t Budget = 512 * 1024;
    // The tint packed into one word of the key: r 255, g 128, b 0, a 255 become 0xFF0080FF.
    const uint32_t packed = mod.r | mod.g << 8 | mod.b << 16 | static_cast<uint32_t>(mod.a) << 24;
    const PictureKey from{static_cast<uint32_t>(reg.page),
                          static_cast<uint32_t>(reg.x),
                          static_cast<uint32_t>(reg.y),
                          static_cast<uint32_t>(srcW),
                          static_cast<uint32_t>(reg.h),
                          packed,
                          0};
    const uint64_t key = HashOf(from);
    auto it = premultiplied_.find(key);
    if (it == premultiplied_.end()) {
        const size_t pixels = static_cast<size_t>(srcW) * static_cast<size_t>(reg.h);
        // SeenBefore comes first so that a refused request is still noted for the next frame. The
        // budget counts pixels, not bytes: 524288 of them take 2 MB. Nothing is evicted; room
        // comes back when Render clears the cache.
        if (!premultipliedRepeats_.SeenBefore(key) || premultipliedPixels_ + pixels > Budget) return false;
        PremultipliedPicture picture{from, std::vector<uint32_t>(pixels)};
        SoftBlitter::Premultiply(page, {reg.x, reg.y, srcW, reg.h}, mod, picture.pixels.data());
        premultipliedPixels_ += pixels;
        it = premultiplied_.emplace(key, std::move(picture)).first;
    }
    const PremultipliedPicture& p = it->second;
    // Another picture with the same hash holds the slot, so this one is drawn without a kept copy.
    if (p.from != from) return false;
    // The buffer borrows the kept vector's memory, which therefore has to last until the frame
    // list has been executed. The cast only fits PixelBuffer's pointer type; the picture serves as
    // a source.
    out = {const_cast<uint32_t*>(p.pixels.data()), srcW * 4, srcW, reg.h, true, true};
    return true;
}

// Finds or makes the alpha runs of a picture; null means the blend goes ahead without them.
const AlphaRuns* SceneRenderer::Runs(const AtlasRegion& reg, int srcW, const PixelBuffer& page) {
    // A sprite's or tile's runs are a few kilobytes; a cap keeps a level
    // with unusually many pictures from growing without bound.
    constexpr size_t Budget = 2 * 1024 * 1024;
    // A picture of 16 by 16 is just large enough; 15 by 17, with 255 pixels, is not.
    if (srcW * reg.h < 256 || srcW >= 32768) return nullptr;  // a glyph's blend is already short
    const PictureKey from{static_cast<uint32_t>(reg.page),
                          static_cast<uint32_t>(reg.x),
                          static_cast<uint32_t>(reg.y),
                          static_cast<uint32_t>(srcW),
                          static_cast<uint32_t>(reg.h),
                          0,
                          0};
    const uint64_t key = HashOf(from);
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        // The size of new runs is known only once they are made, so the cap is tested against what
        // is already kept, and the last entry may take the total past it.
        if (!runsRepeats_.SeenBefore(key) || runsBytes_ > Budget) return nullptr;
        KeptRuns kept{from, std::make_unique<AlphaRuns>(page, PixelRect{reg.x, reg.y, srcW, reg.h})};
        runsBytes_ += kept.runs->bytes();
        it = runs_.emplace(key, std::move(kept)).first;
    }
    return it->second.from == from ? it->second.runs.get() : nullptr;
}

// Gives an atlas region holding src scaled to w by h and mirrored as asked, so that later frames
// can copy it unscaled. Null tells the caller to let SDL do it: on the first frame at a size,
// beyond 4096 px, or when a surface or atlas place can't be had.
const AtlasRegion* SceneRenderer::Resized(const AtlasRegion& reg, PixelRect src, int w, int h, bool flipX, bool flipY) {
    // Flips share a key word with the height. Heights that are kept stop at 4096 and so stay below
    // bit 16: h = 100 mirrored sideways gives 100 + 65536.
    const uint32_t flips = (flipX ? 1u : 0u) | (flipY ? 2u : 0u);
    const PictureKey from{static_cast<uint32_t>(reg.page),       static_cast<uint32_t>(src.x),
                          static_cast<uint32_t>(src.y),          static_cast<uint32_t>(src.w),
                          static_cast<uint32_t>(src.h),          static_cast<uint32_t>(w),
                          static_cast<uint32_t>(h) | flips << 16};
    const uint64_t key = HashOf(from);
    // A kept entry without a page answers null at once, which saves scaling the picture again only
    // to fail.
    if (auto it = resized_.find(key); it != resized_.end())
        return it->second.from == from && it->second.region.page >= 0 ? &it->second.region : nullptr;
    PixelBuffer page;
    if (!atlas_->PagePixels(reg.page, page) || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    if (!resizedRepeats_.SeenBefore(key)) return nullptr;  // SDL scales it while its size changes
    // Pictures with alpha need a format that holds it; the rest take the target's own format, so
    // their pixels can be copied as they are.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, w, h, 32, page.alpha ? static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888) : targetFormat_);
    if (!s) return nullptr;
    auto* px = static_cast<uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    SoftBlitter::Resize(page, src, {px, s->pitch, w, h, page.alpha});
    if (flipX)
        for (int row = 0; row < h; ++row) std::reverse(px + row * stride, px + row * stride + w);
    // Rows trade places up to the middle: with h = 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    if (flipY)
        for (int row = 0; row < h / 2; ++row)
            std::swap_ranges(px + row * stride, px + row * stride + w, px + (h - 1 - row) * stride);
    // Keys with bit 62 are these pictures' own: sprites and glyphs never set it.
    const AtlasRegion& region = atlas_->Insert((1ull << 62) | ++resizedKeys_, s);
    SDL_FreeSurface(s);
    // Stored even when the region has no page, so that the lookup above remembers the failure.
    resized_[key] = {from, region};
    return region.page >= 0 ? &resized_[key].region : nullptr;
}

// Draws a mirrored, upright picture as a copy of a resized and flipped one. True means the quad is
// dealt with, which includes having nothing to draw; false leaves it to the triangle batch.
bool SceneRenderer::MirroredCopy(const AtlasRegion& reg, const Vec2 p[4], SDL_Color c, float u0, float u1, float v0,
                                 float v1) {
    PixelBuffer page;
    if (!direct_ || reg.opaque || !atlas_->PagePixels(reg.page, page) || !page.alpha) return false;
    // SDL takes two triangles forming an upright rectangle of one colour for
    // a copy: its corner, size and source in whole pixels as it works them
    // out, each cut toward zero, mirrored where the source runs backwards.
    if (!(p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x && p[2].x > p[0].x &&
          p[2].y > p[0].y))
        return false;
    const int texw = page.w, texh = page.h;
    // Mirroring shows up as a negative size, because Quad has swapped the texture coordinates. On
    // a 256 px page, a picture at 64 to 96 arrives as u0 = 0.375 and u1 = 0.25, giving sx = 96 and
    // sw = -32.
    int sx = static_cast<int>(u0 * texw), sy = static_cast<int>(v0 * texh);
    int sw = static_cast<int>(u1 * texw - sx), sh = static_cast<int>(v1 * texh - sy);
    if (sw == 0 || sh == 0 || (sw > 0 && sh > 0)) return false;
    const bool flipX = sw < 0, flipY = sh < 0;
    // The start moves back to the left edge: sx 96 and sw -32 become 64 and 32.
    if (flipX) sw = -sw, sx -= sw;
    if (flipY) sh = -sh, sy -= sh;
    // The source is cut to the page, since rounding may have pushed it over an edge.
    const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    const PixelRect src{x0, y0, std::min(sx + sw, texw) - x0, std::min(sy + sh, texh) - y0};
    if (src.w <= 0 || src.h <= 0) return true;  // SDL draws nothing
    const PixelRect to{static_cast<int>(p[0].x), static_cast<int>(p[0].y), static_cast<int>(p[2].x - p[0].x),
                       static_cast<int>(p[2].y - p[0].y)};
    if (to.w <= 0 || to.h <= 0) return false;
    // Null on the first frame at this size, so a sprite that has just turned is drawn as triangles
    // once.
    const AtlasRegion* mirrored = Resized(reg, src, to.w, to.h, flipX, flipY);
    if (!mirrored) return false;
    Flush();  // the quads batched before it are drawn first
    return OwnCopy(*mirrored, mirrored->w, to, {c.r, c.g, c.b, c.a}, true);
}

// Corners in screen px: top-left, top-right, bottom-right, bottom-left.
void SceneRenderer::Quad(const AtlasRegion& reg, const Vec2 p[4], Color color, bool flipX, bool flipY, float uFill) {
    // Tries the ways in order: own copy, SDL copy, batched triangles. uFill is the share of the
    // picture read from its left; the caller has already narrowed the corners to match. A region
    // whose page has no texture draws nothing.
    SDL_Texture* tex = atlas_->PageTexture(reg.page);
    if (!tex) return;
    float minx = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), maxx = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float miny = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), maxy = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (maxx < 0 || maxy < 0 || minx > width_ || miny > height_) return;  // off screen
    const SDL_Color c = ToSdl(color);
    // The software renderer fills triangles pixel by pixel but blits
    // unscaled, unrotated rectangles with its fast blitters: send it copies.
    if (copies_ && !flipX && !flipY && p[0].y == p[1].y && p[0].x == p[3].x && p[1].x > p[0].x && p[3].y > p[0].y) {
        Flush();
        // A 200 px picture at a fill of 0.25 reads its first 50 columns. At least one column is
        // read, as the source can't be empty.
        const int srcW = std::max(1, static_cast<int>(std::lround(reg.w * uFill)));
        SDL_Rect src{reg.x, reg.y, srcW, reg.h};
        const float dw = p[1].x - p[0].x, dh = p[3].y - p[0].y;
        ++drawCalls_;
        // Drawn at its raster size (the usual case): snap to whole pixels so
        // the blit is unscaled; a scaled blit is many times slower.
        if (std::fabs(dw - src.w) <= 1.0f && std::fabs(dh - src.h) <= 1.0f) {
            const SDL_Rect dst{static_cast<int>(std::lround(p[0].x)), static_cast<int>(std::lround(p[0].y)), src.w,
                               src.h};
            // Opaque art at full alpha is a straight copy (the background,
            // ground tiles); the rest blends.
            const bool plain = reg.opaque && c.a == 255;
            // Only OwnCopy honours clip_ and skipRows_. If it refuses, the picture is drawn whole,
            // which costs time but shows the same, because whatever hides it is drawn later.
            if (OwnCopy(reg, srcW, {dst.x, dst.y, dst.w, dst.h}, {c.r, c.g, c.b, c.a}, !plain)) {
                ++quads_;
                return;
            }
            const SDL_BlendMode mode = plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            // The frame list draws later, so tint and blend mode travel with the recorded copy.
            // Set on the texture now, they could be changed by another quad of the same page
            // before then.
            if (direct_) {
                frame_->Copy(tex, src, dst, {c.r, c.g, c.b, c.a}, mode);
            } else {
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                SDL_SetTextureBlendMode(tex, mode);
                SDL_RenderCopy(renderer_, tex, &src, &dst);
            }
        } else {
            // SDL's copy takes the whole pixels of the rectangle's corner and
            // size, and blends it unclipped when it lies inside the target.
            // Pictures with alpha always blend; opaque pages keep whatever
            // blend mode SDL last had for them, so those stay SDL's.
            const PixelRect to{static_cast<int>(p[0].x), static_cast<int>(p[0].y), static_cast<int>(dw),
                               static_cast<int>(dh)};
            // Only a rectangle lying wholly inside the target qualifies. When Resized has no
            // picture yet, the scaled copy below draws it.
            if (direct_ && !reg.opaque && to.w > 0 && to.h > 0 && to.x >= 0 && to.y >= 0 && to.x + to.w <= width_ &&
                to.y + to.h <= height_)
                if (const AtlasRegion* sized = Resized(reg, {reg.x, reg.y, srcW, reg.h}, to.w, to.h))
                    if (OwnCopy(*sized, sized->w, to, {c.r, c.g, c.b, c.a}, true, true)) {
                        ++quads_;
                        return;
                    }
            const SDL_FRect dst{p[0].x, p[0].y, dw, dh};
            if (direct_) {
                frame_->CopyScaled(tex, src, dst, {c.r, c.g, c.b, c.a});
            } else {
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                SDL_RenderCopyF(renderer_, tex, &src, &dst);
            }
        }
        ++quads_;
        return;
    }
    // A batch holds one texture, so a quad from another page ends it. Neighbours in drawing order
    // that share a page merge into one call.
    if (tex != batch_->texture) {
        Flush();
        batch_->texture = tex;
        // Opaque pages copy without blending; in a batch a vertex colour may
        // still make them translucent.
        batchBlend_ = reg.opaque;
        if (reg.opaque && !direct_) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // The fill cuts the right end before any mirroring: u from 0.25 to 0.75 at half fill stops at
    // 0.5, and the swap then mirrors the part that is left.
    float u0 = reg.u0, u1 = reg.u0 + (reg.u1 - reg.u0) * uFill, v0 = reg.v0, v1 = reg.v1;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // SDL would copy it through temporary surfaces made for each draw.
    if (direct_ && (flipX || flipY)) {
        if (MirroredCopy(reg, p, c, u0, u1, v0, v1)) {
            ++drawCalls_;
            ++quads_;
            return;
        }
    }
    const int base = static_cast<int>(batch_->vertices.size());
    // Texture corners in the same order as p: top-left, top-right, bottom-right, bottom-left.
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) batch_->vertices.push_back({{p[i].x, p[i].y}, c, {us[i], vs[i]}});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(base + i);
    ++quads_;
}

// Draws the whole frame. The order matters: the pixel scale decides whether the caches survive,
// direct_ decides how everything after it is drawn, and in direct mode the recorded frame is
// carried out only at the very end.
void SceneRenderer::Render() {
    drawCalls_ = quads_ = 0;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    Screen::SetSize(width_, height_);
    const Camera* cam = Camera::Main();
    const float ortho = cam ? cam->orthographicSize : Camera::DefaultOrthographicSize;
    // Pixels per world unit: the orthographic size is half the view's height, so 1080 px at a size
    // of 5 give 108.
    const float ppu = static_cast<float>(height_) / (2.0f * ortho);
    // A changed orthographicSize leads here as well as a new window size, so a camera that zooms
    // every frame rebuilds the atlas every frame. The kept pictures go too: their keys name places
    // in the atlas that new pictures will take over.
    if (ppu != ppu_) {  // new window size: rasterise everything at the new size
        atlas_->Clear();
        glyphs_->Clear();
        resized_.clear();
        premultiplied_.clear();
        premultipliedPixels_ = 0;
        runs_.clear();
        runsBytes_ = 0;
        frame_->Invalidate();  // new pages may reuse the old ones' memory
        ppu_ = ppu;
    }
    camPos_ = cam ? cam->ViewCentre() : Vec2{};
    // Fetched anew each frame and left null without an event system, in which case no UI is drawn.
    uiOrder_ = nullptr;
    if (UiEventSystem* ui = UiEventSystem::Instance()) uiOrder_ = &ui->Layout();
    direct_ = false;
    resizedRepeats_.NextFrame();
    premultipliedRepeats_.NextFrame();
    runsRepeats_.NextFrame();
    // Own blits write straight into pixels, either the surface given to DrawInto or the window's.
    // The view's size, the 32-bit format and lock-free access must all match; otherwise SDL draws
    // this frame.
    if (copies_ && ownBlits_) {
        SDL_Surface* s = surface_;
        if (!s)
            if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) s = SDL_GetWindowSurface(window);
        const uint32_t f = s ? s->format->format : 0;
        if (s && s->w == width_ && s->h == height_ && !SDL_MUSTLOCK(s) && f == targetFormat_ &&
            (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888)) {
            target_ = {static_cast<uint32_t*>(s->pixels), s->pitch, s->w, s->h, f == SDL_PIXELFORMAT_ARGB8888};
            direct_ = true;
            frame_->Begin(target_);
            if (white_.size() != static_cast<size_t>(width_)) white_.assign(static_cast<size_t>(width_), 0xFFFFFFFFu);
        }
    }
    if (!direct_) frame_->Invalidate();  // someone else draws this frame
    // An opaque background picture covers every pixel: no clear under it.
    if (!CoveredByBackground()) {
        const SDL_Color bg = ToSdl(cam ? cam->background : Color{0, 0, 0, 1});
        if (direct_) {
            // A tinted copy of white gives the colour a clear gives.
            const PixelBuffer white{white_.data(), 0, width_, height_, target_.alpha};
            // A pitch of 0 makes each row read the same white pixels, so one row of width_ pixels
            // stands in for a picture as large as the view.
            frame_->Own(white, {0, 0, width_, height_}, {0, 0, width_, height_}, {bg.r, bg.g, bg.b, 255}, false);
        } else {
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
        }
    }
    // UI on canvases with a negative order goes under the world, the rest on top of it.
    DrawUi(true);
    DrawWorld(cam);
    DrawUi(false);
    // Quads still in the batch have to reach the frame list before it is executed, or the last
    // ones would be missing.
    Flush();
    if (direct_) frame_->Execute();
}

// Answers whether the clear can be left out. False costs only a clear.
bool SceneRenderer::CoveredByBackground() {
    if (uiOrder_)
        for (const UiRect* r : *uiOrder_)
            if (r->canvas->sortingOrder < 0) return false;  // screen art under the world
    // Only the layer drawn first is looked at. The strict comparison keeps the earliest of equal
    // orders, the same one that DrawWorld's stable sort puts first.
    const ParallaxLayer* lowest = nullptr;
    for (const ParallaxLayer* l : ParallaxLayer::All())
        if (l->Visible() && (!lowest || l->sortingOrder < lowest->sortingOrder)) lowest = l;
    if (!lowest || lowest->color.a < 1.0f) return false;
    const SpriteInfo* info = SpriteCache::Info(lowest->sprite);
    if (!info || !info->ok || info->size.y <= 0) return false;
    // At a heightShare of 1 this is the scale DrawBackground asks for, so the picture rasterised
    // here is used again there.
    return atlas_->SpriteRegion(lowest->sprite, height_ / info->size.y).opaque;
}

// Gathers and sorts what is visible, works out what the tiles will hide, then draws the
// backgrounds and the items over them. Without a camera only the backgrounds are drawn.
void SceneRenderer::DrawWorld(const Camera* cam) {
    const float w2 = width_ * 0.5f, h2 = height_ * 0.5f, ppu = ppu_;
    const Vec2 cp = camPos_;
    // World y points up and screen y down. In an 800 by 600 view at 100 px per unit, with the
    // camera at the origin, the point (1, 1) lands at (500, 200).
    auto toScreen = [&](Vec2 p) { return Vec2{(p.x - cp.x) * ppu + w2, h2 - (p.y - cp.y) * ppu}; };

    // Backgrounds: the view's height, repeated sideways.
    std::vector<const ParallaxLayer*>& layers = layers_;
    layers.clear();
    for (const ParallaxLayer* l : ParallaxLayer::All())
        if (l->Visible()) layers.push_back(l);
    // Stable, as layers of one order keep their creation order; an insertion
    // sort because a stable sort's scratch buffer would allocate every frame
    // (the list is a handful long).
    for (size_t i = 1; i < layers.size(); ++i)
        for (size_t j = i; j > 0 && layers[j]->sortingOrder < layers[j - 1]->sortingOrder; --j)
            std::swap(layers[j], layers[j - 1]);
    items_.clear();
    if (cam) {
        for (const SpriteRenderer* s : SpriteRenderer::All())
            if (s->Visible()) items_.push_back({s->sortingOrder, s->gameObject().sequence(), s, nullptr});
        for (const TileMapRenderer* t : TileMapRenderer::All())
            if (t->Visible()) items_.push_back({t->sortingOrder, t->gameObject().sequence(), nullptr, t});
        // The sequence settles equal orders, so the order of overlapping objects doesn't depend on
        // how std::sort arranges ties.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
    }
    const float svgScale = ppu / SpriteCache::PixelsPerUnit;
    // Cells far outside the view are skipped before their corners are
    // worked out: a level's tile maps hold thousands (Quad would drop them).
    const float reachX = w2 / ppu + 4.0f, reachY = h2 / ppu + 4.0f;
    auto cellNear = [&](const Affine& m, const TileMapRenderer::Cell& cell) {
        // The short test below holds only for unrotated, unsheared maps; cells of others are kept,
        // and Quad drops those off screen.
        if (m.b != 0.0f || m.c != 0.0f) return true;
        const float x = m.a * static_cast<float>(cell.x) + m.tx, y = m.d * static_cast<float>(cell.y) + m.ty;
        return std::fabs(x - cp.x) <= reachX * std::max(1.0f, std::fabs(m.a)) &&
               std::fabs(y - cp.y) <= reachY * std::max(1.0f, std::fabs(m.d));
    };
    // A cell's coordinates are its centre, in the map's own units. The corners come out in the
    // order Quad expects, with the larger world y first because it is the upper edge.
    auto cellQuad = [&](const Affine& m, const TileMapRenderer::Cell& cell, Vec2 q[4]) {
        const Vec2 size = SpriteCache::WorldSize(cell.sprite);
        const float cx = static_cast<float>(cell.x), cy = static_cast<float>(cell.y);
        const float x0 = cx - size.x * 0.5f, x1 = cx + size.x * 0.5f;
        const float y0 = cy - size.y * 0.5f, y1 = cy + size.y * 0.5f;
        q[0] = toScreen(m.Apply({x0, y1}));
        q[1] = toScreen(m.Apply({x1, y1}));
        q[2] = toScreen(m.Apply({x1, y0}));
        q[3] = toScreen(m.Apply({x0, y0}));
    };

    // What the ground's opaque tiles will cover: the background under them
    // is never seen. Side by side tiles join into one rectangle.
    occlusion_.Clear(height_);
    if (direct_) {
        // A first pass over the tiles that draws nothing. Only tiles PlainCopy accepts are
        // collected, as the background shows through any other.
        occluders_.clear();
        for (const Item& it : items_) {
            if (!it.tiles) continue;
            const Affine m = it.tiles->gameObject().worldMatrix();
            for (const auto& cell : it.tiles->cells()) {
                if (!cellNear(m, cell)) continue;
                Vec2 q[4];
                cellQuad(m, cell, q);
                PixelRect r;
                if (q[1].x >= 0 && q[0].x <= width_ && q[3].y >= 0 && q[0].y <= height_ &&
                    PlainCopy(atlas_->SpriteRegion(cell.sprite, svgScale), q, it.tiles->color, r))
                    occluders_.push_back(r);
            }
        }
        // Puts tiles that can join next to each other: same top, same height, then left to right.
        std::sort(occluders_.begin(), occluders_.end(), [](const PixelRect& a, const PixelRect& b) {
            return a.y != b.y ? a.y < b.y : a.h != b.h ? a.h < b.h : a.x < b.x;
        });
        for (size_t i = 0; i < occluders_.size();) {
            PixelRect r = occluders_[i++];
            // Tiles at 0 to 64 and 64 to 128 become one rectangle from 0 to 128; one starting at
            // 129 begins the next. The maximum keeps a tile that ends inside r from shrinking it.
            while (i < occluders_.size() && occluders_[i].y == r.y && occluders_[i].h == r.h &&
                   occluders_[i].x <= r.x + r.w) {
                r.w = std::max(r.w, occluders_[i].x + occluders_[i].w - r.x);
                ++i;
            }
            occlusion_.Add(r);
        }
        occlusion_.Finish();
    }
    // Drawn before the items but only now, because occlusion_ must be finished before the
    // backgrounds are clipped by it.
    DrawBackground(layers);
    if (!cam) return;

    for (const Item& it : items_) {
        if (const SpriteRenderer* s = it.sprite) {
            const Vec2 size = SpriteCache::WorldSize(s->sprite);
            const Affine m = s->gameObject().worldMatrix();
            // The pivot is a share of the size from the lower left corner and lands on the
            // object's origin: a pivot of (0.5, 0) on a sprite of 2 by 3 units spans x from -1 to
            // 1 and y from 0 to 3.
            const float x0 = -s->pivot.x * size.x, x1 = x0 + size.x, y0 = -s->pivot.y * size.y, y1 = y0 + size.y;
            const Vec2 q[4] = {toScreen(m.Apply({x0, y1})), toScreen(m.Apply({x1, y1})), toScreen(m.Apply({x1, y0})),
                               toScreen(m.Apply({x0, y0}))};
            Quad(atlas_->SpriteRegion(s->sprite, svgScale), q, s->DrawColor(), s->flipX, s->flipY);
        } else {
            const TileMapRenderer* t = it.tiles;
            const Affine m = t->gameObject().worldMatrix();
            for (const auto& cell : t->cells()) {
                if (!cellNear(m, cell)) continue;
                Vec2 q[4];
                cellQuad(m, cell, q);
                Quad(atlas_->SpriteRegion(cell.sprite, svgScale), q, t->color, false, false);
            }
        }
    }
}

// Measures every layer first, then draws them back to front, leaving out rows and tiles that later
// opaque copies will cover.
void SceneRenderer::DrawBackground(const std::vector<const ParallaxLayer*>& layers) {
    const float ppu = ppu_;
    layerDraws_.clear();
    for (const ParallaxLayer* l : layers) {
        const SpriteInfo* info = SpriteCache::Info(l->sprite);
        const float scale = height_ * l->heightShare / info->size.y;
        const AtlasRegion& reg = atlas_->SpriteRegion(l->sprite, scale);
        const float pw = info->size.x * scale;
        // The top edge comes from the raster's height rather than the exact share, so the picture
        // keeps its raster height on screen. In a 720 px view a bottomShare of 0.25 puts the lower
        // edge at 540.
        const float y1 = std::round(height_ * (1.0f - l->bottomShare)), y0 = y1 - static_cast<float>(reg.h);
        // The first copy starts at or left of the view's edge. A scroll of 500 px with a picture
        // 400 px wide gives -100; a scroll of -500 gives 100, which moves back to -300.
        float x = -std::fmod(std::round(camPos_.x * l->factor * ppu), pw);
        if (x > 0) x -= pw;
        // Opaque copies that leave no column of the view uncovered.
        bool covers = false;
        const Vec2 first[4] = {{x, y0}, {x + pw, y0}, {x + pw, y1}, {x, y1}};
        PixelRect r;
        if (pw > 0 && PlainCopy(reg, first, l->color, r) && r.x <= 0) {
            int end = r.x + r.w;
            covers = true;
            // Follows the same steps as the drawing loop below, since rounding can open gaps. With
            // a width of 100.4, a 100 px raster and x = 0, the copies land at 0, 100 and 201, so
            // column 200 stays bare and the layer doesn't count as covering.
            for (float next = x + pw; next < width_ && covers; next += pw) {
                const int left = static_cast<int>(std::lround(next));
                covers = left <= end;
                end = left + reg.w;
            }
            covers = covers && end >= width_;
        }
        layerDraws_.push_back({l, &reg, pw, x, y0, y1, covers});
    }
    for (size_t i = 0; i < layerDraws_.size(); ++i) {
        const LayerDraw& d = layerDraws_[i];
        // Rows a later opaque band covers from edge to edge are skipped,
        // and the ground's tiles everywhere.
        skipRows_.clear();
        // Only layers drawn after this one can hide it. Their tops are rounded as Quad rounds
        // them, so the band matches the rows really painted.
        for (size_t j = i + 1; j < layerDraws_.size(); ++j)
            if (layerDraws_[j].covers) {
                const int top = static_cast<int>(std::lround(layerDraws_[j].y0));
                skipRows_.push_back({top, top + layerDraws_[j].region->h});
            }
        // OwnCopy walks the bands from the top down and relies on this order.
        std::sort(skipRows_.begin(), skipRows_.end());
        // Set for this layer's copies only and reset afterwards, or the tiles themselves and the
        // UI would be clipped too.
        clip_ = direct_ ? &occlusion_ : nullptr;
        for (float x = d.x; x < width_; x += d.width) {
            const Vec2 q[4] = {{x, d.y0}, {x + d.width, d.y0}, {x + d.width, d.y1}, {x, d.y1}};
            Quad(*d.region, q, d.layer->color, false, false);
        }
        clip_ = nullptr;
    }
}

// Draws one of two groups from the same list: canvases with a negative order when background is
// true, the others when it is false. Each rectangle draws its image, then its text, then the focus
// frame.
void SceneRenderer::DrawUi(bool background) {
    if (!uiOrder_) return;
    const UiEventSystem* events = UiEventSystem::Instance();
    const UiButton* focus = events ? events->focused.get() : nullptr;
    for (UiRect* r : *uiOrder_) {
        if ((r->canvas->sortingOrder < 0) != background) continue;
        GameObject& o = r->gameObject();
        // On the canvas y points up, so a is the lower left corner and b the upper right one; on
        // screen a.y is the larger.
        const Vec2 a = r->canvas->CanvasToScreen(r->canvasMin), b = r->canvas->CanvasToScreen(r->canvasMax);
        if (const UiImage* img = o.Get<UiImage>(); img && img->enabled() && img->color.a > 0.0f) {
            const float fill = img->DrawnFill();
            const float x1 = a.x + (b.x - a.x) * fill;
            const Vec2 q[4] = {{a.x, b.y}, {x1, b.y}, {x1, a.y}, {a.x, a.y}};
            if (img->sprite) {
                const SpriteInfo* info = SpriteCache::Info(img->sprite);
                const float drawnW = b.x - a.x, drawnH = a.y - b.y;
                const float drawn = drawnH / info->size.y;  // raster at the drawn height
                // A sprite of 2 by 1 units in a rectangle of 200 by 100 px fits: 100 px per unit
                // make it 200 wide. Stretched images take the other branch.
                if (drawnW >= 1.0f && drawnH >= 1.0f && std::fabs(info->size.x * drawn - drawnW) <= 1.0f) {
                    // Drawn at the sprite's own shape: rasterise it at exactly
                    // the rectangle's pixels, so the blit is never scaled.
                    const float x0 = std::round(a.x), y0 = std::round(b.y);
                    const int w = static_cast<int>(std::lround(drawnW)), h = static_cast<int>(std::lround(drawnH));
                    // The right edge moves in by the fill while Quad reads the same share of the
                    // picture, so a bar at 0.25 shows its left quarter unsqueezed.
                    const float fx = x0 + static_cast<float>(w) * fill;
                    const Vec2 sq[4] = {{x0, y0}, {fx, y0}, {fx, y0 + h}, {x0, y0 + h}};
                    Quad(atlas_->SpriteRegionSized(img->sprite, w, h), sq, img->color, false, false, fill);
                } else {
                    // Scales go in steps of 1/64, so small changes of size share one raster: 0.3
                    // becomes 19/64. The lower limit keeps a tiny image from asking for a scale of
                    // zero.
                    const float scale = std::max(1.0f / 64.0f, std::round(drawn * 64.0f) / 64.0f);
                    Quad(atlas_->SpriteRegion(img->sprite, scale), q, img->color, false, false, fill);
                }
            } else {
                SolidRect(a.x, b.y, x1, a.y, img->color);
            }
        }
        if (const UiText* t = o.Get<UiText>(); t && t->enabled() && !t->text().empty()) DrawText(*r);
        if (focus && focus == o.Get<UiButton>()) {
            // The keyboard focus: a gold frame just outside the button.
            const float w = std::max(3.0f, 5.0f * r->canvas->Scale());
            const Color gold{1.0f, 0.82f, 0.23f, 1.0f};
            // The top and bottom strips include the corners; the side strips fill only the height
            // between them, so none overlap.
            SolidRect(a.x - w, b.y - w, b.x + w, b.y, gold);
            SolidRect(a.x - w, a.y, b.x + w, a.y + w, gold);
            SolidRect(a.x - w, b.y, a.x, a.y, gold);
            SolidRect(b.x, b.y, b.x + w, a.y, gold);
        }
    }
}

void SceneRenderer::SolidRect(float x0, float y0, float x1, float y1, Color color) {
    // Looked up on each call, because clearing the atlas when the pixel scale changes drops the
    // white square as well.
    const AtlasRegion* white = atlas_->Find(WhiteKey);
    if (!white) {
        SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(px, nullptr, 0xffffffffu);
        white = &atlas_->Insert(WhiteKey, px);
        SDL_FreeSurface(px);
    }
    if (copies_) {
        const SDL_Color c = ToSdl(color);
        Flush();
        // The edges are rounded, not the size, so rectangles that share an edge meet without a
        // gap: one from 10.4 to 20.6 covers 10 to 21, and its neighbour starts at 21.
        const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
        const SDL_Rect dst{ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
        if (dst.w <= 0 || dst.h <= 0) return;
        const SoftBlitter::Mod mod{c.r, c.g, c.b, c.a};
        // One white row read for every row of the rectangle.
        const PixelBuffer white{white_.data(), 0, width_, height_, target_.alpha};
        // The white row is only width_ pixels long, so a wider rectangle can't read from it and
        // goes to the ways below.
        if (direct_ && dst.w <= width_ && dst.h <= height_ && SoftBlitter::Draws(white, target_, mod, c.a != 255)) {
            frame_->Own(white, {0, 0, dst.w, dst.h}, {dst.x, dst.y, dst.w, dst.h}, mod, c.a != 255);
            ++drawCalls_;
            return;
        }
        // An opaque white texture as large as the view, remade when the view's size changes.
        // Larger rectangles, or a texture that couldn't be made, end in a plain fill.
        if (!solid_ || solidW_ != width_ || solidH_ != height_) {
            if (solid_) SDL_DestroyTexture(solid_);
            solid_ = nullptr;
            solidW_ = width_;
            solidH_ = height_;
            if (SDL_Surface* white =
                    SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width_), std::max(1, height_), 32, targetFormat_)) {
                SDL_FillRect(white, nullptr, SDL_MapRGB(white->format, 255, 255, 255));
                solid_ = SDL_CreateTextureFromSurface(renderer_, white);
                SDL_FreeSurface(white);
            }
        }
        if (solid_ && dst.w <= solidW_ && dst.h <= solidH_) {
            // A tinted copy of an opaque picture blends far faster in the
            // software renderer than a blended fill of the same rectangle.
            const SDL_Rect src{0, 0, dst.w, dst.h};
            const SDL_BlendMode mode = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            if (direct_) {
                frame_->Copy(solid_, src, dst, mod, mode);
            } else {
                SDL_SetTextureColorMod(solid_, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(solid_, c.a);
                SDL_SetTextureBlendMode(solid_, mode);
                SDL_RenderCopy(renderer_, solid_, &src, &dst);
            }
        } else if (direct_) {
            frame_->Fill(dst, c);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &dst);
        }
        ++drawCalls_;
    } else {
        AtlasRegion mid = *white;  // sample the middle: no edge filtering
        mid.u0 = mid.u1 = (white->u0 + white->u1) * 0.5f;
        mid.v0 = mid.v1 = (white->v0 + white->v1) * 0.5f;
        const Vec2 q[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        Quad(mid, q, color, false, false);
    }
}

// Lays out one line of text in two passes: the first adds up the advances to align it, the second
// draws the glyphs.
void SceneRenderer::DrawText(const UiRect& r) {
    const UiText& t = *r.gameObject().Get<UiText>();
    if (t.color.a <= 0.0f || !glyphs_->HasFont()) return;
    const float scale = r.canvas->Scale() * std::fabs(r.cumulativeScale.y);
    // Glyphs are rasterised at whole pixel sizes, never below 4.
    const int px = std::max(4, static_cast<int>(std::lround(t.fontSize * scale)));
    const Vec2 a = r.canvas->CanvasToScreen(r.canvasMin), b = r.canvas->CanvasToScreen(r.canvasMax);
    const std::string& s = t.text();
    auto next = [&](size_t& i) -> uint32_t {  // UTF-8 decode, bad bytes read as '?'
        const auto c = static_cast<unsigned char>(s[i++]);
        // The lead byte gives the number of bytes to follow, and the shifted mask its payload
        // bits. For C3 A9, extra is 1 and the mask 0x1F, so 3 << 6 | 0x29 gives 0xE9. A sequence
        // cut off by the end of the text stops there.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        uint32_t cp = extra ? (c & (0x3F >> extra)) : c;
        while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
        return cp;
    };
    const auto face = t.display ? GlyphCache::Face::Display : GlyphCache::Face::Body;
    float width = 0;
    for (size_t i = 0; i < s.size();) width += static_cast<float>(glyphs_->Get(next(i), px, face).advance);
    float x0 = t.align == UiText::Align::Left    ? a.x
               : t.align == UiText::Align::Right ? b.x - width
                                                 : (a.x + b.x - width) * 0.5f;
    // Centres the line between the edges: 140 and 100 with a line height of 20 give a top of 110.
    // Whole pixels here and in x0 let glyphs be copied unscaled.
    const float top = std::round((a.y + b.y - static_cast<float>(glyphs_->LineHeight(px, face))) * 0.5f);
    x0 = std::round(x0);
    auto line = [&](float dx, float dy, Color color) {
        float x = x0 + dx;
        for (size_t i = 0; i < s.size();) {
            const GlyphCache::Glyph& g = glyphs_->Get(next(i), px, face);
            // A glyph without a picture still moves the pen by its advance.
            if (g.region && g.region->page >= 0) {
                const float w = static_cast<float>(g.region->w), h = static_cast<float>(g.region->h);
                const Vec2 q[4] = {{x, top + dy}, {x + w, top + dy}, {x + w, top + dy + h}, {x, top + dy + h}};
                Quad(*g.region, q, color, false, false);
            }
            x += static_cast<float>(g.advance);
        }
    };
    if (t.outline.a > 0.0f) {
        // Eight copies around the line, a little over a twentieth of its size.
        const float d = std::max(1.0f, std::round(static_cast<float>(px) * 0.06f));
        // The text's own alpha counts too, so the outline fades out together with the letters.
        const Color o{t.outline.r, t.outline.g, t.outline.b, t.outline.a * t.color.a};
        for (int k = 0; k < 8; ++k) {
            static constexpr float dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            // Diagonal copies are pulled in to about the same distance as the straight ones: for d
            // = 3 they move by 2 px each way. At d = 1 rounding keeps them at 1 px.
            const float n = k < 4 ? 1.0f : 0.7071f;
            line(std::round(dirs[k][0] * d * n), std::round(dirs[k][1] * d * n), o);
        }
    }
    // Drawn last, over the outline's copies.
    line(0, 0, t.color);
}

}  // namespace hop

/*
 * Finds or makes the picture asked for and reports where it sits on a texture page. A request
 * becomes a 64-bit key looked up in regions_; on a miss the SVG is rasterised, checked for
 * transparency, converted to the page's pixel format and packed. During a listing frame a miss is
 * noted in wanted_ instead, and Prepare() rasterises that list on helper threads, passing the
 * surfaces through prepared_ to the ordinary lookup path. Textures and the atlas's maps are
 * touched by the calling thread alone.
 */
#include "engine/render/SpriteAtlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/render/SpriteCache.hpp"

namespace hop {

struct SpriteAtlas::Page {
    SDL_Texture* texture = nullptr;
    PixelBuffer pixels;  // readable pages only
    int w = 0, h = 0;
    bool opaque = false;
    int shelfX = 0, shelfY = 0, shelfH = 0;  // shelf packing: rows of pictures
    // UploadResized nulls a texture it has destroyed, so this test prevents destroying it twice.
    // The renderer must outlive the atlas, as pages release their textures here.
    ~Page() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, uint32_t opaqueFormat)
    : renderer_(renderer),
      opaqueFormat_(opaqueFormat ? opaqueFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888)) {
    SDL_RendererInfo info{};
    readable_ =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}
SpriteAtlas::~SpriteAtlas() {
    for (auto& [key, surface] : prepared_) SDL_FreeSurface(surface);
}

void SpriteAtlas::Clear() {
    // prepared_ holds raw surfaces, which the map would not free. Regions handed out before this
    // call are gone and page numbers start again from 0, so callers must ask anew.
    for (auto& [key, surface] : prepared_) SDL_FreeSurface(surface);
    prepared_.clear();
    wanted_.clear();
    pages_.clear();
    regions_.clear();
    keptLarge_.clear();
    resized_.clear();
}

SDL_Texture* SpriteAtlas::PageTexture(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page]->texture : nullptr;
}

size_t SpriteAtlas::PageBytes() const {
    size_t bytes = 0;
    for (const auto& p : pages_)
        if (p->texture) bytes += static_cast<size_t>(p->w) * static_cast<size_t>(p->h) * 4;
    return bytes;
}

bool SpriteAtlas::PagePixels(int page, PixelBuffer& out) const {
    if (page < 0 || page >= static_cast<int>(pages_.size()) || !pages_[page]->pixels.pixels) return false;
    out = pages_[page]->pixels;
    return true;
}

const AtlasRegion* SpriteAtlas::Find(uint64_t key) const {
    auto it = regions_.find(key);
    return it == regions_.end() ? nullptr : &it->second;
}

bool SpriteAtlas::Place(int w, int h, bool opaque, int& page, int& x, int& y, bool own) {
    constexpr int pad = 1;  // keeps linear filtering from bleeding neighbours in
    // The padding counts too: a picture 512 pixels wide needs 513 and gets its own page, while one
    // of 511 still fits a shared page.
    own = own || w + pad > PageSize || h + pad > PageSize;
    for (size_t i = 0; i < pages_.size() && !own; ++i) {
        Page& p = *pages_[i];
        if (p.opaque != opaque || p.w != PageSize || p.h != PageSize) continue;
        // Pictures fill a shelf from left to right, and the tallest one sets where the next shelf
        // starts. Three of 200 x 100 go to (0, 0), (201, 0) and, as 402 + 201 exceeds 512, (0,
        // 101).
        if (p.shelfX + w + pad > p.w) {  // next shelf
            p.shelfY += p.shelfH + pad;
            p.shelfX = 0;
            p.shelfH = 0;
        }
        if (p.shelfX + w + pad <= p.w && p.shelfY + h + pad <= p.h) {
            page = static_cast<int>(i);
            x = p.shelfX;
            y = p.shelfY;
            p.shelfX += w + pad;
            p.shelfH = std::max(p.shelfH, h);
            return true;
        }
    }
    auto p = std::make_unique<Page>();
    p->w = own ? w + pad : PageSize;
    p->h = own ? h + pad : PageSize;
    p->opaque = opaque;
    const uint32_t format = opaque ? opaqueFormat_ : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    p->texture = SDL_CreateTexture(renderer_, format,
                                   readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, p->w, p->h);
    if (!p->texture) return false;
    SDL_SetTextureBlendMode(p->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A fresh texture holds garbage on some back ends: clear it once.
    std::vector<uint32_t> zero(static_cast<size_t>(p->w), 0u);
    for (int row = 0; row < p->h; ++row) {
        SDL_Rect r{0, row, p->w, 1};
        SDL_UpdateTexture(p->texture, &r, zero.data(), p->w * 4);
    }
    if (readable_ && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888)) {
        // The software renderer locks a streaming texture in place: its
        // memory is the picture. Kept only if a probe pixel reads back.
        void* px = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(p->texture, nullptr, &px, &pitch) == 0) {
            SDL_UnlockTexture(p->texture);
            // The locked pointer is used after the unlock, so it is tested first: a value written
            // through SDL must show up at that address. Otherwise pixels stays empty and
            // PagePixels refuses the page.
            const uint32_t probe = 0x5A3C96E1u;
            const SDL_Rect first{0, 0, 1, 1};
            SDL_UpdateTexture(p->texture, &first, &probe, 4);
            if (px && *static_cast<const uint32_t*>(px) == probe)
                p->pixels = {static_cast<uint32_t*>(px), pitch, p->w, p->h, format == SDL_PIXELFORMAT_ARGB8888};
            SDL_UpdateTexture(p->texture, &first, zero.data(), 4);
        }
    }
    pages_.push_back(std::move(p));
    if (own) {
        Page& mine = *pages_.back();
        mine.shelfX = mine.w;  // full: nothing else goes on it
        mine.shelfY = 0;
        mine.shelfH = mine.h;
        page = static_cast<int>(pages_.size() - 1);
        x = y = 0;
        return true;
    }
    // The new shared page is empty and the picture is known to fit it, so this second pass goes no
    // deeper.
    return Place(w, h, opaque, page, x, y);
}

const AtlasRegion& SpriteAtlas::Insert(uint64_t key, SDL_Surface* surface) {
    // A failed upload is stored as well, with page -1, so later lookups return it and do not try
    // again.
    return regions_[key] = Upload(surface, false);
}

const AtlasRegion& SpriteAtlas::UploadResized(Resized& slot, SDL_Surface* surface) {
    // The new size goes on a page of its own, which then takes the old one's
    // place: the old size's memory is given back and page numbers stay put.
    const int old = slot.region.page;
    if (old >= 0 && old < static_cast<int>(pages_.size())) {
        SDL_DestroyTexture(pages_[old]->texture);
        pages_[old]->texture = nullptr;
        pages_[old]->pixels = PixelBuffer{};
    }
    AtlasRegion region = Upload(surface, true);
    if (region.page >= 0 && old >= 0 && region.page != old) {
        // An own page is appended at the end, so the entry erased after this move is the last one.
        // No other page changes its number, and the regions already stored stay right.
        pages_[old] = std::move(pages_[region.page]);
        pages_.erase(pages_.begin() + region.page);
        region.page = old;
    }
    slot.region = region;
    return slot.region;
}

AtlasRegion SpriteAtlas::Upload(SDL_Surface* surface, bool own) {
    AtlasRegion region;
    if (!surface || surface->w <= 0 || surface->h <= 0) return region;
    // The alpha is read from the picture as it comes (SVG rasters are ABGR),
    // so each picture is converted once, straight to the page's format: a
    // full-screen background converted twice cost several milliseconds of
    // the first frame.
    SDL_Surface* source = surface;
    if (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0)
        source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return region;
    const uint32_t amask = source->format->Amask;
    bool opaque = true;
    SDL_LockSurface(source);
    for (int row = 0; row < source->h && opaque; ++row) {
        const auto* px =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + row * source->pitch);
        for (int col = 0; col < source->w; ++col)
            if ((px[col] & amask) != amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(source);
    // Opaque art is stored as the target stores pixels: no conversion per copy.
    const uint32_t format = opaque ? opaqueFormat_ : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* pixels = source->format->format == format ? source : SDL_ConvertSurfaceFormat(source, format, 0);
    int page = -1, x = 0, y = 0;
    if (pixels && Place(pixels->w, pixels->h, opaque, page, x, y, own)) {
        SDL_Rect r{x, y, pixels->w, pixels->h};
        SDL_LockSurface(pixels);
        SDL_UpdateTexture(pages_[page]->texture, &r, pixels->pixels, pixels->pitch);
        SDL_UnlockSurface(pixels);
        // Texture coordinates are fractions of this page's size, which differs for own pages. A
        // picture 64 pixels wide at x 65 on a shared page gets u0 = 65 / 512 and u1 = 129 / 512.
        const float pw = static_cast<float>(pages_[page]->w), ph = static_cast<float>(pages_[page]->h);
        region = {page, x / pw, y / ph, (x + pixels->w) / pw, (y + pixels->h) / ph, x, y, pixels->w, pixels->h, opaque};
    }
    if (pixels && pixels != source) SDL_FreeSurface(pixels);
    if (source != surface) SDL_FreeSurface(source);
    return region;
}

uint64_t SpriteAtlas::PreparedKey(int sprite, int w, int h) {
    // Sprite id in the upper 32 bits, then 16 bits each for width and height: sprite 3 at 64 x 32
    // gives 0x0000000300400020. Prepare() takes the size back out of the key.
    return (static_cast<uint64_t>(static_cast<uint32_t>(sprite)) << 32) | (static_cast<uint64_t>(w & 0xFFFF) << 16) |
           static_cast<uint64_t>(h & 0xFFFF);
}

void SpriteAtlas::StartListing() {
    listing_ = true;
    wanted_.clear();
}

void SpriteAtlas::Prepare() {
    // Must come first: the SpriteRegion calls below would otherwise list the sprites again instead
    // of placing them.
    listing_ = false;
    std::vector<Wanted> todo;
    for (const Wanted& w : wanted_)
        if (!prepared_.count(w.raster) &&
            std::none_of(todo.begin(), todo.end(), [&](const Wanted& t) { return t.raster == w.raster; }))
            todo.push_back(w);
    wanted_.clear();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores and 10 rasters this is min(7, 4, 10) = 4 helpers. An empty list gives 0 and
    // returns before entry 0 is read below.
    const size_t helpers = std::min<size_t>({cores - 1, 4, todo.size()});
    if (helpers == 0) return;  // one core: rasterised as the next frame asks
    // Largest first, so the longest raster starts at once.
    auto area = [](uint64_t k) { return ((k >> 16) & 0xFFFF) * (k & 0xFFFF); };
    std::sort(todo.begin(), todo.end(),
              [&](const Wanted& a, const Wanted& b) { return area(a.raster) > area(b.raster); });
    // The helpers rasterise; this thread puts each raster on its page as it
    // comes. Rasters in flight are held to the largest one and 1 MB more, so
    // the start costs no more memory than drawing as it goes.
    auto bytes = [&](size_t i) { return area(todo[i].raster) * 4; };
    // After the sort, entry 0 is the largest. If it is 1024 x 512 it takes 2 MB, the budget is 3
    // MB, and a 512 x 512 raster of 1 MB can just run beside it.
    const uint64_t budget = bytes(0) + (1u << 20);
    std::mutex lock;
    std::condition_variable ready, room;
    std::vector<std::pair<size_t, SDL_Surface*>> done;
    uint64_t inFlight = 0;
    size_t next = 0;
    auto work = [&] {
        for (;;) {
            size_t i;
            {
                std::unique_lock<std::mutex> hold(lock);
                room.wait(hold,
                          [&] { return next >= todo.size() || inFlight == 0 || inFlight + bytes(next) <= budget; });
                if (next >= todo.size()) return;
                i = next++;
                inFlight += bytes(i);
            }
            const uint64_t k = todo[i].raster;
            SDL_Surface* s = RasteriseSvg(Sprite{static_cast<int>(k >> 32)}, static_cast<int>((k >> 16) & 0xFFFF),
                                          static_cast<int>(k & 0xFFFF));
            std::lock_guard<std::mutex> hold(lock);
            done.emplace_back(i, s);
            ready.notify_one();
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    for (size_t placed = 0; placed < todo.size(); ++placed) {
        std::pair<size_t, SDL_Surface*> got;
        {
            std::unique_lock<std::mutex> hold(lock);
            ready.wait(hold, [&] { return !done.empty(); });
            got = done.back();
            done.pop_back();
        }
        const Wanted& w = todo[got.first];
        const Sprite sprite{static_cast<int>(w.raster >> 32)};
        // Rasterise(), reached through the call below, takes the surface out of prepared_ again,
        // since the same size and key are worked out there. After a null it tries once more, then
        // draws the placeholder.
        if (got.second) prepared_[w.raster] = got.second;
        if (w.sized)
            SpriteRegionSized(sprite, static_cast<int>((w.raster >> 16) & 0xFFFF), static_cast<int>(w.raster & 0xFFFF));
        else
            SpriteRegion(sprite, w.scale);
        {
            std::lock_guard<std::mutex> hold(lock);
            // The bytes are given back after placing, not after rasterising, so finished surfaces
            // waiting in done still count against the budget.
            inFlight -= bytes(got.first);
        }
        room.notify_all();
    }
    for (std::thread& t : threads) t.join();
}

SDL_Surface* SpriteAtlas::Rasterise(Sprite sprite, int w, int h) {
    if (auto it = prepared_.find(PreparedKey(sprite.id, w, h)); it != prepared_.end()) {
        SDL_Surface* s = it->second;
        prepared_.erase(it);
        return s;
    }
    if (SDL_Surface* s = RasteriseSvg(sprite, w, h)) return s;
    // Placeholder: magenta and white checks, impossible to miss on screen.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const int cell = std::max(4, std::min(w, h) / 4);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = ((x / cell + y / cell) & 1) ? 0xffff00ffu : 0xffffffffu;
    }
    return s;
}

// The SVG rasterised, or null. Safe on any thread while no sprite is loaded.
SDL_Surface* SpriteAtlas::RasteriseSvg(Sprite sprite, int w, int h) {
    const SpriteInfo* info = SpriteCache::Info(sprite);
    SDL_Surface* s = nullptr;
    if (info && info->ok) {
        // SDL reads the SVG text in place, without a copy, so info->svg must not change until the
        // stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(info->svg.data(), static_cast<int>(info->svg.size()));
        s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        if (!s || s->w <= 0 || s->h <= 0) {
            std::fprintf(stderr, "hopscape: cannot rasterise sprite %s: %s\n", info->path.c_str(), IMG_GetError());
            if (s) SDL_FreeSurface(s);
            s = nullptr;
        }
    }
    return s;
}

const AtlasRegion& SpriteAtlas::SpriteRegion(Sprite sprite, float scale) {
    // One raster per sprite and drawing scale; the scale is quantised so
    // rounding noise does not make copies.
    const uint32_t q = static_cast<uint32_t>(std::lround(scale * 4096.0f));
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(sprite.id)) << 32) | q;
    if (auto it = regions_.find(key); it != regions_.end()) return it->second;
    const SpriteInfo* info = SpriteCache::Info(sprite);
    const float sw = info ? info->size.x : 64.0f, sh = info ? info->size.y : 64.0f;
    const int w = std::max(1, static_cast<int>(std::lround(sw * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(sh * scale)));
    if (listing_) {
        wanted_.push_back({PreparedKey(sprite.id, w, h), scale, false});
        return absent_;
    }
    SDL_Surface* s = Rasterise(sprite, w, h);
    ++rasterCount_;
    const AtlasRegion& r = Insert(key, s);
    if (s) SDL_FreeSurface(s);
    return r;
}

const AtlasRegion& SpriteAtlas::SpriteRegionSized(Sprite sprite, int w, int h) {
    // The key below has room for 15 bits each, so larger sizes are cut to 32767. Width sits in
    // bits 15 to 29, height in bits 0 to 14: 256 x 128 gives a lower half of 0x80800080.
    w = std::clamp(w, 1, 0x7FFF);
    h = std::clamp(h, 1, 0x7FFF);
    // Bit 31 apart from the scale keys; bit 63 is the glyphs'.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(sprite.id) & 0x7FFFFFFFu) << 32) | (1u << 31) |
                         (static_cast<uint32_t>(w) << 15) | static_cast<uint32_t>(h);
    if (auto it = regions_.find(key); it != regions_.end()) return it->second;
    // This must stay before the keptLarge_ test, which records the sprite: a listing frame would
    // otherwise use up its first large size.
    if (listing_) {
        wanted_.push_back({PreparedKey(sprite.id, w, h), 0.0f, true});
        return absent_;
    }
    // The first large size stays on a page; later ones are an animation's.
    const bool resizing = w * h >= ResizedArea && !keptLarge_.insert(sprite.id).second;
    if (resizing) {
        Resized& slot = resized_[sprite.id];
        // In-between sizes are not in regions_, so a repeated one is recognised here. A slot whose
        // upload failed has page -1 and is tried again.
        if (slot.region.page >= 0 && slot.w == w && slot.h == h) return slot.region;
        slot.w = w;
        slot.h = h;
    }
    SDL_Surface* s = Rasterise(sprite, w, h);
    ++rasterCount_;
    const AtlasRegion& r = resizing ? UploadResized(resized_[sprite.id], s) : Insert(key, s);
    if (s) SDL_FreeSurface(s);
    return r;
}

}  // namespace hop

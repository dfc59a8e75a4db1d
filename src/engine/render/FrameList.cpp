/*
 * Records a frame's draws with a hash of each, then redraws the screen tiles whose combined hash
 * differs from the last frame's. Begin comes first, since recording clips to its target and
 * Execute walks its tile grid; the recording calls then append in drawing order, and Execute
 * compares, chooses a full or partial redraw and runs the draws. Own copies write straight into
 * the target's pixels while the other kinds go through SDL's queue, so that queue is flushed
 * whenever drawing passes from SDL to an own copy.
 */
#include "engine/render/FrameList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hop {
namespace {

// A running hash in which order counts: each value is mixed into the result of those before it, so
// swapping two overlapping draws changes their tiles' hashes. The shift carries high bits down
// into the low ones.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    Hash& operator<<(uint64_t v) {
        h = (h ^ v) * 1099511628211ull;
        h ^= h >> 29;
        return *this;
    }
    Hash& operator<<(float v) {
        // Hashed by bit pattern, so 0.0f and -0.0f count as different, which costs at most a
        // needless redraw.
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);  // std::bit_cast is missing from the browser build's library
        return *this << static_cast<uint64_t>(bits);
    }
    Hash& operator<<(int v) { return *this << static_cast<uint64_t>(static_cast<uint32_t>(v)); }
    Hash& operator<<(const void* p) { return *this << static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }
    Hash& operator<<(PixelRect r) { return *this << r.x << r.y << r.w << r.h; }
    Hash& operator<<(SDL_Rect r) { return *this << r.x << r.y << r.w << r.h; }
    Hash& operator<<(SoftBlitter::Mod m) {
        return *this << static_cast<uint64_t>(m.r | m.g << 8 | m.b << 16 | static_cast<uint32_t>(m.a) << 24);
    }
};

PixelRect Intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet get a size of zero, not a negative one: x 0 to 10 against x 20
    // to 25 gives max(0, 10 - 20) = 0 wide.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Empty(PixelRect r) { return r.w <= 0 || r.h <= 0; }

}  // namespace

void FrameList::Begin(const PixelBuffer& target) {
    target_ = target;
    // The kept pixels can be built on only if this is the same buffer with the same layout;
    // otherwise the next Execute draws everything.
    if (target.pixels != last_.pixels || target.w != last_.w || target.h != last_.h || target.pitch != last_.pitch ||
        target.alpha != last_.alpha)
        valid_ = false;
    last_ = target;
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    // Rounded up so that a partial tile at the edge counts: 100 pixels give (100 + 31) / 32 = 4
    // columns, the last one 4 pixels wide.
    const int cols = (target.w + Tile - 1) / Tile, rows = (target.h + Tile - 1) / Tile;
    if (cols != cols_ || rows != rows_) {
        cols_ = cols;
        rows_ = rows;
        tileHash_.assign(static_cast<size_t>(cols * rows), 0);
        lastHash_.assign(static_cast<size_t>(cols * rows), 0);
        dirty_.assign(static_cast<size_t>(cols * rows), 0);
        valid_ = false;
    }
    sdlPending_ = true;  // whatever was queued before this frame
}

// The reference holds only until the next Add, which may move the list's storage.
FrameList::Op& FrameList::Add(Kind kind, PixelRect bounds) {
    Op& op = ops_.emplace_back();
    op.kind = kind;
    // Clipping here keeps the tile indices that Execute derives from the bounds inside the grid.
    op.bounds = Intersect(bounds, {0, 0, target_.w, target_.h});
    return op;
}

PixelRect FrameList::Bounds(float x0, float y0, float x1, float y1) const {
    // A pixel of margin: SDL rounds float rectangles its own way.
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    return {l, t, r - l, b - t};
}

void FrameList::Own(const PixelBuffer& from, PixelRect src, PixelRect dst, SoftBlitter::Mod mod, bool blend,
                    bool asScaled, const AlphaRuns* runs, PixelRect origin) {
    Op& op = Add(Kind::Own, dst);
    op.from = from;
    op.runs = runs;
    op.origin = origin;
    op.src = src;
    op.dst = dst;
    op.mod = mod;
    op.blend = blend;
    op.asScaled = asScaled;
    // The leading number differs for each kind, so draws of two kinds with like fields still hash
    // apart. The source enters by address and layout, not by its pixel values.
    op.hash =
        (Hash() << 1 << from.pixels << from.pitch << src << dst << mod << (blend ? 1 : 0) << (asScaled ? 1 : 0)).h;
}

void FrameList::Copy(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SoftBlitter::Mod mod, SDL_BlendMode blend) {
    Op& op = Add(Kind::Copy, {dst.x, dst.y, dst.w, dst.h});
    op.texture = texture;
    op.sdlSrc = src;
    op.sdlDst = dst;
    op.mod = mod;
    op.sdlBlend = blend;
    op.hash = (Hash() << 2 << static_cast<const void*>(texture) << src << dst << mod << static_cast<int>(blend)).h;
}

void FrameList::CopyScaled(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, SoftBlitter::Mod mod) {
    Op& op = Add(Kind::CopyScaled, Bounds(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h));
    op.texture = texture;
    op.sdlSrc = src;
    op.scaledDst = dst;
    op.mod = mod;
    op.hash = (Hash() << 3 << static_cast<const void*>(texture) << src << dst.x << dst.y << dst.w << dst.h << mod).h;
}

void FrameList::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                         bool blend) {
    // Starts inside out, so the first vertex sets all four sides.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Hash h;
    h << 4 << static_cast<const void*>(texture) << (blend ? 1 : 0);
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
        h << v.position.x << v.position.y << v.tex_coord.x << v.tex_coord.y
          << static_cast<uint64_t>(v.color.r | v.color.g << 8 | v.color.b << 16 |
                                   static_cast<uint32_t>(v.color.a) << 24);
    }
    for (int i : indices) h << i;
    Op& op = Add(Kind::Geometry, Bounds(x0, y0, x1, y1));
    op.texture = texture;
    op.blend = blend;
    // Taken before the append below, while the sizes still mark where this draw's share begins.
    // The indices stay relative to the draw's own first vertex, which is why Run passes an offset
    // vertex pointer.
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = static_cast<int>(vertices.size());
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = static_cast<int>(indices.size());
    op.hash = h.h;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void FrameList::Fill(SDL_Rect dst, SDL_Color color) {
    Op& op = Add(Kind::Fill, {dst.x, dst.y, dst.w, dst.h});
    op.sdlDst = dst;
    op.color = color;
    op.hash =
        (Hash() << 5 << dst
                << static_cast<uint64_t>(color.r | color.g << 8 | color.b << 16 | static_cast<uint32_t>(color.a) << 24))
            .h;
}

// SDL's queued draws must reach the pixels before our blitter touches them, or they would land on
// top of later copies. The flag lets a run of own copies flush just once.
void FrameList::Sync() {
    if (!sdlPending_) return;
    SDL_RenderFlush(renderer_);
    sdlPending_ = false;
}

void FrameList::Run(const Op& op) {
    if (op.kind == Kind::Own) {
        Sync();
        SoftBlitter::Copy(op.from, op.src, target_, op.dst, op.mod, op.blend, op.asScaled, op.runs, op.origin);
        return;
    }
    sdlPending_ = true;
    switch (op.kind) {
        case Kind::Copy:
            // These settings stay on the texture between draws, so an earlier draw's values would
            // carry over if they were not set each time.
            SDL_SetTextureColorMod(op.texture, op.mod.r, op.mod.g, op.mod.b);
            SDL_SetTextureAlphaMod(op.texture, op.mod.a);
            SDL_SetTextureBlendMode(op.texture, op.sdlBlend);
            SDL_RenderCopy(renderer_, op.texture, &op.sdlSrc, &op.sdlDst);
            break;
        case Kind::CopyScaled:
            SDL_SetTextureColorMod(op.texture, op.mod.r, op.mod.g, op.mod.b);
            SDL_SetTextureAlphaMod(op.texture, op.mod.a);
            SDL_RenderCopyF(renderer_, op.texture, &op.sdlSrc, &op.scaledDst);
            break;
        case Kind::Geometry:
            if (op.blend) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, op.texture, vertices_.data() + op.firstVertex, op.vertexCount,
                               indices_.data() + op.firstIndex, op.indexCount);
            break;
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRect(renderer_, &op.sdlDst);
            break;
        case Kind::Own:
            break;
    }
}

void FrameList::Execute() {
    // Each tile's hash is that of the draws over it, in order.
    std::fill(tileHash_.begin(), tileHash_.end(), 0);
    // Calls `each` with the index of every tile under `b`. The last pixel is b.x + b.w - 1, so
    // from x 0 a width of 32 stays in column 0 and a width of 33 reaches column 1.
    auto tiles = [&](PixelRect b, auto&& each) {
        if (Empty(b)) return;
        const int c0 = b.x / Tile, c1 = (b.x + b.w - 1) / Tile, r0 = b.y / Tile, r1 = (b.y + b.h - 1) / Tile;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) each(static_cast<size_t>(r * cols_ + c));
    };
    for (const Op& op : ops_) tiles(op.bounds, [&](size_t t) { tileHash_[t] = (Hash() << tileHash_[t] << op.hash).h; });

    size_t changed = 0;
    if (valid_) {
        // Stores the tile's flag and counts it in one step. A draw that went away shows as well,
        // since its hash is no longer mixed into the tiles it covered.
        for (size_t t = 0; t < tileHash_.size(); ++t) changed += (dirty_[t] = tileHash_[t] != lastHash_[t]);
        // SDL's draws are drawn whole: a tile they share with a changed one
        // changes too, until no more do.
        for (bool grew = changed > 0; grew;) {
            // Ends because tiles only go from clean to dirty. Say draw A covers tiles 1 and 2, a
            // later draw B covers 2 and 3, and only 3 changed: the first pass dirties 2 through B,
            // the second dirties 1 through A, the third finds nothing.
            grew = false;
            for (const Op& op : ops_) {
                if (op.kind == Kind::Own || Empty(op.bounds)) continue;
                bool touches = false;
                tiles(op.bounds, [&](size_t t) { touches = touches || dirty_[t]; });
                if (!touches) continue;
                tiles(op.bounds, [&](size_t t) {
                    if (!dirty_[t]) {
                        dirty_[t] = 1;
                        ++changed;
                        grew = true;
                    }
                });
            }
        }
    }
    // This frame's hashes become the ones to compare with next time; the old array is zeroed and
    // reused by the next Execute.
    std::swap(tileHash_, lastHash_);
    // Mostly changed (the view scrolled): drawing it all is no dearer.
    full_ = !valid_ || changed * 4 > static_cast<size_t>(cols_ * rows_) * 3;
    valid_ = true;
    // Full means more than three quarters of the tiles: of 80 tiles, 60 dirty ones are still drawn
    // in parts and 61 are not. When the frame was not valid, dirty_ was not refreshed, and this
    // path does not read it.
    if (full_) {
        redrawn_ = static_cast<long>(target_.w) * target_.h;
        for (const Op& op : ops_) Run(op);
        return;
    }
    // Changed tiles as rectangles, runs of them along each row of tiles.
    dirtyRects_.clear();
    redrawn_ = 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_;) {
            if (!dirty_[static_cast<size_t>(r * cols_ + c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols_ && dirty_[static_cast<size_t>(r * cols_ + end)]) ++end;
            // Dirty columns 2 and 3 in row 1 give {64, 32, 64, 32}. The clip matters in the last
            // column and row, whose tiles may reach past the target.
            const PixelRect rect =
                Intersect({c * Tile, r * Tile, (end - c) * Tile, Tile}, {0, 0, target_.w, target_.h});
            dirtyRects_.push_back(rect);
            redrawn_ += static_cast<long>(rect.w) * rect.h;
            c = end;
        }
    if (dirtyRects_.empty()) return;
    for (const Op& op : ops_) {
        if (op.kind != Kind::Own) {
            bool hit = false;
            for (const PixelRect& d : dirtyRects_) hit = hit || !Empty(Intersect(d, op.bounds));
            // Run once however many rectangles it meets, since a second run would blend twice. The
            // spreading above has made all its tiles dirty, so drawing it whole touches no kept
            // pixels.
            if (hit) Run(op);
            continue;
        }
        for (const PixelRect& d : dirtyRects_) {
            const PixelRect part = Intersect(d, op.bounds);
            if (Empty(part)) continue;
            Sync();
            // Moves the source by as much as the part is inset in the destination, one source
            // pixel to one target pixel: with dst.x 100, part.x 128 and src.x 10, reading starts
            // at 38.
            const PixelRect src{op.src.x + part.x - op.dst.x, op.src.y + part.y - op.dst.y, part.w, part.h};
            SoftBlitter::Copy(op.from, src, target_, part, op.mod, op.blend, op.asScaled, op.runs, op.origin);
        }
    }
}

}  // namespace hop

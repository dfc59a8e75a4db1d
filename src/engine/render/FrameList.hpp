#pragma once
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/SoftBlitter.hpp"

namespace hop {

// One software-rendered frame as a list of draws, run when the frame is
// complete. The target keeps the last frame's pixels, so only the screen
// tiles whose draws changed since then are drawn again: a still view costs
// next to nothing, and every pixel comes out as a full redraw would give it.
// Our own copies are clipped to the changed tiles; SDL's draws are never
// clipped (a clipped scaled copy samples differently), so the tiles they
// touch are redrawn whole.
class FrameList {
public:
    static constexpr int Tile = 32;  // pixels square

    explicit FrameList(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A new frame into `target`, the renderer's own pixels.
    void Begin(const PixelBuffer& target);
    // A copy our blitter draws (SoftBlitter::Draws holds for it).
    // `runs`: the runs of the picture whose top-left is `origin` on `from`.
    void Own(const PixelBuffer& from, PixelRect src, PixelRect dst, SoftBlitter::Mod mod, bool blend,
             bool asScaled = false, const AlphaRuns* runs = nullptr, PixelRect origin = {});
    void Copy(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SoftBlitter::Mod mod, SDL_BlendMode blend);
    // A scaled copy in the texture's blend mode of the moment.
    void CopyScaled(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, SoftBlitter::Mod mod);
    // `blend`: set the texture to blend first (opaque pages).
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                  bool blend);
    void Fill(SDL_Rect dst, SDL_Color color);
    // Draws what changed; SDL's part may still sit in its queue.
    void Execute();
    // The target's pixels were drawn over by someone else: draw all next time.
    void Invalidate() { valid_ = false; }

    // Of the last frame: pixels drawn again, and whether all were.
    long redrawn() const { return redrawn_; }
    bool wasFull() const { return full_; }

private:
    enum class Kind : uint8_t { Own, Copy, CopyScaled, Geometry, Fill };
    struct Op {
        Kind kind;
        PixelRect bounds;  // the pixels it may touch, inside the target
        uint64_t hash;
        PixelBuffer from;
        PixelRect src, dst, origin;
        const AlphaRuns* runs;
        SoftBlitter::Mod mod;
        bool blend, asScaled;
        SDL_Texture* texture;
        SDL_Rect sdlSrc, sdlDst;
        SDL_FRect scaledDst;
        SDL_BlendMode sdlBlend;
        int firstVertex, vertexCount, firstIndex, indexCount;
        SDL_Color color;
    };
    Op& Add(Kind kind, PixelRect bounds);
    PixelRect Bounds(float x0, float y0, float x1, float y1) const;
    void Run(const Op& op);
    void Sync();

    SDL_Renderer* renderer_;
    PixelBuffer target_, last_;
    bool valid_ = false, sdlPending_ = false, full_ = true;
    long redrawn_ = 0;
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int cols_ = 0, rows_ = 0;
    std::vector<uint64_t> tileHash_, lastHash_;
    std::vector<uint8_t> dirty_;
    std::vector<PixelRect> dirtyRects_;
};

}  // namespace hop

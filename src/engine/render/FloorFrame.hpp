#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace hop {

// SDL's own floor for a frame: a clear and one copy of a target-sized
// picture in the target's format, the least a frame can cost, for comparing
// frame costs against.
class FloorFrame {
public:
    explicit FloorFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    // Draws it (not presented, not flushed) for a `format` target.
    void Draw(uint32_t format);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace hop

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace hop {

class Engine;
class FloorFrame;

// Runs the engine in a real window: polls the platform, paces frames to the
// target rate and hands each frame to the renderer.
class WindowHost {
public:
    WindowHost();
    ~WindowHost();

    bool Open(const std::string& title, int width, int height, std::string* error);
    // Runs until the window closes. `render` draws the frame after the
    // engine ran it; the host presents it. In the browser the page owns the
    // loop: Run hands it a frame callback and never returns.
    void Run(Engine& engine, const std::function<void()>& render);
    void RequestQuit() { quit_ = true; }
    void ToggleFullscreen();

    // Puts the renderer's frame on screen (Run does it after each frame).
    void Present();
    // SDL's own floor for a frame, without presenting it: a clear and one
    // copy of a window-sized picture in the window's format, for comparing
    // frame costs against.
    void DrawFloor();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The window's pixel format, for pictures that are copied straight to it.
    uint32_t PixelFormat() const;
    // Every platform event of the frame, before the engine runs it (the input
    // layer queues them and turns them into button events in phase 1).
    std::function<void(const SDL_Event&)> onEvent;
    // Invoked once right after the first frame is presented.
    std::function<void()> onFirstFrame;
    // Asked after `render`: true when the frame changed no pixel, so the
    // window already shows it and presenting it again is skipped (a still
    // menu or a paused level then costs next to nothing). Any window event
    // presents the next frame regardless. Desktop only.
    std::function<bool()> frameUnchanged;

private:
    bool Frame();  // one frame of Run; false once the window closed
    static void WebFrame(void* host);

    SDL_Window* window_ = nullptr;
    Engine* engine_ = nullptr;
    std::function<void()> render_;
    uint64_t last_ = 0;
    bool first_ = true;
    bool presentNext_ = true;  // a window event: the window may need its pixels again
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FloorFrame> floor_;  // DrawFloor's
    bool quit_ = false;
};

}  // namespace hop

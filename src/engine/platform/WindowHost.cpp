#include "engine/platform/WindowHost.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/render/FloorFrame.hpp"
#include "engine/render/Screen.hpp"

namespace hop {

WindowHost::WindowHost() = default;

WindowHost::~WindowHost() {
    floor_.reset();  // its picture belongs to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

#ifndef __EMSCRIPTEN__
namespace {
// Shrinks the asked size, keeping its shape, to fit the usable area of the
// first display (a laptop screen smaller than the default window).
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Room for the window's frame and title bar.
    const double roomW = usable.w * 0.95, roomH = usable.h * 0.9;
    const double k = std::min(roomW / width, roomH / height);
    if (k >= 1.0) return;
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}
}  // namespace
#endif

bool WindowHost::Open(const std::string& title, int width, int height, std::string* error) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // The game reads no typed text, so X's input method needs no compose
    // table: parsing the locale's (thousands of lines) made opening the
    // window more than twice as slow. A table the player names still counts.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The canvas fills the page; SDL scales it to the device pixel ratio.
    width = EM_ASM_INT({ return window.innerWidth; });
    height = EM_ASM_INT({ return window.innerHeight; });
#else
    FitToDisplay(width, height);
#endif
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    int w = width, h = height;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
    return true;
}

void WindowHost::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

void WindowHost::DrawFloor() {
    if (!renderer_) return;
    if (!floor_) floor_ = std::make_unique<FloorFrame>(renderer_);
    floor_->Draw(PixelFormat());
}

uint32_t WindowHost::PixelFormat() const { return window_ ? SDL_GetWindowPixelFormat(window_) : 0; }

void WindowHost::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowHost::Run(Engine& engine, const std::function<void()>& render) {
    engine_ = &engine;
    render_ = render;
    last_ = SDL_GetPerformanceCounter();
    first_ = true;
#ifdef __EMSCRIPTEN__
    // The browser calls each frame at its display rate; the engine's fixed
    // step and accumulator turn that into physics steps as on the desktop.
    emscripten_set_main_loop_arg(&WindowHost::WebFrame, this, 0, 1);
#else
    while (Frame()) {
        // Pace to the target frame rate without vertical sync.
        const uint64_t freq = SDL_GetPerformanceFrequency();
        const int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
        const double target = 1.0 / fps;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(freq);
        if (spent < target) SDL_Delay(static_cast<uint32_t>((target - spent) * 1000.0));
    }
#endif
}

void WindowHost::WebFrame(void* host) {
    auto* self = static_cast<WindowHost*>(host);
    if (!self->Frame()) {
#ifdef __EMSCRIPTEN__
        emscripten_cancel_main_loop();
#endif
    }
}

bool WindowHost::Frame() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - last_) / static_cast<double>(freq);
    last_ = now;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) quit_ = true;
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
            (ev.key.keysym.sym == SDLK_F11 || (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT))))
            ToggleFullscreen();
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The new size holds for the whole frame: the camera and the UI read it.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            Screen::SetSize(w, h);
        }
        if (ev.type == SDL_WINDOWEVENT) presentNext_ = true;
        if (onEvent) onEvent(ev);
    }
    if (quit_) return false;
    engine_->RunFrame(delta);
    if (render_) {
        render_();
    } else {
        SDL_SetRenderDrawColor(renderer_, 120, 190, 240, 255);
        SDL_RenderClear(renderer_);
    }
#ifdef __EMSCRIPTEN__
    const bool still = false;
#else
    const bool still = !first_ && !presentNext_ && frameUnchanged && frameUnchanged();
#endif
    presentNext_ = false;
    if (!still) SDL_RenderPresent(renderer_);
    if (first_) {
        first_ = false;
        if (onFirstFrame) onFirstFrame();
    }
    return true;
}

}  // namespace hop

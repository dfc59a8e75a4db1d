#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/System.hpp"

union SDL_Event;

namespace hop {

class UiEventSystem;

// Phase 1: turns the platform's events of the frame (mouse, touches,
// keyboard, gamepads) into pointer and named-button events of the UI, so the
// game sees one kind of input. Keys: arrows or A/D move, Space/W/Up jump,
// Down/S goes down, Escape pauses; gamepads: stick or d-pad (down goes
// down), south button jumps, start pauses.
// Where those buttons are absent or covered (menus, panels) the arrows, the
// d-pad, Enter / south and Escape / east / start move and press the focus.
// Over the tutorial the keys still drive the character, and Enter or Space
// move the tutorial on.
class InputRouter : public System {
public:
    explicit InputRouter(UiEventSystem& ui);
    ~InputRouter() override;

    // From WindowHost::onEvent: queued, handled in the next phase 1.
    void Queue(const SDL_Event& event);
    void OnInput() override;

    // The window lost focus (the game pauses).
    std::function<void()> onFocusLost;

private:
    struct Impl;
    void Handle(const SDL_Event& e);
    void Source(const char* name, bool down);
    // Arrows, Enter, Escape and the d-pad move through the buttons on screen
    // when no uncovered button is bound to them; true when it took the event.
    bool Navigate(int source, const char* name, int nav, bool down);
    // Enter and Space press an overlay the keys pass through (the tutorial)
    // instead of what they are bound to; true when it took the event.
    bool Advance(int scancode, bool down);
    std::unique_ptr<Impl> impl_;
    UiEventSystem& ui_;
};

}  // namespace hop

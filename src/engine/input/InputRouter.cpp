/*
 * Turns SDL events into UI calls: pointer input, named control presses and menu navigation. Events
 * are queued as they arrive and handled in order when OnInput runs. A key is offered first to the
 * overlay, then to navigation, and last to Source as a named control; pad buttons skip the overlay
 * step, and the stick goes straight to Source. A press taken before Source is remembered by its
 * number, so its release is swallowed as well. Source counts the inputs holding each name, so a
 * control sees one press and one release.
 */
#include "engine/input/InputRouter.hpp"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/Screen.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiNavigator.hpp"

namespace hop {
namespace {
constexpr int MousePointer = 0;
// Touch ids start at 1, so a finger is never taken for the mouse pointer.
constexpr int TouchPointerBase = 1;
constexpr Sint16 StickOn = 16000, StickOff = 9000;  // hysteresis so a resting stick does not chatter

// Gives the UI control a key stands for; several keys may share one. Null means the key has no
// control.
const char* KeyName(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return "left";
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return "right";
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return "jump";
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return "down";
        case SDL_SCANCODE_ESCAPE:
            return "pause";
        default:
            return nullptr;
    }
}

// What a navigation key does when no uncovered button is bound to it.
enum class Nav { None, Up, Down, Left, Right, Submit, Cancel };

// Letter keys and Space give None and so go on to their control. The arrows and Escape have a
// control name as well, and Navigate decides between the two uses.
Nav KeyNav(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_UP:
            return Nav::Up;
        case SDL_SCANCODE_DOWN:
            return Nav::Down;
        case SDL_SCANCODE_LEFT:
            return Nav::Left;
        case SDL_SCANCODE_RIGHT:
            return Nav::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Nav::Submit;
        case SDL_SCANCODE_ESCAPE:
            return Nav::Cancel;
        default:
            return Nav::None;
    }
}

Nav PadNav(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Nav::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Nav::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Nav::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Nav::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Nav::Submit;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            return Nav::Cancel;
        default:
            return Nav::None;
    }
}

const char* PadName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "right";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "down";
        case SDL_CONTROLLER_BUTTON_A:
            return "jump";
        case SDL_CONTROLLER_BUTTON_START:
            return "pause";
        default:
            return nullptr;
    }
}
}  // namespace

struct InputRouter::Impl {
    std::vector<SDL_Event> queue, running;
    // Several keys feed one button (arrow and A): it is held while any is.
    struct Held {
        const char* name;
        int count;
    };
    std::vector<Held> held;
    std::vector<SDL_GameController*> pads;
    int stickDir = 0;  // -1 left, +1 right
    // Keys and pad buttons whose press went to navigation: their release
    // must not reach a button.
    std::vector<int> navHeld;
};

// Returns true when the event is used up here and must not reach Source. `source` is the number of
// the key or pad button, `name` its control or null, and `nav` a Nav value passed as int.
bool InputRouter::Navigate(int source, const char* name, int nav, bool down) {
    auto& held = impl_->navHeld;
    if (!down) {
        // A release is matched against the remembered presses and not the current UI, because the
        // press itself may have opened or closed a panel.
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i] == source) {
                held.erase(held.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }
    if (static_cast<Nav>(nav) == Nav::None) return false;
    // A control a tap could reach, or one the player hid with no panel over
    // it, keeps its key: the keys always move the character in play.
    if (name && ui_.ControlTakesKey(name)) return false;
    switch (static_cast<Nav>(nav)) {
        case Nav::Up:
            UiNavigator::Navigate(ui_, UiNavigator::Move::Up);
            break;
        case Nav::Down:
            UiNavigator::Navigate(ui_, UiNavigator::Move::Down);
            break;
        case Nav::Left:
            UiNavigator::Navigate(ui_, UiNavigator::Move::Left);
            break;
        case Nav::Right:
            UiNavigator::Navigate(ui_, UiNavigator::Move::Right);
            break;
        case Nav::Submit:
            UiNavigator::Submit(ui_);
            break;
        case Nav::Cancel:
            UiNavigator::Cancel(ui_);
            break;
        case Nav::None:
            break;
    }
    // Remembered whatever the navigation did, so that press and release take the same route.
    held.push_back(source);
    return true;
}

bool InputRouter::Advance(int scancode, bool down) {
    const bool advanceKey =
        scancode == SDL_SCANCODE_SPACE || scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (!advanceKey) return false;
    // With no name and Nav::None this only looks for a remembered press. If there is none, the
    // result is false and the release goes on to its control.
    if (!down) return Navigate(scancode, nullptr, static_cast<int>(Nav::None), false);
    // Without an overlay, Space goes on to jump and Enter to Submit.
    UiButton* overlay = ui_.KeyOverlay();
    if (!overlay) return false;
    overlay->FireClick();
    impl_->navHeld.push_back(scancode);  // its release must not reach a button
    return true;
}

InputRouter::InputRouter(UiEventSystem& ui) : impl_(std::make_unique<Impl>()), ui_(ui) {}

InputRouter::~InputRouter() {
    for (SDL_GameController* p : impl_->pads) SDL_GameControllerClose(p);
}

void InputRouter::Queue(const SDL_Event& event) { impl_->queue.push_back(event); }

void InputRouter::OnInput() {
    // Events queued by a handler land in the other vector and wait for the next call, so the
    // loop's iterators stay valid.
    impl_->running.swap(impl_->queue);
    for (const SDL_Event& e : impl_->running) Handle(e);
    impl_->running.clear();
}

// With the left arrow and A both down the count goes 1, 2 and the control is pressed once; letting
// go of one leaves 1, and only the second release reaches the UI. A release at a count of zero is
// ignored.
void InputRouter::Source(const char* name, bool down) {
    for (auto& h : impl_->held)
        if (std::strcmp(h.name, name) == 0) {
            if (down && h.count++ == 0) ui_.PressControl(name);
            if (!down && h.count > 0 && --h.count == 0) ui_.ReleaseNamed(name);
            return;
        }
    if (!down) return;
    impl_->held.push_back({name, 1});
    ui_.PressControl(name);
}

void InputRouter::Handle(const SDL_Event& e) {
    // Window points to renderer pixels (high-density screens differ).
    auto toPixels = [](Uint32 windowId, int x, int y) {
        int ww = 0, wh = 0;
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
        // In a window 800 points and 1600 pixels wide, x 100 becomes 200. If the window is gone or
        // has no size the position is kept as it is, which also avoids a division by zero.
        if (ww <= 0 || wh <= 0) return Vec2{float(x), float(y)};
        return Vec2{x * float(Screen::width()) / ww, y * float(Screen::height()) / wh};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send mouse events for touches; these are dropped, or a tap would count
            // twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                ui_.PointerDown(MousePointer, toPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                ui_.PointerUp(MousePointer, toPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                ui_.PointerMove(MousePointer, toPixels(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = TouchPointerBase + static_cast<int>(e.tfinger.fingerId & 0xffff);
            // Finger positions are fractions of the window: 0.5 on a screen 1600 wide is 800.
            const Vec2 p{e.tfinger.x * Screen::width(), e.tfinger.y * Screen::height()};
            if (e.type == SDL_FINGERDOWN)
                ui_.PointerDown(id, p);
            else if (e.type == SDL_FINGERUP)
                ui_.PointerUp(id, p);
            else
                ui_.PointerMove(id, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats would raise the count in Source while only one release follows, leaving the
            // control held.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) break;  // fullscreen toggle
            // Comes before Navigate, so that Enter clicks an overlay instead of calling Submit.
            if (Advance(e.key.keysym.scancode, e.type == SDL_KEYDOWN)) break;
            if (Navigate(e.key.keysym.scancode, KeyName(e.key.keysym.scancode),
                         static_cast<int>(KeyNav(e.key.keysym.scancode)), e.type == SDL_KEYDOWN))
                break;
            if (const char* name = KeyName(e.key.keysym.scancode)) Source(name, e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL reports buttons and axes only for opened controllers; the destructor closes
            // them.
            if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) impl_->pads.push_back(p);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Pad buttons are told apart from keys by an offset past every scancode.
            if (Navigate(SDL_NUM_SCANCODES + e.cbutton.button, PadName(e.cbutton.button),
                         static_cast<int>(PadNav(e.cbutton.button)), e.type == SDL_CONTROLLERBUTTONDOWN))
                break;
            if (const char* name = PadName(e.cbutton.button)) Source(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const Sint16 v = e.caxis.value;
                int dir = impl_->stickDir;
                // -20000 turns left on, -12000 keeps the direction as it was, and -8000 is
                // neutral.
                if (v <= -StickOn)
                    dir = -1;
                else if (v >= StickOn)
                    dir = 1;
                else if (v > -StickOff && v < StickOff)
                    dir = 0;
                if (dir != impl_->stickDir) {
                    // The old side is released before the new one is pressed, so a flick from left
                    // to right never has the stick holding both. Going through Source shares the
                    // count with keys and pad buttons.
                    if (impl_->stickDir != 0) Source(impl_->stickDir < 0 ? "left" : "right", false);
                    if (dir != 0) Source(dir < 0 ? "left" : "right", true);
                    impl_->stickDir = dir;
                }
            }
            break;
        case SDL_WINDOWEVENT:
            // A hidden window (a browser tab in the background, a minimised
            // window) pauses like one that lost the focus.
            if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                onFocusLost)
                onFocusLost();
            break;
        default:
            break;
    }
}

}  // namespace hop

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Canvas;
class UiButton;
class UiRect;

// Turns pointers (mouse, each touch, each named key binding) into button
// press, release and click events. Every pointer is independent, so a thumb
// can hold "right" while another presses "jump". Runs in phase 1, whatever
// the time scale.
class UiEventSystem {
public:
    UiEventSystem();
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;
    static UiEventSystem* Instance();

    // Screen pixels, top-left origin (as the platform reports them).
    void PointerDown(int pointer, Vec2 screen);
    void PointerMove(int pointer, Vec2 screen);
    void PointerUp(int pointer, Vec2 screen);
    // Named buttons (keys, gamepad, scripted runs): the live button whose
    // binding is `name` behaves as if a pointer went down / up on it.
    bool PressNamed(std::string_view name);
    // The same for a key or pad button bound to a game control: it also
    // reaches a control the player hid (see ControlTakesKey).
    bool PressControl(std::string_view name);
    bool ReleaseNamed(std::string_view name);
    bool ClickNamed(std::string_view name);
    bool IsHeld(int pointer) const;

    // The button a pointer at `screen` would hit; nullptr when nothing or a
    // non-button element (a panel) is on top.
    UiButton* HitTest(Vec2 screen);
    UiButton* FindNamed(std::string_view name) const;
    // Whether a key bound to the control `name` (left, right, jump ...) acts
    // on it rather than moving the keyboard focus: when the control can be
    // tapped, or when the player hid it and no panel covers its place.
    // Physical keys keep driving the character whatever the screen shows.
    bool ControlTakesKey(std::string_view name);
    // The topmost uncovered overlay marked `passKeys`, if any.
    UiButton* KeyOverlay();
    // The screen pixel at the centre of a laid-out rectangle.
    static Vec2 ScreenCenterOf(const UiRect& rect);

    // Lays out every live canvas, lowest sorting order first, and returns the
    // rectangles in draw order (hit tests walk it backwards).
    const std::vector<UiRect*>& Layout();

    // The button the keys and the d-pad have moved to (UiNavigator); a
    // pointer going down drops it.
    Ref<UiButton> focused;

private:
    struct Pointer {
        int id = 0;
        Ref<UiButton> button;  // pressed and not yet released
    };
    Pointer* Find(int id);
    void Release(Pointer& p, bool mayClick, Vec2 screen);
    void Press(UiButton& b, int id);
    int NamedPointer(std::string_view name);
    // A button bound to `name` that is hidden only by an inactive parent.
    UiButton* FindHidden(std::string_view name) const;
    // The topmost element that takes taps over the screen point, skipping
    // overlays the keys pass through; nullptr when there is none.
    UiRect* TopAt(Vec2 screen, bool skipKeyOverlays);
    bool Covered(Vec2 screen) { return TopAt(screen, true) != nullptr; }

    std::vector<Pointer> pointers_;
    std::vector<std::string> names_;
    std::vector<Canvas*> canvases_;
    std::vector<UiRect*> drawOrder_;
};

}  // namespace hop

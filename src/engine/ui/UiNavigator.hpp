#pragma once
#include "engine/Math.hpp"

namespace hop {

class UiButton;
class UiEventSystem;

// Moving through the on-screen buttons with arrows, a d-pad, Enter and
// Escape. Only buttons a tap could reach count: one under a panel's
// backdrop is skipped, so the keys stay inside the panel on top. The
// focused button is kept on the event system (the renderer frames it).
class UiNavigator {
public:
    enum class Move { Up, Down, Left, Right };

    // Focuses the nearest reachable button that way; with no focus yet, the
    // top-left one. False when there is nothing to move to.
    static bool Navigate(UiEventSystem& ui, Move move);
    // Clicks the focused button; false without a reachable focus.
    static bool Submit(UiEventSystem& ui);
    // Clicks the topmost reachable button marked `cancel` (a close button).
    static bool Cancel(UiEventSystem& ui);
    // A live, interactable button that the topmost element at its centre
    // belongs to.
    static bool Reachable(UiEventSystem& ui, UiButton& button);

    UiNavigator() = delete;

private:
    static void Click(UiButton& button);
};

}  // namespace hop

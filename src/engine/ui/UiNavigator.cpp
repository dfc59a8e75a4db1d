/*
 * Moves the focus between buttons by direction and clicks them without a pointer. Navigate, Submit
 * and Cancel share one reachability test, which hit-tests a button's centre on a fresh layout, so
 * a button covered at its centre is passed over. Navigate stores its choice in the event system's
 * focus, which Submit reads; Cancel ignores the focus and searches the draw order from the top.
 */
#include "engine/ui/UiNavigator.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiRect.hpp"

namespace hop {
namespace {
bool CentreOf(UiButton& b, Vec2& out) {
    const UiRect* r = b.gameObject().Get<UiRect>();
    if (!r || !r->canvas) return false;
    out = UiEventSystem::ScreenCenterOf(*r);
    return true;
}
}  // namespace

bool UiNavigator::Reachable(UiEventSystem& ui, UiButton& button) {
    Vec2 c;
    if (!button.Live() || !button.interactable) return false;
    ui.Layout();  // the rectangles of this frame, even before anything was drawn
    if (!CentreOf(button, c)) return false;
    return ui.HitTest(c) == &button;
}

// Leaves pressCount and the held pointers alone. The state is checked after press and release
// because their listeners may disable or hide the button.
void UiNavigator::Click(UiButton& button) {
    button.FirePress();
    button.FireRelease();
    if (button.interactable && button.Live()) button.FireClick();
}

bool UiNavigator::Navigate(UiEventSystem& ui, Move move) {
    ui.Layout();
    UiButton* from = ui.focused.get();
    Vec2 origin;
    // A focus that can no longer be reached counts as none, so the move starts over from the top
    // left.
    if (from && !(Reachable(ui, *from) && CentreOf(*from, origin))) from = nullptr;
    UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* b : UiButton::All()) {
        if (b == from || !Reachable(ui, *b)) continue;
        Vec2 c;
        // Cannot fail here, since Reachable has already found this centre.
        CentreOf(*b, c);
        float score;
        if (!from) {
            // A button at (100, 50) scores 300 and one at (20, 120) scores 500, so the upper one
            // wins.
            score = c.y * 4.0f + c.x;  // screen y grows downwards: top rows first, then left
        } else {
            const Vec2 d = c - origin;
            float along = 0.0f, across = 0.0f;
            switch (move) {
                case Move::Up:
                    along = -d.y, across = d.x;
                    break;
                case Move::Down:
                    along = d.y, across = d.x;
                    break;
                case Move::Left:
                    along = -d.x, across = d.y;
                    break;
                case Move::Right:
                    along = d.x, across = d.y;
                    break;
            }
            // Drops buttons behind, level with or at most one pixel ahead of the focus.
            if (along <= 1.0f) continue;
            // Prefer the button straight ahead over a nearer one off to the side.
            score = along + 2.0f * std::fabs(across);
        }
        // Moving right, a button 100 px ahead and 60 px aside scores 220 and loses to one 200 px
        // straight ahead. On a tie the earlier candidate stays.
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (!best) return false;
    ui.focused = Ref<UiButton>(best);
    return true;
}

bool UiNavigator::Submit(UiEventSystem& ui) {
    UiButton* b = ui.focused.get();
    // Checked again because a panel may have covered the button since it got the focus.
    if (!b || !Reachable(ui, *b)) return false;
    Click(*b);
    return true;
}

bool UiNavigator::Cancel(UiEventSystem& ui) {
    // A copy: the reachability test lays the canvases out again.
    const std::vector<UiRect*> order = ui.Layout();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        UiButton* b = (*it)->gameObject().Get<UiButton>();
        if (b && b->cancel && Reachable(ui, *b)) {
            Click(*b);
            return true;
        }
    }
    return false;
}

}  // namespace hop

#include "player/UIController.hpp"

#include "engine/GameObject.hpp"

namespace hop {

namespace {

struct Visibility {
    UIController::UIState next;
    bool top;     // progress bar, top row, text label
    bool bottom;  // health bar, bottom row
};

// Indexed by the current state; one click moves to `next`.
constexpr Visibility kCycle[] = {
    /* TOP  */ {UIController::UIState::NONE, false, false},
    /* NONE */ {UIController::UIState::ALL, true, true},
    /* ALL  */ {UIController::UIState::TOP, true, false},
};

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void UIController::OnClick() {
    const Visibility& v = kCycle[static_cast<int>(state)];
    Show(progressBar, v.top);
    Show(topLeft, v.top);
    Show(topRight, v.top);
    Show(text, v.top);
    Show(healthBar, v.bottom);
    Show(bottomLeft, v.bottom);
    Show(bottomRight, v.bottom);
    state = v.next;
}

}  // namespace hop

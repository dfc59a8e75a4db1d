/*
 * Runs a button's listeners from a copy kept in a reusable buffer.
 */
#include "engine/ui/UiButton.hpp"

#include "engine/GameObject.hpp"

namespace hop {

bool UiButton::Live() const {
    return enabled() && owner() && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

void UiButton::Fire(const std::vector<Listener>& list) {
    if (list.empty()) return;
    std::vector<Listener> run;
    // A listener may fire this button again; the nested call then finds firing_ empty and fills
    // its own buffer.
    run.swap(firing_);
    run.assign(list.begin(), list.end());
    for (auto& f : run)
        if (f) f();
    run.clear();
    firing_.swap(run);
}

}  // namespace hop

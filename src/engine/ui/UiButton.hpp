#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Registered.hpp"

namespace hop {

// An on-screen button. Press fires when a pointer goes down on it while it
// is interactable; release fires when that same pointer lets go (or slides
// off), whatever the flag says by then; click = press and release on it
// while interactable. Keys and gamepad buttons reach it through `binding`.
class UiButton : public Component, public Registered<UiButton> {
public:
    using Listener = std::function<void()>;

    UiButton() = default;
    explicit UiButton(std::string keyBinding) : binding(std::move(keyBinding)) {}
    // Listeners belong to the scene wiring, copies start with the same ones.
    UiButton(const UiButton&) = default;

    bool interactable = true;
    std::string binding;  // "left", "right", "jump", "pause", ...
    // Escape and the gamepad's back button press the topmost uncovered
    // cancel button (a panel's close button).
    bool cancel = false;
    // An overlay the game's keys reach through (a tutorial over the level):
    // the keys bound to the controls under it still drive them, and the
    // advance keys (Enter, Space) press the overlay instead.
    bool passKeys = false;

    void AddClickListener(Listener f) { click_.push_back(std::move(f)); }
    void AddPressListener(Listener f) { press_.push_back(std::move(f)); }
    void AddReleaseListener(Listener f) { release_.push_back(std::move(f)); }
    // Observers hear every click after the listeners and are kept when the
    // listeners are replaced (a recorder outlives the game's rewiring).
    void AddClickObserver(Listener f) { clickObservers_.push_back(std::move(f)); }
    void RemoveAllClickListeners() { click_.clear(); }
    void RemoveAllPressListeners() { press_.clear(); }
    void RemoveAllReleaseListeners() { release_.clear(); }

    void FireClick() {
        Fire(click_);
        Fire(clickObservers_);
    }
    void FirePress() { Fire(press_); }
    void FireRelease() { Fire(release_); }

    bool Live() const;
    int pressCount = 0;  // pointers holding it now

private:
    // Runs a copy: a listener may remove all and add new ones (level select).
    void Fire(const std::vector<Listener>& list);
    std::vector<Listener> click_, press_, release_, clickObservers_;
    std::vector<Listener> firing_;
};

}  // namespace hop

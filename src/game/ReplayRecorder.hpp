#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Scene;
class UiButton;

// Writes the input of every level run the game plays, in the input-script
// format of hopscape-sim, so `hopscape-sim run --input FILE` replays it.
// Steps count from the level's first physics step. Only the game records
// (a folder is set); the last `Keep` files are kept.
class ReplayRecorder : public Component {
public:
    static constexpr int Keep = 10;
    static std::string folder;  // empty: no recording

    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ~ReplayRecorder() override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;
    // Held buttons record press and release; the others record their clicks.
    void Watch(UiButton& button, bool held);
    // Every button of the level scene: left, right and jump as held, the
    // rest (panels, tutorial, shop) as taps. Taps are heard as observers, so
    // a component that rewires a button's listeners keeps them recorded.
    void WatchAll(Scene& scene);

    const std::string& script() const { return script_; }

private:
    void Record(const std::string& button, bool release, bool click);
    void WatchOnce(UiButton& button);
    void Save();

    uint64_t firstStep_ = 0;
    std::string script_;
    std::string scene_;
    int width_ = 0, height_ = 0;  // the window's, as the level came up
    std::vector<Ref<UiButton>> watched_;
    size_t buttonsSeen_ = 0;  // UiButton::All()'s size when last looked at
    bool saved_ = false;
    bool any_ = false;
};

}  // namespace hop

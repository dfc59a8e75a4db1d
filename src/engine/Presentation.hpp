#pragma once
#include <memory>

namespace hop {

class AnimationSystem;
class AudioSystem;
class CameraSystem;
class Engine;
class InputRouter;
class UiEventSystem;

// Everything the player sees and hears, plugged into one engine: input
// (phase 1), animation (6), camera (7) and audio (8). Drawing is separate
// (SceneRenderer, OffscreenRenderer) so headless runs pay nothing for it.
class Presentation {
public:
    struct Options {
        bool audioDevice = false;  // false: silent back end
    };
    explicit Presentation(Engine& engine) : Presentation(engine, Options{}) {}
    Presentation(Engine& engine, Options options);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    UiEventSystem& ui() { return *ui_; }
    InputRouter& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }

private:
    Engine& engine_;
    std::unique_ptr<UiEventSystem> ui_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<CameraSystem> camera_;
    std::unique_ptr<AudioSystem> audio_;
};

}  // namespace hop

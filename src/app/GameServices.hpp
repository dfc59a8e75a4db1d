#pragma once
#include <memory>

namespace hop {

class Engine;
class PhysicsWorld;
class Presentation;

// The engine layers a running game needs (physics, drawing, animation,
// input, audio), made once per process and plugged into the engine in
// frame order. Both programs and the scene tests use it.
class GameServices {
public:
    // Headless: no window, audio device or display (tests, hopscape-sim).
    enum class Mode { Headless, Window };

    explicit GameServices(Engine& engine, Mode mode = Mode::Headless);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    PhysicsWorld& physics() { return *physics_; }
    Presentation& presentation() { return *presentation_; }

private:
    Engine& engine_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Presentation> presentation_;
};

}  // namespace hop

#pragma once

namespace hop {

class Engine;

// Registers every scene and object kind of the game with the engine; both
// programs (the game and the headless runner) start from here.
class GameRegistry {
public:
    static void RegisterAll(Engine& engine);
    // The object kinds levels may place (done by RegisterAll too).
    static void RegisterKinds();
    static constexpr const char* MenuScene = "Levels";
};

}  // namespace hop

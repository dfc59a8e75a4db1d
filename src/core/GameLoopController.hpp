#pragma once
#include "engine/Component.hpp"

namespace hop {

class AudioSource;

// Chooses the level's music (the castle track every fifth level) and keeps
// it looping.
class GameLoopController : public Component {
public:
    // After the level banner, on continuing from pause and on a respawn.
    void PlayGameLoop();
    // On pause, game over and completion, whatever the music switch.
    void StopGameLoop();

    // The track of a level number; none without a sound manager.
    static AudioSource* TrackFor(int level);
};

}  // namespace hop

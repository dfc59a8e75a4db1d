#pragma once

namespace hop {

class GameObject;

// The start of play shared by the level banner's end and the tutorial's end.
class LevelMusic {
public:
    // Starts the level timer on the player, and the level music only while
    // the player is in control: a player who died or finished while the
    // banner or the tutorial ran must not get the music back.
    static void StartPlay(GameObject* player);

    LevelMusic() = delete;
};

}  // namespace hop

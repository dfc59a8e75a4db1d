#pragma once
#include <string>

namespace hop {

class LevelContext;

// The part of every level scene that is the same everywhere: the registry,
// the player, the camera and its zone, the background and the screen's
// controls. Built before the map's terrain and objects.
class LevelTemplate {
public:
    static bool Build(LevelContext& level, std::string& error);
    static constexpr float LevelLeft = -10.0f;     // world x of the camera's left limit
    static constexpr float FinishMargin = 6.0f;    // the camera's right limit beyond the finish
    static constexpr float BandHalfHeight = 6.0f;  // the view spans y -6 .. 6
};

}  // namespace hop

#pragma once
#include <string>

namespace hop {

// Reads the player's state for traces and summaries.
class TraceProbe {
public:
    struct Sample {
        float x = 0, y = 0, vx = 0, vy = 0;
        const char* ground = "none";
        float horizontal = 0;
        bool jumping = false, falling = false, active = false;
        int lives = 0;
        bool shield = false, unstoppable = false;
        int gems = 0;        // picked up in this run
        int pineapples = 0;  // left to throw
        int secondsLeft = 0;  // the level timer
        int progress = 0;     // the percentage shown
        // The path platform ridden, by its holder's name (the map object's
        // name, else its kind and id); "" when none.
        std::string platform;
    };
    static bool Read(Sample& out);  // false without a player
    // One trace line (no newline) for physics step `step` at time `t`.
    static std::string Line(long step, double t, const Sample& s);
};

}  // namespace hop

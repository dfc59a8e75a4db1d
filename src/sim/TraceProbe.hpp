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
        int gems = 0;          // picked up in this run
        int pineapples = 0;    // left to throw
        int secondsLeft = 0;   // the level timer
        int progress = 0;      // the percentage shown
        int blocksBroken = 0;  // burst or given way in this scene
        // The path platform ridden, by its holder's name (the map object's
        // name, else its kind and id); "" when none.
        std::string platform;
        // "inside" from landing in a special area until the way out brings
        // the player back, else "outside".
        const char* area = "outside";
        // The level's boss: hits still needed (-1 without a boss) and what it
        // is doing: absent, asleep, running, idle, jumping, blinking, dying, dead.
        int bossHitsLeft = -1;
        const char* bossState = "absent";
    };
    static bool Read(Sample& out);  // false without a player
    // Lives the player lost in this run by cause, as a JSON object
    // ({"Cannon":1,"FallingStone":2}); {} without a player.
    static std::string HitsTaken();
    // One trace line (no newline) for physics step `step` at time `t`.
    static std::string Line(long step, double t, const Sample& s);
    // The summary's word for the boss: alive, dead or absent.
    static const char* BossSummary(const Sample& s);
};

}  // namespace hop

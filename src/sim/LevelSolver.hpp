#pragma once
#include <cstdio>
#include <string>

namespace hop {

// Finds an input script that finishes a level, by search: hold right, and
// wherever the run fails (a fall, a hit, a wall), try jumps of several
// lengths, with and without a double jump, at earlier steps, keeping the one
// that gets furthest. Each try replays the level from its start, so the
// script found replays exactly. A tool for level designers (offline, in a
// Release build): the test command only replays the scripts it wrote.
class LevelSolver {
public:
    struct Result {
        bool finished = false;
        std::string script;
        long steps = 0;
        int tries = 0;
        std::string error;  // set when the level does not load: nothing was tried
        // What the script's run takes: the star ratio's parts, and its stars.
        int gems = 0, gemsPlaced = 0, chests = 0, stars = 0;
    };
    static Result Solve(const std::string& level, int maxTries, FILE* log);
    // Starts from a finishing script (`from`, its text) and changes it near
    // each chest and gem group in turn, keeping a change only when the run
    // still finishes and earns a higher star ratio, then more gems. Bounded
    // by `maxTries` replays; deterministic.
    static Result Collect(const std::string& level, const std::string& from, int maxTries, FILE* log);
};

}  // namespace hop

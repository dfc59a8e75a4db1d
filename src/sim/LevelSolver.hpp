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
    };
    static Result Solve(const std::string& level, int maxTries, FILE* log);
};

}  // namespace hop

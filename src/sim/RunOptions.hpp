#pragma once
#include <string>

namespace hop {

// What `hopscape-sim run` was asked to do.
struct RunOptions {
    std::string level;    // a level number or a map file
    std::string dataDir;  // empty: progress in memory only
    std::string input;    // input script file
    long steps = -1;      // physics steps to run; -1: until the timer's end
    std::string trace;    // JSON lines, one per physics step
    bool summary = false;
    std::string screenshot;  // PNG rendered after physics step `at`
    long at = -1;
    std::string until;  // "finished" or "gameover": stop there
    int width = 1280;   // screenshot size in pixels
    int height = 720;
};

}  // namespace hop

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
    // The window's size in pixels (screenshots are this size): 0 takes the
    // replay's recorded size, else 1280 x 720. The wake distances and the
    // camera's width follow it, so a replay needs the size it was played at.
    int width = 0;
    int height = 0;
};

}  // namespace hop

#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace hop {

// `hopscape-sim menu`: the menu scene headless, driven by a script of
// "STEP BUTTON" lines (a click of the button with that binding before
// physics step STEP) or "STEP key:up|down|left|right|enter|escape" (the
// keyboard's focus moves). A level chosen in the menu loads and runs on.
// Steps count real time (50 a second), so a paused level goes on too.
class MenuRunner {
public:
    struct Options {
        std::string input;
        std::string dataDir;                                    // empty: progress in memory only
        long steps = -1;                                        // -1: until the last event and one second more
        std::vector<std::pair<std::string, long>> screenshots;  // file, after step
        int width = 1280, height = 720;
    };

    // Exit status: 0 done, 1 a script line could not be carried out or the
    // data could not be used.
    static int Run(const Options& options, FILE* out, FILE* err);
    // From the words after "menu"; exit status 2 for bad options.
    static int Main(const std::vector<std::string>& words, size_t at, const std::string& dataDir, FILE* out, FILE* err);
};

}  // namespace hop

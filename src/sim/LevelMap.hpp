#pragma once
#include <cstdio>
#include <string>

namespace hop {

// `hopscape-sim map`: a whole level in one small picture (terrain and every
// object where the level places it, all awake), with the path of a run of an
// input script drawn over it, for reviewing a level at a glance.
class LevelMap {
public:
    struct Options {
        std::string level;  // a level number or a map file
        std::string out;    // the PNG to write
        std::string input;  // the run to draw; empty: the level's shipped solution if there is one
        bool noPath = false;
        int scale = 8;  // pixels per world unit
    };
    // 0 on success; 1 with a message naming the file when the level, the
    // script or the picture cannot be used.
    static int Render(const Options& options, FILE* out, FILE* err);
};

}  // namespace hop

#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "sim/RunOptions.hpp"

namespace hop {

// `hopscape-sim run`: one level headless at exactly 50 physics steps and 60
// frames per game second, driven by an input script. Same input, same
// output: the seed and the clocks are fixed.
class LevelRunner {
public:
    // Every headless run starts from this seed, so replays repeat exactly.
    static constexpr uint64_t Seed = 0x486F7073ull;
    // Exit status: 0 done, 1 the level, script or data could not be used.
    static int Run(const RunOptions& options, FILE* out, FILE* err);
    // A level number or a map file to its scene name ("LevelN"; a file not
    // named LevelN.tmj plays as level 1) and map path.
    static bool ResolveLevel(const std::string& arg, std::string& scene, std::string& path, std::string& error);
};

}  // namespace hop

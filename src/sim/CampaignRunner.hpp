#pragma once
#include <cstdio>
#include <string>

namespace hop {

// `hopscape-sim campaign`: every shipped solution in turn on one save, as a
// player going from each level-complete panel through its next button.
// Each level starts from the fixed seed and clocks of `run`, so a level
// plays as its solution was recorded. Prints one JSON line per level and a
// last line with the save's progress.
class CampaignRunner {
public:
    // Exit status: 0 every level finished, each next button led on and the
    // save's CurrentLevel is one past the last level of the unbroken run
    // from level 1; 1 otherwise, or when the save cannot be used.
    static int Run(const std::string& dataDir, FILE* out, FILE* err);
};

}  // namespace hop

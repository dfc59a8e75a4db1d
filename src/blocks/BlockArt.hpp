#pragma once
#include <string>

namespace hop {

class LevelContext;

// Where the themed art of blocks and platforms lives.
class BlockArt {
public:
    // "sprites/blocks/<theme>/<file>.svg" for the level's own theme.
    static std::string ThemeSprite(const LevelContext& level, const char* file);
    // The folder name of the level's theme ("forest", "castle" ...).
    static const char* ThemeFolder(const LevelContext& level);
};

}  // namespace hop

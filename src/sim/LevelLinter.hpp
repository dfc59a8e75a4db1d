#pragma once
#include <string>
#include <vector>

namespace hop {

class TiledMap;

// Checks a level file before anyone plays it: it must load as the game
// loads it (known kinds, valid properties, names and tags as the kinds set
// them), hold one start, one finish, a death zone, a camera zone, gems and
// three chests, its bosses in arenas, and its
// main path from start to finish must need no gap or ledge beyond what the
// jumps reach.
class LevelLinter {
public:
    struct Finding {
        bool error = true;  // false: a warning (beyond the design margins, still possible)
        std::string text;   // "FILE: problem"
    };

    // Jump reach with margin: a held running jump clears 8.1 and a double
    // jump 10.6; a double jump climbs about 5.2.
    static constexpr int MaxGap = 10;        // tiles, any jump
    static constexpr int EasyGap = 6;        // tiles, a held jump
    static constexpr float MaxClimb = 5.0f;  // world units, any jump
    static constexpr float EasyClimb = 4.0f;

    static std::vector<Finding> Lint(const std::string& path);
    // The same on a file's text, named `path` in the findings.
    static std::vector<Finding> LintText(const std::string& text, const std::string& path);
    static std::vector<Finding> LintMap(const TiledMap& map);
    // The geometric checks alone, on an already read map.
    static void CheckPath(const TiledMap& map, std::vector<Finding>& out);
    // Breaking blocks are hit from below: nothing solid right under one, and
    // its bottom face at least MinBlockHeadroom above the floor under it.
    static void CheckBlocks(const TiledMap& map, std::vector<Finding>& out);
    static constexpr float MinBlockHeadroom = 2.0f;  // world units
    // A boss arena holds exactly one boss (and pineapples when only they hurt
    // it); every boss stands in an arena.
    static void CheckBossArenas(const TiledMap& map, std::vector<Finding>& out);
};

}  // namespace hop

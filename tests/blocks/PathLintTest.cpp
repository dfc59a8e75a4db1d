// The lint rule of path movers: neighbouring points share x or y.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "levels/PathHolder.hpp"
#include "levels/TiledMap.hpp"
#include "sim/LevelLinter.hpp"

namespace hop::test {
namespace {

// `ok` is the verdict expected of PathHolder::CheckLegs, which answers a valid path with an empty
// result. With `closed` set, the leg from the last point back to the first counts too: (4, 3) to
// (0, 0) is diagonal, so the L shape fails once closed, while the square's (0, 3) to (0, 0) is
// vertical and passes.
struct LegCase {
    const char* name;
    std::vector<Vec2> points;
    bool closed;
    bool ok;
};

class PathLegs : public ::testing::TestWithParam<LegCase> {};

TEST_P(PathLegs, AreHorizontalOrVertical) {
    MapObject o;
    o.points = GetParam().points;
    o.closedPath = GetParam().closed;
    EXPECT_EQ(PathHolder::CheckLegs(o).empty(), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathLegs,
                         ::testing::Values(LegCase{"LShape", {{0, 0}, {4, 0}, {4, 3}}, false, true},
                                           LegCase{"Diagonal", {{0, 0}, {4, 0}, {6, 3}}, false, false},
                                           LegCase{"ClosedEndsApart", {{0, 0}, {4, 0}, {4, 3}}, true, false},
                                           LegCase{"ClosedSquare", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathLint, ADiagonalSawPathInAMapIsAnError) {
    nlohmann::json map;
    std::ifstream(std::string(HOPSCAPE_TEST_DATA) + "/levels/hazards.tmj") >> map;
    for (auto& layer : map["layers"])
        if (layer["type"] == "objectgroup")
            for (auto& o : layer["objects"])
                if (o["type"] == "Saw") o["polyline"][1]["y"] = 64;
    // The process id keeps test processes running side by side from overwriting one another's map.
    const auto path = std::filesystem::temp_directory_path() / ("hopscape-lint-" + std::to_string(::getpid()) + ".tmj");
    // The temporary stream closes at the end of this statement, so the whole map is written before
    // the linter opens it.
    std::ofstream(path) << map.dump();
    int legErrors = 0;
    for (const auto& f : LevelLinter::Lint(path.string()))
        if (f.error && f.text.find("neither horizontal nor vertical") != std::string::npos) ++legErrors;
    std::filesystem::remove(path);
    EXPECT_EQ(legErrors, 1);
}

}  // namespace
}  // namespace hop::test

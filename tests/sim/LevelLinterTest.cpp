/*
 * Runs the level linter's checks on maps built in memory and on level files, and compares the
 * findings, each an error or a warning with a text. Sketch turns rows of characters into a map
 * with a ground layer and markers; the path and block cases feed such maps to a single check each.
 * The boss cases build their objects directly, and the last group goes through Lint, which loads a
 * file and gathers findings from the whole level.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "levels/TiledMap.hpp"
#include "sim/LevelLinter.hpp"

namespace hop::test {
namespace {

// A map from rows (top first, y = 8 at the top, x = 0 at the left): '#'
// ground, 'S' the start marker's cell, 'F' the finish.
TiledMap Sketch(const std::vector<std::string>& rows) {
    // The rows must all be as wide as the first, since its width sets the column count for every
    // row.
    TiledMap map;
    map.path = "sketch.tmj";
    map.width = static_cast<int>(rows[0].size());
    map.height = static_cast<int>(rows.size());
    map.originX = 0;
    map.originY = 8;
    MapTileLayer ground;
    ground.name = "Ground";
    ground.width = map.width;
    ground.height = map.height;
    ground.properties["layer"].stringValue = "Ground";
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            const char ch = rows[r][c];
            // Tiles go in row by row from the top, 1 for ground and 0 for empty. Any other
            // character leaves an empty cell, so a test can give it a meaning of its own, as the
            // block cases do with 'k'.
            ground.tiles.push_back(ch == '#' ? 1 : 0);
            if (ch == 'S' || ch == 'F') {
                MapObject o;
                o.kind = ch == 'S' ? "PlayerStart" : "Finish";
                // The marker sits 1.25 above its cell's bottom edge.
                o.position = {c + 0.5f, 8.0f - r - 1 + 1.25f};
                map.objects.push_back(o);
            }
        }
    map.tileLayers.push_back(ground);
    return map;
}

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    int errors;
    int warnings;
    const char* message;  // in the first finding, if any
};

// Found by GoogleTest through the argument's type; a failure then shows the case name and not the
// bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class LevelPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(LevelPath, GapsAndLedgesWithinTheJumps) {
    const PathCase& c = GetParam();
    std::vector<LevelLinter::Finding> out;
    LevelLinter::CheckPath(Sketch(c.rows), out);
    int errors = 0, warnings = 0;
    for (auto& f : out) (f.error ? errors : warnings)++;
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(warnings, c.warnings);
    // A clean case leaves the list empty, so its message is not looked at.
    if (!out.empty()) {
        EXPECT_NE(out[0].text.find(c.message), std::string::npos) << out[0].text;
    }
}

// Rows: 13 rows, ground top at y = -4 (row 12 is the ground row).
std::vector<std::string> Rows(const std::string& top5, const std::string& ground) {
    // top5 is five rows run together, each as wide as the ground row. They fill rows 7 to 11,
    // right above the ground; the rows over them stay empty.
    std::vector<std::string> rows(13, std::string(ground.size(), ' '));
    for (int i = 0; i < 5; ++i) rows[7 + i] = top5.substr(i * ground.size(), ground.size());
    rows[12] = ground;
    return rows;
}

// The gaps step through the three verdicts: 5 tiles pass, 8 draw a warning and 12 are an error.
// The ledge rises 3 units and passes, the wall rises 6 and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPath,
    ::testing::Values(
        PathCase{"flat", Rows(std::string(4 * 20, ' ') + " S                F  ", std::string(20, '#')), 0, 0, ""},
        PathCase{"gap_of_five", Rows(std::string(4 * 20, ' ') + " S                F  ", "#####     ##########"), 0, 0,
                 ""},
        PathCase{"gap_of_eight_needs_a_double_jump",
                 Rows(std::string(4 * 20, ' ') + " S                F  ", "####        ########"), 0, 1,
                 "a gap of 8 tiles"},
        PathCase{"gap_of_twelve_is_too_wide",
                 Rows(std::string(4 * 20, ' ') + " S                F  ", "###            #####"), 1, 0,
                 "wider than any jump"},
        PathCase{
            "ledge_of_three",
            Rows(std::string(2 * 20, ' ') + "          ##########" + "          ##########" + " S        #######F##",
                 std::string(20, '#')),
            0, 0, ""},
        PathCase{"wall_of_six",
                 [] {
                     std::vector<std::string> r(13, std::string(20, ' '));
                     // Rows 6 to 11 are solid from x 10 on, so the wall's top is at y 2 over a
                     // floor at y -4. Row 11 is then written again to add the start marker, with
                     // the same wall in it.
                     for (int i = 6; i < 12; ++i) r[i] = "          ##########";
                     r[11] = " S        ##########";
                     r[5] = "                F   ";
                     r[12] = std::string(20, '#');
                     return r;
                 }(),
                 1, 0, "wall rises"}),
    [](const auto& info) { return info.param.name; });

// Blocks ('k' in the rows) are hit from below: a free cell under them and
// at least two units of room above the floor.
struct BlockCase {
    const char* name;
    std::vector<std::string> rows;
    const char* message;  // "" when the block is fine
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockPlacement : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockPlacement, TheStripUnderABlockIsReachableFromBelow) {
    const BlockCase& c = GetParam();
    TiledMap map = Sketch(c.rows);
    for (int r = 0; r < map.height; ++r)
        for (int col = 0; col < map.width; ++col)
            if (c.rows[r][col] == 'k') {
                MapObject o;
                // Each block gets the same id, so the finding reads "(object 7)" whichever block
                // it is about.
                o.id = 7;
                o.kind = "Block";
                // The centre of the cell: a 'k' in row 0, column 2 sits at (2.5, 7.5) with its
                // bottom edge at y 7. Two empty rows below it put the floor at y 5, just enough
                // room.
                o.position = {col + 0.5f, 8.0f - r - 0.5f};
                map.objects.push_back(o);
            }
    std::vector<LevelLinter::Finding> out;
    LevelLinter::CheckBlocks(map, out);
    if (*c.message == '\0') {
        // out[0] is read only when the expectation fails, and then the list has an entry.
        EXPECT_TRUE(out.empty()) << out[0].text;
        return;
    }
    // For two stacked blocks this means that the upper one alone is reported; the lower has its
    // two free rows.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].error);
    EXPECT_NE(out[0].text.find("(object 7)"), std::string::npos) << out[0].text;
    EXPECT_NE(out[0].text.find(c.message), std::string::npos) << out[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockPlacement,
    ::testing::Values(
        BlockCase{"three_above_the_floor", {"  k  ", "     ", "     ", "     ", "#####"}, ""},
        BlockCase{"two_above_the_floor", {"  k  ", "     ", "     ", "#####"}, ""},
        BlockCase{"over_a_pit", {"  k  ", "     ", "## ##"}, ""},
        BlockCase{"one_above_the_floor", {"  k  ", "     ", "#####"}, "its bottom 1 above the floor"},
        BlockCase{"on_a_tile", {"  k  ", "  #  ", "     ", "#####"}, "something solid right under it"},
        BlockCase{"on_another_block", {"  k  ", "  k  ", "     ", "     ", "#####"}, "something solid right under it"}),
    [](const auto& info) { return info.param.name; });

// A special room (y 10 and up) is a detour: its floor over a gap of the
// band is neither a wall nor a landing for the path below it.
TEST(LevelLinter, ARoomOverAGapIsNotThePath) {
    std::vector<std::string> rows = Rows(std::string(4 * 20, ' ') + " S                F  ", "#####     ##########");
    std::vector<std::string> room(5, std::string(20, ' '));
    room[2] = "  ################  ";  // its floor top at y 11
    // Five rows on top push everything else down, so the origin and the markers go up by 5 to
    // match. The start is then back at y -2.75, and the room's floor spans x 2 to 18 above the gap
    // at x 5 to 10.
    rows.insert(rows.begin(), room.begin(), room.end());
    TiledMap map = Sketch(rows);
    map.originY += 5;
    for (MapObject& o : map.objects) o.position.y += 5.0f;
    std::vector<LevelLinter::Finding> out;
    LevelLinter::CheckPath(map, out);
    for (auto& f : out) EXPECT_FALSE(f.error) << f.text;
}

TEST(LevelLinter, ALevelThatDoesNotLoadIsAnError) {
    auto findings = LevelLinter::Lint("/nonexistent/Level9.tmj");
    ASSERT_FALSE(findings.empty());
    EXPECT_TRUE(findings[0].error);
    EXPECT_NE(findings[0].text.find("Level9.tmj: cannot open"), std::string::npos);
    // The bare test map plays, but a shipped level needs gems and three chests.
    std::vector<std::string> errors;
    for (auto& f : LevelLinter::Lint(std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj"))
        if (f.error) errors.push_back(f.text.substr(f.text.find(".tmj: ") + 6));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"no gems; a level places at least one", "0 chests; a level has three"}));
}

TEST(LevelLinter, ABossStandsInAnArenaThatHoldsOnlyItAndWhatHurtsIt) {
    auto object = [](const char* kind, Vec2 at, Vec2 size = {}) {
        MapObject o;
        o.kind = kind;
        o.position = at;
        o.size = size;
        return o;
    };
    struct Case {
        const char* name;
        std::vector<MapObject> objects;
        std::vector<std::string> errors;
    };
    // The position is the centre, so the arena covers x 18 to 42 and y -4 to 4. The golem at x
    // 32.5 is inside it, the gorilla at x 5 is not.
    const MapObject arena = object("BossArena", {30, 0}, {24, 8});
    const Case cases[] = {
        {"a golem with its pineapple", {arena, object("Golem", {32.5f, -3.5f}), object("BossPineapple", {25, -3})}, {}},
        {"a red dragon needs none", {arena, object("RedDragon", {32.5f, -3.5f})}, {}},
        {"a golem without",
         {arena, object("Golem", {32.5f, -3.5f})},
         {"m.tmj: boss arena (object 0): its boss is hurt only by pineapples and the arena has no BossPineapple"}},
        {"an empty arena", {arena}, {"m.tmj: boss arena (object 0) holds 0 bosses; it needs exactly one"}},
        {"a boss outside",
         {object("Gorilla", {5, -3.5f})},
         {"m.tmj: Gorilla (object 0) stands in no BossArena: nothing would wake it or open the way on"}},
    };
    for (const Case& c : cases) {
        TiledMap map;
        map.path = "m.tmj";
        map.objects = c.objects;
        std::vector<LevelLinter::Finding> findings;
        LevelLinter::CheckBossArenas(map, findings);
        std::vector<std::string> errors;
        // Errors and warnings are both collected, so an empty expected list means no finding of
        // either kind. The objects have no id set, hence "(object 0)" in the texts.
        for (auto& f : findings) errors.push_back(f.text);
        EXPECT_EQ(errors, c.errors) << c.name;
    }
}

TEST(LevelLinter, FireBallsAlmostOneApartAreWarnedOfExactlyOneApartAreARow) {
    nlohmann::json map;
    const std::string dir = std::string(HOPSCAPE_TEST_DATA) + "/levels/";
    std::ifstream(dir + "flat.tmj") >> map;
    // Written elsewhere: the tile images are found from the original folder.
    for (auto& tileset : map["tilesets"])
        for (auto& tile : tileset["tiles"]) tile["image"] = dir + tile["image"].get<std::string>();
    for (auto& layer : map["layers"]) {
        if (layer["type"] != "objectgroup") continue;
        int id = 900;
        // A row at 64 px steps (1.0 apart), then one ball 60 px on (0.94).
        for (double px : {640.0, 704.0, 768.0, 828.0})
            layer["objects"].push_back({{"id", ++id},
                                        {"name", ""},
                                        {"type", "FireBall"},
                                        {"x", px},
                                        {"y", 320.0},
                                        {"width", 0},
                                        {"height", 0},
                                        {"rotation", 0},
                                        {"visible", true},
                                        {"point", true}});
        // One object layer is enough; adding the balls to a second would place them twice.
        break;
    }
    // The process id keeps test programs that run side by side from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / ("hopscape-lint-" + std::to_string(::getpid()) + ".tmj");
    std::ofstream(file) << map.dump();
    std::vector<std::string> warnings;
    for (auto& f : LevelLinter::Lint(file.string()))
        if (!f.error) warnings.push_back(f.text);
    std::filesystem::remove(file);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("fire balls at x 2 and 2.9375 are almost 1.0 apart"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace hop::test

/*
 * Draws level files with LevelMap::Render and checks the return code, the printed text and the
 * size of the PNG. Draw leaves the text in stdoutText and stderrText for the tests to search,
 * while PngSize reads the picture back from disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "sim/LevelMap.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {

class LevelMapTest : public RunnerFixture {
protected:
    int Draw(const LevelMap::Options& o) {
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        const int rc = LevelMap::Render(o, out, err);
        stdoutText = ReadAll(out);
        stderrText = ReadAll(err);
        return rc;
    }
    // Rewinds first because writing left the position at the end, and closes f, so the caller must
    // not use it again.
    static std::string ReadAll(FILE* f) {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
    // Width and height from a PNG's header.
    static std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        // Zeroed so that a picture that can't be opened gives 0 x 0 rather than stray bytes.
        unsigned char h[24] = {};
        f.read(reinterpret_cast<char*>(h), sizeof h);
        auto be = [&](int at) {
            // Big-endian: 00 00 00 F0 gives 240. The casts keep a high first byte from overflowing
            // int.
            return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3];
        };
        return {be(16), be(20)};
    }
};

TEST_F(LevelMapTest, DrawsTheWholeLevelWithTheRunsPath) {
    LevelMap::Options o;
    o.level = std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj";
    o.out = (dir / "map.png").string();
    o.input = Write("run.txt", "0 right\n100 -right\n");
    // Pixels per tile: 60 * 4 = 240 wide, 19 * 4 = 76 high.
    o.scale = 4;
    ASSERT_EQ(Draw(o), 0) << stderrText;
    // The fixture is 60 x 19 tiles.
    EXPECT_EQ(PngSize(o.out), std::make_pair(240u, 76u));
    EXPECT_NE(stdoutText.find("path points"), std::string::npos) << stdoutText;
    // The leading space lets a count such as 10 pass.
    EXPECT_EQ(stdoutText.find(" 0 path points"), std::string::npos) << stdoutText;
}

TEST_F(LevelMapTest, AMissingLevelOrAnUnwritablePictureIsNamed) {
    LevelMap::Options o;
    o.level = (dir / "nowhere.tmj").string();
    o.out = (dir / "map.png").string();
    EXPECT_EQ(Draw(o), 1);
    EXPECT_NE(stderrText.find("nowhere.tmj"), std::string::npos) << stderrText;

    // The level now exists, so the failure has to come from the missing output folder.
    o.level = std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj";
    o.out = (dir / "no" / "such" / "folder.png").string();
    o.noPath = true;
    EXPECT_EQ(Draw(o), 1);
    EXPECT_NE(stderrText.find("folder.png"), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace hop::test

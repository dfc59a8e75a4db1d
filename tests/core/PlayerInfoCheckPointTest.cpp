/*
 * Checks how a checkpoint is set, cleared and stored, and how its text form x#y#level is written
 * and read. The fixture tests take a live PlayerInfo through scene loads and restarts and compare
 * its memory with the settings store. The two plain tests call the static FormatCheckPoint and
 * ParseCheckPoint directly, without engine or store. Both groups rely on the same format: dot
 * decimals, '#' between the fields, and level 0 for no checkpoint.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "core/PlayerInfoFixture.hpp"

namespace hop::test {
namespace {

using PlayerInfoCheckPointTest = PlayerInfoFixture;

TEST_F(PlayerInfoCheckPointTest, SettingUsesOneBoostAndClearingKeepsTheOldPosition) {
    PlayerInfo* p = StartIn("Level7");
    // The level in the text comes from the loaded scene, so Level7 gives 7. The default stock of 3
    // boosts drops to 2, in memory and in the store.
    p->SetCheckPoint(12.5f, 3.0f);
    EXPECT_EQ(store->GetString("CheckPoint"), "12.5#3#7");
    EXPECT_EQ(p->boostCheckPoint, 2);
    EXPECT_EQ(store->GetInt("BoostCheckPoint"), 2);
    EXPECT_TRUE(p->CheckPointExists());

    // The empty loader adds no second PlayerInfo. The first one persists across loads, so p stays
    // valid and only the scene's level number changes.
    Load("Level8", [](Scene&) {});
    EXPECT_FALSE(p->CheckPointExists());  // another level's checkpoint
    Load("Level7", [](Scene&) {});
    EXPECT_TRUE(p->CheckPointExists());

    p->ClearCheckPoint();
    EXPECT_EQ(store->GetString("CheckPoint"), "12.5#3#0");
    EXPECT_EQ(p->boostCheckPoint, 2);  // clearing costs nothing
    // Levels and Level0 both give level number 0, which equals the level of a cleared checkpoint.
    // Comparing the two numbers alone would report a checkpoint here.
    for (const char* scene : {"Level7", "Level8", "Levels", "Level0"}) {
        Load(scene, [](Scene&) {});
        EXPECT_FALSE(p->CheckPointExists()) << scene;
    }
}

TEST_F(PlayerInfoCheckPointTest, ACheckPointNeverSurvivesARestart) {
    PlayerInfo* p = StartIn("Level4");
    p->SetCheckPoint(1.0f, 2.0f);
    // Restart destroys the engine and the old PlayerInfo with it, so p has to be taken again.
    p = Restart("Level4");
    EXPECT_FALSE(p->CheckPointExists());
    EXPECT_EQ(store->GetString("CheckPoint"), "0#0#0");
    EXPECT_EQ(p->boostCheckPoint, 2);  // the used boost stays used
}

TEST_F(PlayerInfoCheckPointTest, WithoutStockTheStockDoesNotGoNegative) {
    // The stock is read when the PlayerInfo loads, so the 0 must be stored before the restart.
    store->SetInt("BoostCheckPoint", 0);
    PlayerInfo* p = Restart("Level2");
    p->SetCheckPoint(1.0f, 1.0f);
    EXPECT_EQ(p->boostCheckPoint, 0);
    EXPECT_EQ(store->GetInt("BoostCheckPoint"), 0);
}

// A locale whose decimal separator is a comma, for the streams.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CheckPointText, FloatsReadBackBitExactWithADotWhateverTheLocale) {
    // The locale owns the facet and deletes it. Streams follow this global locale, while C
    // functions follow setlocale, so both are switched.
    const std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string oldC = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;

    const float tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<float> values = {
        0.0f,       -0.0f,       12.5f,         3.0f,           0.1f, -1.75f,          1e-7f,
        123456.79f, 16777217.0f, 3.4028235e38f, -3.4028235e38f, tiny, 1.17549435e-38f, -87.654321f,
    };
    for (float x : values) {
        const std::string text = PlayerInfo::FormatCheckPoint(x, -x, 42);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        float rx = 1, ry = 1;
        int level = -1;
        ASSERT_TRUE(PlayerInfo::ParseCheckPoint(text, rx, ry, level)) << text;
        // Comparing bits tells -0.0 from 0.0, which == does not. Passing -x as the second value
        // tries each number with both signs.
        EXPECT_EQ(std::bit_cast<uint32_t>(rx), std::bit_cast<uint32_t>(x)) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(ry), std::bit_cast<uint32_t>(-x)) << text;
        EXPECT_EQ(level, 42);
    }
    EXPECT_EQ(PlayerInfo::FormatCheckPoint(12.5f, 3.0f, 7), "12.5#3#7");
    EXPECT_EQ(PlayerInfo::FormatCheckPoint(0.1f, -1.75f, 0), "0.1#-1.75#0");

    std::setlocale(LC_NUMERIC, oldC.c_str());
    std::locale::global(oldGlobal);
}

TEST(CheckPointText, DamagedTextReadsAsNoCheckPoint) {
    const std::vector<std::string> damaged = {
        "",        "0#0",     "##",     "a#b#c",           "1.5#2#x",  "1,5#2#3",  "1.5#2,5#3",
        "nan#1#2", "1#inf#2", "1#2#-3", "1#2#3#4",         "1e50#0#1", " 1#2#3",   "1#2#3 ",
        "+1#2#3",  "1#2#",    "#2#3",   "1#2#99999999999", "0x10#1#1", "1..5#2#3",
    };
    for (const std::string& text : damaged) {
        // The outputs start at 5, so the zeros expected below prove that a failed parse resets
        // them.
        float x = 5, y = 5;
        int level = 5;
        EXPECT_FALSE(PlayerInfo::ParseCheckPoint(text, x, y, level)) << "'" << text << "'";
        EXPECT_EQ(level, 0) << text;
        EXPECT_EQ(x, 0.0f) << text;
        EXPECT_EQ(y, 0.0f) << text;
    }
    float x = 0, y = 0;
    int level = 0;
    // Exponents are accepted: 3e2 reads as 300.
    ASSERT_TRUE(PlayerInfo::ParseCheckPoint("-12.25#3e2#120", x, y, level));
    EXPECT_EQ(x, -12.25f);
    EXPECT_EQ(y, 300.0f);
    EXPECT_EQ(level, 120);
}

}  // namespace
}  // namespace hop::test

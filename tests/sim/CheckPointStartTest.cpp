#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/DataFolder.hpp"
#include "engine/Settings.hpp"
#include "engine/SettingsStore.hpp"
#include "sim/LevelRunner.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// hopscape-sim run --data-dir: a stored checkpoint of the level starts the
// run there; one of another level does not.
class CheckPointStartTest : public ::testing::Test {
protected:
    CheckPointStartTest() {
        dir = fs::temp_directory_path() / ("hopscape-cp-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~CheckPointStartTest() override { fs::remove_all(dir); }

    void Store(const std::string& checkPoint) {
        auto store = SettingsStore::Open(DataFolder::SettingsPath(dir.string()));
        store->SetString("CheckPoint", checkPoint);
    }
    nlohmann::json FirstTraceLine() {
        RunOptions o;
        o.level = std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj";  // plays as level 1
        o.dataDir = dir.string();
        o.steps = 2;
        o.trace = (dir / "trace.jsonl").string();
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        EXPECT_EQ(LevelRunner::Run(o, out, err), 0);
        std::fclose(out);
        std::fclose(err);
        Settings::Use(nullptr);
        std::ifstream in(o.trace);
        std::string line;
        std::getline(in, line);
        return nlohmann::json::parse(line);
    }

    fs::path dir;
};

TEST_F(CheckPointStartTest, AStoredCheckpointOfTheLevelStartsTheRunThere) {
    Store("10.2#-3.25#1");
    const auto t = FirstTraceLine();
    EXPECT_NEAR(t["x"].get<double>(), 10.5, 1e-4);
    EXPECT_EQ(t["unstoppable"], true);
    EXPECT_EQ(t["seconds_left"], 300);
}

TEST_F(CheckPointStartTest, ACheckpointOfAnotherLevelIsIgnored) {
    Store("10.2#-3.25#2");
    const auto t = FirstTraceLine();
    EXPECT_GT(std::abs(t["x"].get<double>() - 10.5), 1.0);
    EXPECT_EQ(t["unstoppable"], false);
}

}  // namespace
}  // namespace hop::test

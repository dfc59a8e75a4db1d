/*
 * Stores a checkpoint in the settings of a data folder, runs two steps of the flat map on that
 * folder and looks at the first trace line. Store has to come before FirstTraceLine, because the
 * run takes its start from the stored value.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
// hopscape-sim run --data-dir: a stored checkpoint of the level starts the
// run there; one of another level does not.
class CheckPointStartTest : public RunnerFixture {
protected:
    void Store(const std::string& checkPoint) {
        auto store = SettingsStore::Open(DataFolder::SettingsPath(dir.string()));
        store->SetString("CheckPoint", checkPoint);
    }
    nlohmann::json FirstTraceLine() {
        RunOptions o = Map("flat.tmj", "", 2);  // plays as level 1
        o.dataDir = dir.string();
        EXPECT_EQ(Run(o), 0) << stderrText;
        return Trace(o.trace).at(0);
    }
};

TEST_F(CheckPointStartTest, AStoredCheckpointOfTheLevelStartsTheRunThere) {
    // The last field is the level: 1 matches the map, while the 2 in the next test does not.
    Store("10.2#-3.25#1");
    const auto t = FirstTraceLine();
    EXPECT_NEAR(t["x"].get<double>(), 10.5, 1e-4);
    EXPECT_EQ(t["unstoppable"], true);
    EXPECT_EQ(t["seconds_left"], 300);
}

TEST_F(CheckPointStartTest, ACheckpointOfAnotherLevelIsIgnored) {
    Store("10.2#-3.25#2");
    const auto t = FirstTraceLine();
    // There is no checkpoint start here, so x only has to be clearly away from 10.5.
    EXPECT_GT(std::abs(t["x"].get<double>() - 10.5), 1.0);
    EXPECT_EQ(t["unstoppable"], false);
}

}  // namespace
}  // namespace hop::test

/*
 * Checks the path of an analytics event from a controller call, through an outbox, to the JSON
 * text read back from it. Some tests call the controller, which forwards to whichever outbox was
 * passed to UseService; others write to the outbox directly. Results are read through All or
 * through the sim's dump command. Outboxes on disk live in a directory made for the running test,
 * and closing one before reopening or dumping it is what puts its queued events in the file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/AnalyticsController.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "support/SimProcess.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

class AnalyticsTest : public ::testing::Test {
protected:
    // The process id and the test name together keep test processes running side by side out of
    // one another's files. Removing the directory first clears leftovers of an earlier process
    // that had the same id; a missing directory is no error there.
    AnalyticsTest() {
        dir = fs::temp_directory_path() / ("hopscape-analytics-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = AnalyticsOutbox::PathIn(dir.string());
    }
    // Locals of a test body are destroyed before the fixture, so an outbox opened there is already
    // closed when its directory goes.
    ~AnalyticsTest() override { fs::remove_all(dir); }
    // Comparing parsed values makes key order and spacing irrelevant. Malformed text throws, which
    // fails the test.
    static json Values(const AnalyticsOutbox::Event& e) { return json::parse(e.values); }
    static int Sim(const std::string& args, std::string& out) { return RunSim(args, out); }

    fs::path dir;
    std::string path;
};

TEST_F(AnalyticsTest, EventNamesAndFailPositionAreAsTheGameSendsThem) {
    // Level numbers are padded to three digits and unlock numbers to two. The padding is a minimum
    // width, so 1000 keeps its four digits.
    EXPECT_EQ(AnalyticsController::LevelUpEventName(12), "level_up_012");
    EXPECT_EQ(AnalyticsController::LevelUpEventName(120), "level_up_120");
    EXPECT_EQ(AnalyticsController::LevelUpEventName(1000), "level_up_1000");
    EXPECT_EQ(AnalyticsController::LevelFailEventName(5), "level_fail_005");
    EXPECT_EQ(AnalyticsController::PlayerUnlockEventName(1), "player_unlock_01");
    EXPECT_EQ(AnalyticsController::PlayerUnlockEventName(6), "player_unlock_06");

    // Converting NaN, an infinity or a float outside int's range to int is undefined in C++, so
    // these inputs must be handled before the cast.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Positions are cut to tens towards zero, not downwards: -17.5 gives -10, not -20, and -7
    // gives 0. Huge values stop at the int limits first, so 1e30 gives 2147483640.
    const std::vector<std::pair<float, int>> positions = {
        {47.9f, 40},
        {-7.0f, 0},
        {123.4f, 120},
        {0.0f, 0},
        {9.99f, 0},
        {10.0f, 10},
        {-17.5f, -10},
        {-0.5f, 0},
        {nan, 0},
        {inf, 0},
        {1e30f, INT_MAX / 10 * 10},
        {-1e30f, INT_MIN / 10 * 10},
    };
    for (auto [x, expected] : positions) EXPECT_EQ(AnalyticsController::FailPosition(x), expected) << x;
}

TEST_F(AnalyticsTest, ControllerSendsEachOperationAsItsKindOfEventAndNothingWhenOff) {
    auto box = AnalyticsOutbox::Open("");
    EXPECT_EQ(box->path(), ":memory:");
    AnalyticsController::LevelUp(3);  // no service yet: nothing, no crash
    AnalyticsController::UseService(box.get());
    AnalyticsController::LevelUp(12);
    AnalyticsController::ItemSpent(AnalyticsController::FromPause, "SHIELD");
    AnalyticsController::ItemAcquired(AnalyticsController::ShopLevels, 9.0f, "ANANAS");
    AnalyticsController::ItemAcquired(AnalyticsController::ShopGame, 0.1f, "LIFE");
    AnalyticsController::CustomEvent(AnalyticsController::PlayerUnlockEventName(2), {});
    AnalyticsController::Instance.analyticsEnabled = false;
    AnalyticsController::LevelUp(13);
    AnalyticsController::CustomEvent("level_fail_001", {{"position", 0}});

    auto events = box->All();
    // Level 3, sent before the service was set, and the two calls made after switching off are
    // absent, which leaves five.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "levelUp");
    EXPECT_EQ(Values(events[0]), json({{"level", 12}}));
    EXPECT_EQ(events[1].name, "itemSpent");
    EXPECT_EQ(Values(events[1]),
              json({{"currency", "soft"}, {"context", "from_pause"}, {"amount", 1}, {"itemId", "SHIELD"}}));
    EXPECT_EQ(events[2].name, "itemAcquired");
    EXPECT_EQ(Values(events[2]),
              json({{"currency", "soft"}, {"context", "Shop Levels"}, {"amount", 9.0}, {"itemId", "ANANAS"}}));
    EXPECT_EQ(Values(events[3])["amount"].get<double>(), 0.1);  // as the float was written, not 0.100000001
    EXPECT_EQ(events[4].name, "player_unlock_02");
    // An event without data is stored as an empty object, not as null.
    EXPECT_EQ(Values(events[4]), json::object());
}

TEST_F(AnalyticsTest, DataIsCopiedAtTheCallSoASenderMayReuseItsMap) {
    auto box = AnalyticsOutbox::Open(path);
    AnalyticsController::UseService(box.get());
    std::map<std::string, int> data = {{AnalyticsController::AttemptsKey, 1}};
    data[AnalyticsController::AttemptsKey] = 3;
    AnalyticsController::CustomEvent(AnalyticsController::LevelUpEventName(12), data);
    data[AnalyticsController::AttemptsKey] = 9;
    data["extra"] = 1;
    AnalyticsController::CustomEvent(AnalyticsController::LevelUpEventName(13), data);
    data.clear();

    // All must return events sent just before it, even if they were still queued at the call.
    auto events = box->All();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "level_up_012");
    EXPECT_EQ(Values(events[0]), json({{"attempts", 3}}));
    EXPECT_EQ(Values(events[1]), json({{"attempts", 9}, {"extra", 1}}));
}

// Closing the outbox writes what is still queued.
TEST_F(AnalyticsTest, EventsSurviveReopeningInOrderWithAnUtcTime) {
    {
        // The inner scope closes this outbox before the same file is opened again.
        auto box = AnalyticsOutbox::Open(path);
        for (int i = 1; i <= 50; ++i)
            box->CustomEvent(AnalyticsController::LevelFailEventName(i), {{"position", i * 10}});
    }
    auto box = AnalyticsOutbox::Open(path);
    box->LevelUp(51);
    auto events = box->All();
    ASSERT_EQ(events.size(), 51u);
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(events[i].name, AnalyticsController::LevelFailEventName(i + 1));
        EXPECT_EQ(Values(events[i]), json({{"position", (i + 1) * 10}}));
        EXPECT_TRUE(std::regex_match(events[i].time, iso)) << events[i].time;
        if (i > 0) {
            // Ids must rise strictly, but gaps between them are allowed.
            EXPECT_GT(events[i].id, events[i - 1].id);
        }
    }
    EXPECT_EQ(events[50].name, "levelUp");
}

TEST_F(AnalyticsTest, DamagedOutboxIsMovedAsideIntactAndANewOneStarts) {
    // Binary mode keeps the bytes exact for the later comparison, and the temporary stream closes
    // at the end of its statement, before the outbox opens the file.
    const std::string garbage = "not an outbox, but nothing of the player's is deleted\n";
    { std::ofstream(path, std::ios::binary) << garbage; }
    std::string notice;
    auto box = AnalyticsOutbox::Open(path, &notice);
    EXPECT_NE(notice.find(path), std::string::npos) << notice;
    EXPECT_NE(notice.find("moved to"), std::string::npos) << notice;
    EXPECT_EQ(box->path(), path);
    box->LevelUp(2);
    EXPECT_EQ(box->All().size(), 1u);

    int aside = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 tests for a prefix.
        if (name.rfind("analytics.db.damaged-", 0) == 0) {
            ++aside;
            std::ifstream in(e.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
    }
    EXPECT_EQ(aside, 1);

    // A second damage within the same second keeps both files aside.
    box.reset();
    // With the outbox closed, the database and its SQLite side files are removed so that the new
    // garbage stands alone at the path. Removing a missing file is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    { std::ofstream(path, std::ios::binary) << garbage; }
    AnalyticsOutbox::Open(path);
    aside = 0;
    // Side files that were moved along are left out, so the count is of damaged databases: the
    // first must still be there beside the second.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("analytics.db.damaged-", 0) == 0 &&
            e.path().filename().string().find("-wal") == std::string::npos &&
            e.path().filename().string().find("-shm") == std::string::npos)
            ++aside;
    EXPECT_EQ(aside, 2);
}

TEST_F(AnalyticsTest, SimDumpPrintsOneJsonLinePerEvent) {
    std::string out;
    ASSERT_EQ(Sim("analytics dump --data-dir " + dir.string(), out), 0);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(path));  // a dump does not create an outbox

    {
        // The scope ends before the dump runs, so both events are in the file by then.
        auto box = AnalyticsOutbox::Open(path);
        box->CustomEvent("level_up_012", {{"attempts", 3}});
        box->ItemSpent(AnalyticsService::Currency::Soft, "from_game", 1, "LIFE");
    }
    ASSERT_EQ(Sim("analytics dump --data-dir " + dir.string(), out), 0);
    std::istringstream lines(out);
    std::vector<json> rows;
    // Parsing line by line would throw if an event were spread over several lines.
    for (std::string line; std::getline(lines, line);) rows.push_back(json::parse(line));
    ASSERT_EQ(rows.size(), 2u) << out;
    EXPECT_EQ(rows[0]["name"], "level_up_012");
    EXPECT_EQ(rows[0]["values"], json({{"attempts", 3}}));
    EXPECT_TRUE(rows[0]["time"].is_string());
    EXPECT_EQ(rows[1]["name"], "itemSpent");
    EXPECT_EQ(rows[1]["values"]["itemId"], "LIFE");

    // Exit code 2 answers a missing data directory, a missing action and an unknown action alike.
    EXPECT_EQ(Sim("analytics dump", out), 2);
    EXPECT_EQ(Sim("analytics --data-dir " + dir.string(), out), 2);
    EXPECT_EQ(Sim("analytics send --data-dir " + dir.string(), out), 2);
}

}  // namespace
}  // namespace hop::test

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/SettingsStore.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() {
        dir = fs::temp_directory_path() / ("hopscape-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    ~SettingsStoreTest() override { fs::remove_all(dir); }

    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirKinds) {
    {
        auto s = SettingsStore::Open(path);
        EXPECT_FALSE(s->HasKey("Coins"));
        EXPECT_EQ(s->GetInt("Coins", 5), 5);
        s->SetInt("Coins", 7);
        s->SetString("Stars", "0120");
        s->SetInt("Coins", 8);  // overwrite
    }
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(s->HasKey("Coins"));
    EXPECT_EQ(s->GetInt("Coins"), 8);
    EXPECT_EQ(s->GetString("Stars"), "0120");
    EXPECT_EQ(s->GetInt("Stars", -1), -1);  // a string key is not an int
    EXPECT_EQ(s->GetString("Coins", "none"), "none");
    EXPECT_FALSE(s->HasKey("coins"));       // keys are case-sensitive
    EXPECT_EQ(s->All().size(), 2u);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideIntactAndTheGameStartsFromDefaults) {
    const std::string garbage = "this is not a database, but a player's file we must not lose\n";
    { std::ofstream(path, std::ios::binary) << garbage; }
    std::string notice;
    auto s = SettingsStore::Open(path, &notice);
    EXPECT_NE(notice.find(path), std::string::npos) << notice;
    EXPECT_NE(notice.find("moved to"), std::string::npos) << notice;
    EXPECT_EQ(s->GetInt("Coins", 0), 0);
    s->SetInt("Coins", 3);  // the new store works

    int asideCount = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find("settings.db.damaged-") == 0 &&
            e.path().extension() != ".db-wal") {
            ++asideCount;
            EXPECT_EQ(ReadAll(e.path()), garbage);
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST_F(SettingsStoreTest, WriteSurvivesAKillRightAfterTheSetterReturns) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = SettingsStore::Open(path);
        s->SetInt("CurrentLevel", 12);
        s->SetString("CheckPoint", "10.5#-1.75#12");
        ::kill(::getpid(), SIGKILL);  // no destructor, no clean close
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto s = SettingsStore::Open(path);
    EXPECT_EQ(s->GetInt("CurrentLevel"), 12);
    EXPECT_EQ(s->GetString("CheckPoint"), "10.5#-1.75#12");
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
    auto a = SettingsStore::Open(path);
    auto b = SettingsStore::Open(path);
    for (int i = 0; i < 50; ++i) {
        a->SetInt("A", i);
        b->SetInt("B", i);
    }
    EXPECT_EQ(b->GetInt("A"), 49);
    EXPECT_EQ(a->GetInt("B"), 49);
    EXPECT_TRUE(a->healthy());
    EXPECT_TRUE(b->healthy());
}

}  // namespace
}  // namespace hop::test

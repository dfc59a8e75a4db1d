/*
 * Drives the settings store on real SQLite files and checks which values come back after a reopen,
 * a kill, damage to the file or an injected fault. Each test works in a folder of its own and
 * reaches the store through one path, so opening that path again shows what truly reached the
 * disk. Faults are switched by a static call while a SqliteFaults object is alive, and a store
 * meant to meet a fault is opened after that object exists. The crash tests fork a child that
 * writes and kills itself, and the parent then reopens the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/platform/SettingsStore.hpp"
#include "engine/platform/SqliteFaults.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart and the test name keeps the tests of one process
    // apart. The folder is cleared first because a killed run leaves its files behind and process
    // ids come round again.
    SettingsStoreTest() {
        dir = fs::temp_directory_path() / ("hopscape-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    // Stores are locals of the test bodies, so they are already closed when the fixture goes and
    // the folder is removed.
    ~SettingsStoreTest() override { fs::remove_all(dir); }

    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every file in the folder with its size: what a read or a fault must
    // leave as it was.
    std::map<std::string, std::uintmax_t> Files() const {
        // The map sorts by name, so two snapshots compare equal whatever order the directory is
        // listed in. It holds names and sizes, not contents.
        std::map<std::string, std::uintmax_t> files;
        for (auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = e.file_size();
        return files;
    }
    // The store closes on return, so a later Open meets a finished file holding one int, 777, and
    // one string, "3210".
    void Seed() {
        auto s = SettingsStore::Open(path);
        s->SetInt("Coins", 777);
        s->SetString("Stars", "3210");
    }
    // Raw rows the game never writes but a hand or a tool might.
    void Exec(const std::string& sql) {
        std::string error;
        EXPECT_TRUE(SqliteFaults::Exec(path, sql, error)) << error;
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
        // The leading zero shows that the text is kept as text: a trip through a number would
        // bring back "120".
        s->SetString("Stars", "0120");
        s->SetInt("Coins", 8);  // overwrite
    }
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(s->HasKey("Coins"));
    EXPECT_EQ(s->GetInt("Coins"), 8);
    EXPECT_EQ(s->GetString("Stars"), "0120");
    EXPECT_EQ(s->GetInt("Stars", -1), -1);  // a string key is not an int
    EXPECT_EQ(s->GetString("Coins", "none"), "none");
    EXPECT_FALSE(s->HasKey("coins"));  // keys are case-sensitive
    // Three writes leave two entries, because the second write to Coins replaced the first.
    EXPECT_EQ(s->All().size(), 2u);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideIntactAndTheGameStartsFromDefaults) {
    // SQLite knows a database by its first bytes, and this text does not have them.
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
        if (e.path().filename().string().find("settings.db.damaged-") == 0 && e.path().extension() != ".db-wal") {
            ++asideCount;
            // The file set aside must hold the player's bytes unchanged, not just exist under the
            // new name.
            EXPECT_EQ(ReadAll(e.path()), garbage);
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST_F(SettingsStoreTest, WriteSurvivesAKillRightAfterTheSetterReturns) {
    // The parent has no store open at the fork, since a SQLite connection must not be carried into
    // a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must end by SIGKILL or _exit and never return from the test body, or its copy
        // of the fixture would delete the folder the parent is about to check.
        auto s = SettingsStore::Open(path);
        s->SetInt("CurrentLevel", 12);
        s->SetString("CheckPoint", "10.5#-1.75#12");
        ::kill(::getpid(), SIGKILL);  // no destructor, no clean close
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by signal proves the child got as far as the kill; an early exit would make the checks
    // below meaningless.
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
    // Each store is asked for the key only the other one wrote, and 49 is the last value of the
    // loop, so a copy taken when the store was opened would not pass.
    EXPECT_EQ(b->GetInt("A"), 49);
    EXPECT_EQ(a->GetInt("B"), 49);
    EXPECT_TRUE(a->healthy());
    EXPECT_TRUE(b->healthy());
}

// A healthy save on a disk that cannot take writes now is never moved
// aside: its values play on, writes are kept for the session and reach the
// file once it can be written again.
TEST_F(SettingsStoreTest, AHealthySaveThatCannotBeWrittenIsKeptAndSavedLater) {
    using Fault = SqliteFaults::Fault;
    for (Fault fault : {Fault::DiskFull, Fault::ReadOnlyDir}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The fixture makes one folder per test, so the second fault needs a fresh one, free of
        // what the first round saved.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Seed();
        // Declared before the stores so that it outlives them, and after Seed so that the save is
        // whole on disk before the fault begins.
        SqliteFaults faults;
        SqliteFaults::Set(fault);
        std::string notice;
        auto s = SettingsStore::Open(path, &notice);
        EXPECT_EQ(s->GetInt("Coins"), 777);
        EXPECT_EQ(s->GetString("Stars"), "3210");
        EXPECT_FALSE(s->SetInt("Coins", 778));  // not saved...
        EXPECT_EQ(s->GetInt("Coins"), 778);     // ...but the session has it
        EXPECT_FALSE(s->healthy());
        // A second refused write to the same key must take the place of the first: the reopen
        // below expects 779, not 778.
        EXPECT_FALSE(s->SetInt("Coins", 779));
        for (auto& [name, size] : Files()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;

        SqliteFaults::Set(Fault::None);  // space again
        // Only BoostLife is set here, yet Coins is on disk afterwards: the first write that
        // succeeds carries the kept ones with it.
        EXPECT_TRUE(s->SetInt("BoostLife", 2));
        EXPECT_TRUE(s->healthy());
        s.reset();
        auto again = SettingsStore::Open(path);
        EXPECT_EQ(again->GetInt("Coins"), 779);
        EXPECT_EQ(again->GetInt("BoostLife"), 2);
        EXPECT_EQ(again->GetString("Stars"), "3210");
    }
}

// A file that could not even be read is neither moved nor written over.
TEST_F(SettingsStoreTest, AnUnreadableSaveIsLeftAsItIs) {
    Seed();
    const auto before = Files();
    {
        SqliteFaults faults;
        // Set before Open, so the store never gets to see the 777 in the file, and the read below
        // falls back to 500.
        SqliteFaults::Set(SqliteFaults::Fault::IoError);
        std::string notice;
        auto s = SettingsStore::Open(path, &notice);
        EXPECT_NE(notice.find("disk I/O error"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("moved"), std::string::npos) << notice;
        EXPECT_EQ(s->GetInt("Coins", 500), 500);
        SqliteFaults::Set(SqliteFaults::Fault::None);
        EXPECT_FALSE(s->SetInt("Coins", 1));  // the session's defaults never replace the player's file
    }
    auto s = SettingsStore::Open(path);
    EXPECT_EQ(s->GetInt("Coins"), 777);
}

TEST_F(SettingsStoreTest, RowsWithNullsOrStrangeBytesReadAsAbsentOrAsTheyAre) {
    // SQLite lets a text primary key hold NULL.
    Exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY, is_int INTEGER, int_value INTEGER, string_value TEXT);"
        "INSERT INTO settings VALUES (NULL, 1, 5, NULL);"
        "INSERT INTO settings VALUES ('Stars', 0, 0, NULL);"
        "INSERT INTO settings VALUES ('Coins', 1, NULL, NULL);"
        "INSERT INTO settings VALUES ('CurrentPlayer', NULL, 3, '');"
        "INSERT INTO settings VALUES ('Name', 0, 0, X'41FF42');"
        "INSERT INTO settings VALUES ('BoostLife', 1, 2, NULL);");
    // Of the six rows only two can be read. The others lack a key, the value their kind calls for,
    // or the kind itself: CurrentPlayer holds 3 but has no kind, so it reads as the fallback 0.
    auto s = SettingsStore::Open(path);
    EXPECT_FALSE(s->HasKey("Stars"));
    EXPECT_EQ(s->GetString("Stars", "none"), "none");
    EXPECT_EQ(s->GetInt("Coins", 500), 500);
    EXPECT_EQ(s->GetInt("CurrentPlayer", 0), 0);
    // The literal is split because B is a hex digit and would otherwise be taken as part of the
    // \xff escape.
    EXPECT_EQ(s->GetString("Name"), std::string("A\xff"
                                                "B"));
    EXPECT_EQ(s->GetInt("BoostLife"), 2);
    ASSERT_EQ(s->All().size(), 2u);  // BoostLife and Name
    // The unreadable row still occupies its key, so this write has to replace it rather than fail
    // on the primary key.
    EXPECT_TRUE(s->SetString("Stars", "1"));
    EXPECT_EQ(s->GetString("Stars"), "1");
}

TEST_F(SettingsStoreTest, ReadingCreatesChangesAndMovesNothing) {
    std::string error;
    // With the folder itself gone, reading still succeeds and gives an empty store that refuses
    // writes; neither step may create the folder.
    fs::remove_all(dir);
    auto none = SettingsStore::OpenForReading(path, error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->All().empty());
    EXPECT_FALSE(none->SetInt("Coins", 1));
    EXPECT_FALSE(fs::exists(dir));

    fs::create_directories(dir);
    Seed();
    const auto before = Files();
    {
        auto s = SettingsStore::OpenForReading(path, error);
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(s->GetInt("Coins"), 777);
    }
    // Compared after the reader has closed, so a side file it left behind would show up as an
    // extra name.
    EXPECT_EQ(Files(), before);

    { std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a database at all, but maybe the player's"; }
    const auto damaged = Files();
    // Where Open moves a damaged file aside and starts anew, the reading open returns nothing,
    // names the path in the error and leaves the file in place.
    EXPECT_FALSE(SettingsStore::OpenForReading(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(Files(), damaged);
}

TEST_F(SettingsStoreTest, ABatchIsSavedWholeOrNotAtAll) {
    SqliteFaults faults;  // before the store opens its file through it
    Seed();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = SettingsStore::Open(path);
        s->Begin();
        s->SetInt("Coins", 1);
        s->SetString("Stars", "0000");
        ::kill(::getpid(), SIGKILL);  // before the commit
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto s = SettingsStore::Open(path);
    // Both old values are back, so neither write of the uncommitted batch reached the file.
    EXPECT_EQ(s->GetInt("Coins"), 777);
    EXPECT_EQ(s->GetString("Stars"), "3210");

    s->Begin();
    s->SetInt("Coins", 5);
    s->Begin();  // a nested pair joins the outer one
    s->SetInt("BoostLife", 1);
    EXPECT_TRUE(s->Commit());
    EXPECT_TRUE(s->Commit());
    // A disk that fills during a batch keeps the whole batch for the session.
    SqliteFaults::Set(SqliteFaults::Fault::DiskFull);
    s->Begin();
    s->SetInt("Coins", 6);
    s->SetInt("BoostLife", 0);
    EXPECT_FALSE(s->Commit());
    EXPECT_EQ(s->GetInt("Coins"), 6);
    EXPECT_EQ(s->GetInt("BoostLife"), 0);
    SqliteFaults::Set(SqliteFaults::Fault::None);
    // No setter follows the cleared fault, so nothing carries the kept batch to disk. The file
    // still holds the last commit, 5 and 1, and not a mix such as 6 and 1.
    s.reset();
    auto again = SettingsStore::Open(path);
    EXPECT_EQ(again->GetInt("Coins"), 5);
    EXPECT_EQ(again->GetInt("BoostLife"), 1);
}

}  // namespace
}  // namespace hop::test

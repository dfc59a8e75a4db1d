/*
 * Checks which PlayerInfo changes reach the settings file, and when. The tests change a live
 * PlayerInfo and then look again after a restart, a scene load, a killed process or a separate
 * hopscape-sim run. The setters store their value before they return, while direct changes to the
 * boost fields stay in memory until SavePlayerData. A Restart destroys the old PlayerInfo, so each
 * test goes on with the pointer it returns.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerInfoFixture.hpp"
#include "game/GameContext.hpp"

namespace hop::test {
namespace {

using PlayerInfoPersistenceTest = PlayerInfoFixture;

TEST_F(PlayerInfoPersistenceTest, ValuesSurviveARestartOfTheGame) {
    PlayerInfo* p = StartIn();
    p->SetCurrentLevel(12);
    p->SetCurrentLevelAttempts(3);
    p->SetCurrentPlayer(4);
    p->SetCoins(777);
    p->SetFreeSkips(1);
    p->SetBoostLife(5);
    p->SetBoostAnanas(6);
    p->SetBoostShield(7);
    p->SetBoostCheckPoint(8);
    // Index 1 lies within the 12 unlocked levels, so its 2 stars also make up the total after the
    // restart.
    p->TrySetStars(1, 2);
    p->Rate();

    p = Restart("Level2");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->currentLevel, 12);
    EXPECT_EQ(p->currentLevelAttempts, 3);
    EXPECT_EQ(p->currentPlayer, 4);
    EXPECT_EQ(p->coins, 777);
    EXPECT_EQ(p->freeSkips, 1);
    EXPECT_EQ(p->boostLife, 5);
    EXPECT_EQ(p->boostAnanas, 6);
    EXPECT_EQ(p->boostShield, 7);
    EXPECT_EQ(p->boostCheckPoint, 8);
    EXPECT_EQ(p->GetStars(1), 2);
    EXPECT_EQ(p->totalStars, 2);
    EXPECT_TRUE(p->RatedGame());
}

TEST_F(PlayerInfoPersistenceTest, StockUsedInALevelIsStoredOnlyBySavePlayerData) {
    PlayerInfo* p = StartIn();
    // These lines change the fields directly and bypass the setters, so the store still has no
    // value for them and the restart brings back the default of 3.
    p->boostLife -= 1;
    p->boostAnanas -= 2;
    p->boostShield -= 3;
    p = Restart();  // quit before the level ended
    EXPECT_EQ(p->boostLife, 3);
    EXPECT_EQ(p->boostAnanas, 3);
    EXPECT_EQ(p->boostShield, 3);

    p->boostLife -= 1;
    p->boostAnanas -= 2;
    p->boostShield -= 3;
    // Now the reduced stock is written: 3-1=2, 3-2=1 and 3-3=0 must come back after the restart.
    p->SavePlayerData();
    p = Restart();
    EXPECT_EQ(p->boostLife, 2);
    EXPECT_EQ(p->boostAnanas, 1);
    EXPECT_EQ(p->boostShield, 0);
}

TEST_F(PlayerInfoPersistenceTest, TheStoreOutlivesSceneLoadsAndADuplicateDestroysItself) {
    PlayerInfo* first = StartIn("Level3");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().persistent());
    first->SetCheckPoint(4.5f, -2.0f);
    first->coins = 9;  // memory only: a duplicate must not reload over it

    GameObject* duplicate = nullptr;
    Load("Level3", [&](Scene& s) {
        duplicate = &s.Create("PlayerInfo2");
        duplicate->Add<PlayerInfo>();
    });
    // A Ref to a destroyed object reads as false even while its memory is still there. It has to
    // be made before the Frames call below, after which the raw pointer would dangle.
    Ref<GameObject> duplicateRef(duplicate);
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(engine->Find("PlayerInfo2"), nullptr);
    EXPECT_EQ(PlayerInfo::Instance.get(), first);
    EXPECT_EQ(first->coins, 9);
    // The checkpoint lives in memory across the reload.
    EXPECT_TRUE(first->CheckPointExists());
    EXPECT_EQ(first->checkPointX, 4.5f);
    EXPECT_EQ(first->checkPointY, -2.0f);
    Frames(2);  // the duplicate is freed; the store keeps running
    EXPECT_EQ(PlayerInfo::Instance.get(), first);
    EXPECT_NE(engine->Find("PlayerInfo"), nullptr);
}

// Each setter must be on disk when it returns: the child is killed with no
// chance to flush or close.
TEST_F(PlayerInfoPersistenceTest, EverySetterSurvivesAKillRightAfterItReturns) {
    // One change to make in the child process, and the text its key must hold afterwards.
    struct Case {
        const char* key;
        std::function<void(PlayerInfo&)> set;
        std::string expected;  // int keys as their decimal text
    };
    // Each case starts from an empty store, so the results build on the defaults: AddCoins(66) on
    // 500 coins gives 566, and one used checkpoint boost leaves 2 of 3. The child loads Level12,
    // which puts the 12 into the CheckPoint text.
    const std::vector<Case> cases = {
        {"FreeSkips", [](PlayerInfo& p) { p.SetFreeSkips(2); }, "2"},
        {"CurrentLevel", [](PlayerInfo& p) { p.SetCurrentLevel(13); }, "13"},
        {"CurrentLevelAttempts", [](PlayerInfo& p) { p.SetCurrentLevelAttempts(5); }, "5"},
        {"CurrentPlayer", [](PlayerInfo& p) { p.SetCurrentPlayer(3); }, "3"},
        {"Coins", [](PlayerInfo& p) { p.SetCoins(1234); }, "1234"},
        {"Coins", [](PlayerInfo& p) { p.AddCoins(66); }, "566"},
        {"BoostLife", [](PlayerInfo& p) { p.SetBoostLife(9); }, "9"},
        {"BoostAnanas", [](PlayerInfo& p) { p.SetBoostAnanas(8); }, "8"},
        {"BoostShield", [](PlayerInfo& p) { p.SetBoostShield(7); }, "7"},
        {"BoostCheckPoint", [](PlayerInfo& p) { p.SetCheckPoint(1.5f, 2.0f); }, "2"},
        {"CheckPoint", [](PlayerInfo& p) { p.SetCheckPoint(10.5f, -1.75f); }, "10.5#-1.75#12"},
        {"BoostShield",
         [](PlayerInfo& p) {
             // The direct change alone would be lost, so this case tests the write done by
             // SavePlayerData.
             p.boostShield = 1;
             p.SavePlayerData();
         },
         "1"},
        {"Stars", [](PlayerInfo& p) { p.TrySetStars(0, 3); }, "3" + std::string(199, '0')},
        {"RatedGame", [](PlayerInfo& p) { p.Rate(); }, "1"},
        {"FirstLevelTutorial", [](PlayerInfo& p) { p.FinishFirstLevelTutorial(); }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" <- " + c.expected));
        // The child opens its own connection: none may cross the fork.
        context.reset();
        // The context uses the store and must go first. The directory is emptied only after the
        // connection is closed.
        store.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto own = SettingsStore::Open(path);
            context.emplace(own.get());
            engine->RegisterScene("Level12", [](Scene& s, std::string&) {
                s.Create("PlayerInfo").Add<PlayerInfo>();
                return true;
            });
            // The child reports trouble through its exit code: 4 if the scene or its PlayerInfo is
            // missing, 3 if the kill did not end it. _exit runs no destructors, so nothing gets
            // stored by a late cleanup.
            if (!engine->LoadSceneNow("Level12") || !PlayerInfo::Instance) ::_exit(4);
            c.set(*PlayerInfo::Instance);
            ::kill(::getpid(), SIGKILL);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Only death by a signal passes. An exit with 3 or 4 fails here and shows its code.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
        Reopen();
        ASSERT_TRUE(store->HasKey(c.key));
        // The default "\x01" marks a key that holds no string, which is then read as an int. No
        // expected text equals that marker, so the two kinds cannot be confused.
        const std::string value =
            store->GetString(c.key, "\x01") == "\x01" ? std::to_string(store->GetInt(c.key)) : store->GetString(c.key);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(PlayerInfoPersistenceTest, SimDumpShowsTheKeysAfterThePlayerInfoRan) {
    PlayerInfo* p = StartIn();
    p->SetCoins(640);
    std::string out;
    // The tool reads the same directory while this test still has the store open, so the coins
    // must already be visible to another process.
    ASSERT_EQ(Sim("settings dump --data-dir " + dir.string(), out), 0);
    // With exceptions turned off, bad JSON gives a discarded value, which the is_object check then
    // reports together with the output.
    const auto j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_EQ(j.value("Coins", 0), 640);
    // Stars and CheckPoint were not set by this test; loading the PlayerInfo wrote them.
    EXPECT_EQ(j.value("Stars", ""), std::string(200, '0'));
    EXPECT_EQ(j.value("CheckPoint", ""), "0#0#0");
}

}  // namespace
}  // namespace hop::test

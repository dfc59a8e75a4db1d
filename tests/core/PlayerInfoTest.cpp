/*
 * Checks the values a PlayerInfo takes from the settings store and the rules its setters keep.
 * Most tests put values into the store first and then call Restart, because the fields are filled
 * when the PlayerInfo loads. They then compare three views that must agree or differ in a known
 * way: the public fields, the getters and the stored keys. Damaged ints are corrected in memory
 * only, while a star text that is too short is also repaired in the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/PlayerInfoFixture.hpp"

namespace hop::test {
namespace {

using PlayerInfoTest = PlayerInfoFixture;

TEST_F(PlayerInfoTest, FirstStartGivesTheDefaultsAndWritesOnlyStarsAndCheckPoint) {
    PlayerInfo* p = StartIn();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->currentLevel, 1);
    EXPECT_EQ(p->maxLevel, 120);
    EXPECT_EQ(p->currentLevelAttempts, 0);
    EXPECT_EQ(p->coins, 500);
    EXPECT_EQ(p->boostLife, 3);
    EXPECT_EQ(p->boostAnanas, 3);
    EXPECT_EQ(p->boostShield, 3);
    EXPECT_EQ(p->boostCheckPoint, 3);
    EXPECT_EQ(p->freeSkips, 4);
    EXPECT_EQ(p->currentPlayer, 0);
    EXPECT_FALSE(p->RatedGame());
    EXPECT_FALSE(p->FirstLevelTutorialCompleted());
    EXPECT_EQ(p->totalStars, 0);
    EXPECT_EQ(p->GetTotalStars(), 0);
    EXPECT_EQ(p->stars, std::string(200, '0'));
    EXPECT_EQ(p->checkPointLevel, 0);
    EXPECT_FALSE(p->CheckPointExists());

    // Defaults stay defaults: only the two keys the load writes are stored.
    auto all = store->All();
    // The indexes below rely on All listing CheckPoint before Stars.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "CheckPoint");
    EXPECT_EQ(all[0].stringValue, "0#0#0");
    EXPECT_EQ(all[1].key, "Stars");
    EXPECT_EQ(all[1].stringValue, std::string(200, '0'));
}

TEST_F(PlayerInfoTest, DamagedStoredIntsReadAsSafeValuesAndStayStoredAsTheyAre) {
    // A stored value, the field it is loaded into, given as a pointer to member, and the value
    // that field must show.
    struct Case {
        const char* key;
        int stored;
        int PlayerInfo::*field;
        int expected;
    };
    // A current level below 1 becomes 1, a maximum level below 1 becomes 120, and negative boosts
    // become 0. Players 0 to 6 are valid, so 6 is kept while 7 and -1 fall back to 0.
    const std::vector<Case> cases = {
        {"CurrentLevel", 0, &PlayerInfo::currentLevel, 1},
        {"CurrentLevel", -7, &PlayerInfo::currentLevel, 1},
        {"CurrentLevel", 37, &PlayerInfo::currentLevel, 37},
        {"MaxLevel", 0, &PlayerInfo::maxLevel, 120},
        {"MaxLevel", INT_MIN, &PlayerInfo::maxLevel, 120},
        {"MaxLevel", 60, &PlayerInfo::maxLevel, 60},
        {"BoostLife", -1, &PlayerInfo::boostLife, 0},
        {"BoostAnanas", -20, &PlayerInfo::boostAnanas, 0},
        {"BoostShield", INT_MIN, &PlayerInfo::boostShield, 0},
        {"BoostCheckPoint", -3, &PlayerInfo::boostCheckPoint, 0},
        {"BoostShield", 0, &PlayerInfo::boostShield, 0},
        {"CurrentPlayer", 7, &PlayerInfo::currentPlayer, 0},
        {"CurrentPlayer", -1, &PlayerInfo::currentPlayer, 0},
        {"CurrentPlayer", INT_MAX, &PlayerInfo::currentPlayer, 0},
        {"CurrentPlayer", 6, &PlayerInfo::currentPlayer, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        store->SetInt(c.key, c.stored);
        PlayerInfo* p = Restart();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->*c.field, c.expected);
        // The correction stays in memory; the load does not write it back over the stored number.
        EXPECT_EQ(store->GetInt(c.key), c.stored);
        // Without this the damaged value would still be there when the next case restarts.
        store->DeleteKey(c.key);
    }
}

TEST_F(PlayerInfoTest, DamagedStarsTextNeverReadsOutOfRangeNorCorruptsTheTotal) {
    struct Case {
        const char* name;
        std::string stored;
        int currentLevel;
        int totalStars;
        std::string afterLoad;  // what "Stars" holds after the load
    };
    const std::string zeros(200, '0');
    // The total covers the first currentLevel characters, and only 0 to 3 count as stars. So
    // "3x9-2" with level 5 gives 3+0+0+0+2=5, where the 9 counts as 0 too. Level 500 stops at the
    // end of the 200 characters and gives 200, and level 220 within 250 twos gives 440. Text
    // shorter than 200 is padded with zeros, longer text is not cut.
    const std::vector<Case> cases = {
        {"empty", "", 1, 0, zeros},
        {"short", "32", 5, 5, "32" + zeros.substr(2)},
        {"non-digits count as 0", "3x9-2" + zeros.substr(5), 5, 5, "3x9-2" + zeros.substr(5)},
        {"past the text", std::string(200, '1'), 500, 200, std::string(200, '1')},
        {"longer text is kept", std::string(250, '2'), 220, 440, std::string(250, '2')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->SetString("Stars", c.stored);
        store->SetInt("CurrentLevel", c.currentLevel);
        PlayerInfo* p = Restart();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->totalStars, c.totalStars);
        EXPECT_EQ(p->GetTotalStars(), c.totalStars);
        EXPECT_EQ(p->stars, c.afterLoad);
        EXPECT_EQ(store->GetString("Stars"), c.afterLoad);
    }
    PlayerInfo* p = PlayerInfo::Instance.get();
    // The last case left 250 characters, so index 250 is the first one past the end.
    for (int index : {-1, INT_MIN, 250, 100000, INT_MAX}) EXPECT_EQ(p->GetStars(index), 0) << index;
}

TEST_F(PlayerInfoTest, StarsOnlyEverImproveAndTheTotalFollows) {
    // With level 3 unlocked the first three characters count: 3+1+0=4.
    store->SetString("Stars", "31" + std::string(198, '0'));
    store->SetInt("CurrentLevel", 3);
    PlayerInfo* p = Restart();
    ASSERT_EQ(p->totalStars, 4);

    p->TrySetStars(0, 2);  // worse than the stored 3
    EXPECT_EQ(p->GetStars(0), 3);
    EXPECT_EQ(p->totalStars, 4);
    // The total grows by the difference, not by the new value: 4-1+3=6.
    p->TrySetStars(1, 3);  // better than the stored 1
    EXPECT_EQ(p->GetStars(1), 3);
    EXPECT_EQ(p->totalStars, 6);
    EXPECT_EQ(store->GetString("Stars").substr(0, 3), "330");

    // Levels above the unlocked one are not counted.
    p->TrySetStars(5, 2);
    // The stars are kept for index 5, but the total covers only indexes 0 to 2 and stays at 6.
    EXPECT_EQ(p->GetStars(5), 2);
    EXPECT_EQ(p->GetTotalStars(), 6);

    // A damaged digit is improved like a 0.
    p->stars[2] = 'x';
    p->TrySetStars(2, 1);
    EXPECT_EQ(p->GetStars(2), 1);

    // What is not a star count, or not a level, changes nothing.
    const int before = p->totalStars;
    const std::string text = p->stars;
    // 10 and 4 exceed the limit of 3 stars, and 10 would not even fit into one character. Index
    // 200 is just past the 200 characters, and INT_MAX must not overflow in a bounds check.
    for (auto [index, value] : std::vector<std::pair<int, int>>{{3, 10}, {3, 4}, {-1, 3}, {200, 3}, {INT_MAX, 3}}) {
        p->TrySetStars(index, value);
        EXPECT_EQ(p->totalStars, before) << index << " " << value;
        EXPECT_EQ(p->stars, text) << index << " " << value;
    }
    EXPECT_EQ(store->GetString("Stars"), text);
}

TEST_F(PlayerInfoTest, AddingGemsSaturatesInsteadOfWrapping) {
    // Adding 100 to INT_MAX-5 would overflow a signed int, which is undefined behaviour in C++, so
    // the sum has to be limited before it is formed.
    store->SetInt("Coins", INT_MAX - 5);
    PlayerInfo* p = Restart();
    p->AddCoins(100);
    EXPECT_EQ(p->coins, INT_MAX);
    EXPECT_EQ(store->GetInt("Coins"), INT_MAX);
    // At the limit, a further large amount must leave the count where it is.
    p->AddCoins(INT_MAX);
    EXPECT_EQ(p->coins, INT_MAX);

    p->SetCoins(10);
    p->AddCoins(25);
    EXPECT_EQ(store->GetInt("Coins"), 35);
    p->AddCoins(-50);  // adding nothing or a debt is not adding
    p->AddCoins(0);
    EXPECT_EQ(p->coins, 35);
}

TEST_F(PlayerInfoTest, FlagsAreWrittenAtOnce) {
    PlayerInfo* p = StartIn();
    p->Rate();
    p->FinishFirstLevelTutorial();
    EXPECT_TRUE(p->RatedGame());
    EXPECT_TRUE(p->FirstLevelTutorialCompleted());
    EXPECT_EQ(store->GetInt("RatedGame"), 1);
    EXPECT_EQ(store->GetInt("FirstLevelTutorial"), 1);

    // Only exactly 1 counts as set.
    store->SetInt("RatedGame", 2);
    store->SetInt("FirstLevelTutorial", 2);
    // The flags are compared with 1 after the load, so the stored 2 reads as not set rather than
    // as true.
    p = Restart();
    EXPECT_FALSE(p->RatedGame());
    EXPECT_FALSE(p->FirstLevelTutorialCompleted());
}

}  // namespace
}  // namespace hop::test

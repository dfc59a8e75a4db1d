// Every test of the program starts and ends with game-wide state as a fresh
// process has it, also the tests that use no engine fixture: so the order
// the tests run in (--gtest_shuffle) changes nothing.
#include <gtest/gtest.h>

#include "game/GameWideState.hpp"

namespace hop::test {
namespace {

class GameWideReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { GameWideState::Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { GameWideState::Reset(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameWideReset);
    return true;
}();

}  // namespace
}  // namespace hop::test

// The crocodile's cycle and when its touch costs a life, in a level built as
// the game builds it.
#include <gtest/gtest.h>

#include "enemies/Crocodile.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "support/GameLevelFixture.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {

using CrocState = Crocodile::CrocState;

class CrocodileTest : public GameLevelFixture {
protected:
    // The crocodile hangs in the air over the floor, top of its cycle at y 7,
    // so the player can be put into it anywhere on the way.
    void Load(std::vector<Place> extra = {}) {
        std::vector<Place> objects = {{"PlayerStart", {3.5f, 2.25f}}, {"Crocodile", {9.5f, 7.0f}}};
        for (auto& p : extra) objects.push_back(p);
        LoadLevel({"                    ",  //
                   "####################"},
                  std::move(objects));
        crocObject = Named("crocodile");
        ASSERT_NE(crocObject, nullptr);
        croc = crocObject->Get<Crocodile>();
        Steps(1);
    }

    GameObject* crocObject = nullptr;
    Crocodile* croc = nullptr;
};

TEST_F(CrocodileTest, SinksRestsOneSecondRisesAndShowsItselfOneSecond) {
    Load();
    EXPECT_EQ(croc->state, CrocState::movingDown);
    EXPECT_FLOAT_EQ(croc->upY, 7.0f);
    EXPECT_FLOAT_EQ(croc->downY, 4.0f);
    // Steps spent in each state over two whole cycles.
    std::vector<std::pair<CrocState, int>> spans{{croc->state, 0}};
    float lowest = 100.0f, highest = -100.0f;
    while (spans.size() < 10) {
        Steps(1);
        lowest = std::min(lowest, crocObject->position().y);
        highest = std::max(highest, crocObject->position().y);
        if (croc->state == spans.back().first)
            ++spans.back().second;
        else
            spans.push_back({croc->state, 1});
        ASSERT_LT(spans.back().second, 200);
    }
    // speed 2, distanceToPass 3: 1.5 s each way, 1 s at each end.
    const CrocState order[] = {CrocState::movingDown, CrocState::stayingDown, CrocState::movingUp,
                               CrocState::stayingUp};
    for (size_t i = 1; i < 9; ++i) {
        EXPECT_EQ(spans[i].first, order[i % 4]) << "span " << i;
        const int expected =
            spans[i].first == CrocState::stayingDown || spans[i].first == CrocState::stayingUp ? 50 : 75;
        EXPECT_NEAR(spans[i].second, expected, 2) << "span " << i;
    }
    // Not snapped: each end overshot by at most a step of travel.
    EXPECT_NEAR(lowest, 4.0f, 0.045f);
    EXPECT_NEAR(highest, 7.0f, 0.045f);
    EXPECT_TRUE(crocObject->Get<Animator>()->GetBool("stayingUp") == (croc->state == CrocState::stayingUp));
}

struct PhaseCase {
    const char* name;
    CrocState phase;
    bool hurts;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class CrocodilePhaseTest : public CrocodileTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(CrocodilePhaseTest, ATouchCostsALifeUnlessItRestsAtTheBottom) {
    const PhaseCase& c = GetParam();
    Load();
    life->SetNumberOfLives(3);
    StepUntil([&] { return croc->state == c.phase; }, 400);
    Steps(10);
    ASSERT_EQ(croc->state, c.phase);
    // From outside into its middle: one new entry.
    PlacePlayer({crocObject->position().x, crocObject->position().y - 0.75f});
    Steps(3);
    EXPECT_EQ(life->livesLeft < 3, c.hurts);
    EXPECT_FALSE(croc->died);
}

INSTANTIATE_TEST_SUITE_P(Phases, CrocodilePhaseTest,
                         ::testing::Values(PhaseCase{"movingDown", CrocState::movingDown, true},
                                           PhaseCase{"stayingDown", CrocState::stayingDown, false},
                                           PhaseCase{"movingUp", CrocState::movingUp, true},
                                           PhaseCase{"stayingUp", CrocState::stayingUp, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrocodileTest, APineappleDropsItThroughTheGroundAndItIsGoneFourSecondsLater) {
    LoadLevel({"                    ",  //
               "####################"},
              {{"PlayerStart", {3.5f, 2.25f}}, {"Crocodile", {9.5f, 1.725f}, {{"speed", Float(0.1)}}}});
    crocObject = Named("crocodile");
    croc = crocObject->Get<Crocodile>();
    Steps(2);
    Click("shoot");
    StepUntil([&] { return croc->died; }, 60);
    EXPECT_TRUE(croc->IsKilled());
    EXPECT_TRUE(crocObject->Get<WakeUp>()->finishedForever);
    EXPECT_FALSE(crocObject->Get<CapsuleCollider>()->enabled());
    EXPECT_FLOAT_EQ(crocObject->Get<Rigidbody>()->velocity().y, -10.0f);
    EXPECT_EQ(life->livesLeft, 1);
    const int gone = StepUntil([&] { return !crocObject->activeSelf(); }, 300);
    EXPECT_NEAR(gone, 200, 2);
}

}  // namespace
}  // namespace hop::test

// Saws: the path order and its timing, spinning in place, and the life a
// touch costs.
#include <gtest/gtest.h>

#include <cmath>

#include "hazards/Saw.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class SawTest : public GameLevelFixture {
protected:
    static Place Start(float x) { return {"PlayerStart", {x, 2.25f}}; }
    void Load(std::vector<Place> objects) {
        LoadLevel({std::string(40, '#')}, std::move(objects));
        sawObject = Named("saw");
        ASSERT_NE(sawObject, nullptr);
        saw = sawObject->Get<Saw>();
        Steps(1);
    }
    GameObject* sawObject = nullptr;
    Saw* saw = nullptr;
};

TEST_F(SawTest, WalksItsPathToTheEndAndBackWithTheFiguresOfItsSpeed) {
    // A (10, 4), B (14, 4), C (14, 7) at speed 4.
    Place path{"Saw", {10, 4}};
    path.points = {{10, 4}, {14, 4}, {14, 7}};
    Load({Start(20.5f), path});
    const auto& w = saw->path.positions;
    ASSERT_EQ(w.size(), 3u);
    struct Turn {
        int at;
        int step;
    };
    std::vector<Turn> turns;
    int index = saw->path.index;
    for (int step = 0; step < 600; ++step) {
        Steps(1);
        if (saw->path.index == index) continue;
        // Put on the point, then one step of travel towards the next.
        const Vec2 v = sawObject->Get<Rigidbody>()->velocity();
        const Vec2 p = sawObject->position() - Vec2{v.x * 0.02f, v.y * 0.02f};
        int at = -1;
        for (int k = 0; k < 3; ++k)
            if (std::fabs(p.x - w[k].x) < 1e-4f && std::fabs(p.y - w[k].y) < 1e-4f) at = k;
        ASSERT_GE(at, 0) << "turned off the path at " << p.x << ", " << p.y;
        turns.push_back({at, step});
        index = saw->path.index;
    }
    ASSERT_GE(turns.size(), 6u);
    for (size_t i = 1; i < turns.size(); ++i) {
        const int from = turns[i - 1].at, to = turns[i].at;
        ASSERT_EQ(std::abs(to - from), 1);
        if (i >= 2 && to == turns[i - 2].at) {
            EXPECT_TRUE(from == 0 || from == 2) << "turned back mid-path";
        }
        // A to B is 4 units (about 1 s), B to C 3 units (about 0.75 s), plus
        // at most the one step that passes the point.
        const int expected = (from + to == 1) ? 50 : 38;
        EXPECT_NEAR(turns[i].step - turns[i - 1].step, expected, 1) << from << " -> " << to;
    }
}

TEST_F(SawTest, AloneItSpinsInPlaceAndEveryTouchCostsALife) {
    Load({Start(2.5f), {"Saw", {8.5f, 1.6f}}});
    const Vec2 at = sawObject->position();
    const float angle = sawObject->rotation();
    Steps(25);  // a quarter turn, clockwise
    EXPECT_EQ(sawObject->position().x, at.x);
    EXPECT_EQ(sawObject->position().y, at.y);
    EXPECT_NEAR(std::remainder(sawObject->rotation() - angle, 360.0f), -90.0f, 0.5f);
    EXPECT_FALSE(saw->path.HasPath());

    life->SetNumberOfLives(3);
    Press("right");
    StepUntil([&] { return life->livesLeft < 3; }, 200);
    EXPECT_EQ(life->livesLeft, 2);
    EXPECT_LT(playerObject->position().x, at.x);
}

}  // namespace
}  // namespace hop::test

// Clouds: drifting under the open sky and wrapping round the view, absent in
// the castle and the cave.
#include <gtest/gtest.h>

#include "blocks/CloudsController.hpp"
#include "blocks/cloudMovement.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

class CloudsTest : public GameLevelFixture {
protected:
    void Load(int level) {
        levelNumber = level;
        LoadLevel({std::string(30, '#')}, {{"PlayerStart", {2.5f, 2.25f}}});
        Steps(1);
        ASSERT_TRUE(CloudsController::Instance);
    }
    const std::vector<Ref<GameObject>>& Clouds() const { return CloudsController::Instance->clouds; }
};

TEST_F(CloudsTest, DriftLeftSlowlyInAForestLevelAndWrapRoundTheView) {
    Load(1);
    ASSERT_EQ(Clouds().size(), 5u);
    std::vector<float> before;
    for (const auto& c : Clouds()) {
        ASSERT_TRUE(c->activeInHierarchy());
        before.push_back(c->localPosition().x);
    }
    Steps(100);  // two seconds
    for (size_t i = 0; i < Clouds().size(); ++i) {
        const float drift = before[i] - Clouds()[i]->localPosition().x;
        EXPECT_GE(drift, 0.21f * 2 - 0.01f) << "cloud " << i;
        EXPECT_LE(drift, 0.24f * 2 + 0.01f) << "cloud " << i;
    }
    // The leftmost, 13 behind its layer, passes 15 behind within ten seconds
    // and jumps 30 ahead.
    float lowest = 0.0f, highest = -100.0f;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        const float x = Clouds()[0]->localPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_GE(lowest, -15.01f);
    EXPECT_GT(highest, 14.0f);
}

TEST_F(CloudsTest, AreHiddenUnderARoof) {
    for (int level : {5, 81, 99}) {
        SCOPED_TRACE(level);
        Load(level);
        ASSERT_EQ(Clouds().size(), 5u);
        for (const auto& c : Clouds()) EXPECT_FALSE(c->activeInHierarchy());
    }
}

}  // namespace
}  // namespace hop::test

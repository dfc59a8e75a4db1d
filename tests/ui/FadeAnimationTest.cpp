/*
 * Checks the fade's opacity, colour and length by running it as a sequence on a component and
 * stepping the engine 0.02 s per frame. Fader turns the end of the awaited fade into a flag, which
 * the tests read between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "support/EngineFixture.hpp"
#include "ui/FadeAnimation.hpp"

namespace hop::test {
namespace {

class Fader : public Component {
public:
    Routine Run(Ref<UiImage> image) {
        co_await FadeAnimation::FadeImageColor(image);
        done = true;
    }
    bool done = false;
};

class FadeAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        Load("Level1", [this](Scene& s) {
            GameObject& o = s.Create("fade");
            panel = &o.Add<UiImage>(Sprite{}, Color{1, 1, 1, 1});
            fader = &o.Add<Fader>();
        });
    }
    void Step() { Frames(1, Time::FixedDeltaTime); }

    UiImage* panel = nullptr;
    Fader* fader = nullptr;
};

TEST_F(FadeAnimationTest, AWhitePanelRisesInOpacityAndEndsBlack) {
    fader->StartSequence(fader->Run(Ref<UiImage>(panel)));
    std::vector<float> alphas{panel->color.a};
    // The cap exceeds the 32 steps expected, so a fade that never ends fails the assertion below
    // instead of looping forever.
    for (int i = 0; i < 40 && !fader->done; ++i) {
        EXPECT_EQ(panel->color.r, 1.0f);
        Step();
        alphas.push_back(panel->color.a);
    }
    ASSERT_TRUE(fader->done);
    EXPECT_EQ(alphas.front(), 0.0f);  // starts transparent, not at the panel's own alpha
    // The last entry is left out: it is taken after the step that ends the fade.
    for (size_t i = 1; i + 1 < alphas.size(); ++i) EXPECT_GT(alphas[i], alphas[i - 1]) << i;
    // 0.64 s of 0.02 s steps: 32 steps, then black.
    EXPECT_EQ(alphas.size(), 33u);
    EXPECT_EQ(panel->color, (Color{0, 0, 0, 1}));
}

TEST_F(FadeAnimationTest, AtTimeScaleZeroTheFadeStands) {
    fader->StartSequence(fader->Run(Ref<UiImage>(panel)));
    Step();
    const float alpha = panel->color.a;
    Time::timeScale = 0.0;
    // Sixty steps are more than a running fade needs, so an unfinished one was held by the time
    // scale.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(panel->color.a, alpha);
    EXPECT_FALSE(fader->done);
    Time::timeScale = 1.0;
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(fader->done);
}

}  // namespace
}  // namespace hop::test

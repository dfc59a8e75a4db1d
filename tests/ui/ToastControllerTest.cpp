/*
 * Checks how long a toast stays, how it fades and which panel and look each kind gets. The fixture
 * builds a scene with just a canvas and the toast controller, runs one frame and keeps the
 * controller as a plain pointer. The tests then activate toasts and step frames of 0.01 s, timing
 * them by the real clock, so the same helper works while the time scale is 0.
 */
#include <gtest/gtest.h>

#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "presentation/PresentationFixture.hpp"
#include "ui/ToastController.hpp"

namespace hop::test {
namespace {

class ToastControllerTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Load("toasts", [](Scene& s) {
            GameObject& c = s.Create("Canvas");
            c.Add<Canvas>();
            ToastController::Create(s, c);
        });
        Frames(1);
        toasts = ToastController::instance.get();
        ASSERT_NE(toasts, nullptr);
    }
    bool Shown(int panel) { return toasts->ToastPanels[static_cast<size_t>(panel)]->activeSelf(); }
    // Seconds of real time until panel 0 hides, frames of 1/100 s.
    double SecondsUntilHidden(int panel) {
        const double start = Time::RealTime();
        // The 400 frames cap the wait at about 4 s, so a toast that never hides fails the time
        // check instead of hanging the test.
        for (int i = 0; i < 400 && Shown(panel); ++i) Frames(1, 0.01);
        return Time::RealTime() - start;
    }
    ToastController* toasts = nullptr;
};

TEST_F(ToastControllerTest, AToastStaysThenFadesAndHidesAfterAboutOnePointThreeSeconds) {
    toasts->ActivateToast("Not enough gems!", ToastType::TOAST_SHOP);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(toasts->textToast->text(), "Not enough gems!");
    Frames(60, 0.01);
    EXPECT_EQ(toasts->textToast->color.a, 1.0f);
    EXPECT_FLOAT_EQ(toasts->background->color.a, ToastController::BG_ALPHA_START);
    EXPECT_NEAR(SecondsUntilHidden(0), 1.32 - 0.6, 0.03);
}

TEST_F(ToastControllerTest, ASecondToastRestartsFromFullViewAndFadesOnce) {
    toasts->ActivateToast("Not enough gems!", ToastType::TOAST_SHOP);
    Frames(50, 0.01);
    toasts->ActivateToast("Not enough gems!", ToastType::TOAST_SHOP);
    Frames(69, 0.01);  // 0.69 s after the second: still fully there
    EXPECT_EQ(toasts->textToast->color.a, 1.0f);
    // The first toast is 1.19 s old here; if its timer were still running, the panel would hide
    // after 0.13 s, not 0.63 s.
    EXPECT_NEAR(SecondsUntilHidden(0), 1.32 - 0.69, 0.03);
}

TEST_F(ToastControllerTest, KindsShareOrUseTheirPanelWithTheirOwnLookAndFadeWhilePaused) {
    toasts->ActivateToast("Not enough gems!", ToastType::TOAST_SHOP);
    EXPECT_EQ(toasts->background->gameObject().Get<UiRect>()->sizeDelta, (Vec2{460, 50}));
    EXPECT_EQ(toasts->textToast->fontSize, 27.0f);
    // Shop and player toasts share a panel, so the second kind must replace the size and font, not
    // just the text.
    toasts->ActivateToast("Collect 60 stars and get Santa for free !", ToastType::TOAST_PLAYERS);
    EXPECT_EQ(toasts->background->gameObject().Get<UiRect>()->sizeDelta, (Vec2{670, 50}));
    EXPECT_EQ(toasts->textToast->gameObject().Get<UiRect>()->sizeDelta, (Vec2{660, 50}));
    EXPECT_EQ(toasts->textToast->fontSize, 22.0f);

    Time::timeScale = 0.0;
    toasts->ActivateToast("Checkpoint not available!", ToastType::TOAST_CHECKPOINT);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));  // the toast it cut short goes with it
    EXPECT_EQ(toasts->textToast->fontSize, 18.0f);
    EXPECT_EQ(toasts->background->gameObject().Get<UiRect>()->sizeDelta, (Vec2{316, 32}));
    // Passing with the time scale at 0 shows that the fade runs on real time.
    EXPECT_LT(SecondsUntilHidden(1), 1.4);
    EXPECT_FALSE(Shown(1));
    Time::timeScale = 1.0;
}

}  // namespace
}  // namespace hop::test

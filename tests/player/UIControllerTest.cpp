/*
 * Clicks the HUD toggle through a full cycle and counts how many objects of the top and bottom
 * groups are active after each click. The scene supplies seven plain objects, each wired to one
 * field of the controller and also kept in its group's list.
 */
#include <gtest/gtest.h>

#include "player/UIController.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

TEST_F(EngineFixture, UIToggleCyclesAllThenTopThenNothing) {
    UIController* ui = nullptr;
    std::vector<GameObject*> top, bottom;
    Load("Level1", [&](Scene& s) {
        ui = &s.Create("toggle").Add<UIController>();
        // The controller has to exist before the loop takes its fields' addresses. Only the first
        // entry spells out std::pair, which fixes the element type for the braced ones after it.
        for (auto [field, name] : {std::pair{&ui->progressBar, "progressBar"},
                                   {&ui->topLeft, "topLeft"},
                                   {&ui->topRight, "topRight"},
                                   {&ui->text, "text"}}) {
            top.push_back(&s.Create(name));
            *field = top.back();
        }
        for (auto [field, name] : {std::pair{&ui->healthBar, "healthBar"},
                                   {&ui->bottomLeft, "bottomLeft"},
                                   {&ui->bottomRight, "bottomRight"}}) {
            bottom.push_back(&s.Create(name));
            *field = bottom.back();
        }
    });
    auto shown = [](const std::vector<GameObject*>& group) {
        int n = 0;
        for (GameObject* o : group) n += o->activeSelf() ? 1 : 0;
        return n;
    };
    struct Expect {
        UIController::UIState state;
        int top, bottom;
    };
    // The fourth click repeats the first row, which proves that ALL leads back to TOP.
    const Expect cycle[] = {{UIController::UIState::TOP, 4, 0},
                            {UIController::UIState::NONE, 0, 0},
                            {UIController::UIState::ALL, 4, 3},
                            {UIController::UIState::TOP, 4, 0}};
    for (const Expect& e : cycle) {
        ui->OnClick();
        EXPECT_EQ(ui->state, e.state);
        EXPECT_EQ(shown(top), e.top);
        EXPECT_EQ(shown(bottom), e.bottom);
    }
}

}  // namespace
}  // namespace hop::test

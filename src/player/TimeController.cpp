/*
 * Counts the level time down in physics steps and refreshes the label whenever the seconds change.
 * Begin arms the clock but leaves it stopped until StartCounter.
 */
#include "player/TimeController.hpp"

#include "core/TextController.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/GameOverController.hpp"
#include "player/playerLife.hpp"

namespace hop {

void TimeController::OnSetup() {
    playerLife = gameObject().Get<class playerLife>();
    Begin();
}

void TimeController::Begin() {
    counterStarted = false;
    secondsLeft = SECONDS_LEFT_LEVEL_START;
    counter = 0;
    ShowTime();
}

void TimeController::OnStep() {
    // Stands while not started, while the player is dead or finished, and
    // once the time is up.
    if (!counterStarted || !playerLife || !playerLife->IsActive() || secondsLeft <= 0) return;
    if (counter++ < StepsPerSecond) return;
    secondsLeft -= 1;
    counter = 0;
    ShowTime();
    // Reached once per countdown, because the guard above stops further steps at zero.
    if (secondsLeft == 0)
        if (auto* gameOver = gameObject().Get<GameOverController>()) gameOver->GameOverAnimation();
}

// With 20 seconds left the clock goes to 70; with 260 the sum of 310 is refused and it stays at
// 260. After a time-out, 0 becomes 50, which lets OnStep count again.
void TimeController::AddTime() {
    const int s = secondsLeft + SECONDS_TO_ADD_RESTORE;
    if (s >= SECONDS_LEFT_LEVEL_START) return;
    secondsLeft = s;
    ShowTime();
}

void TimeController::ShowTime() { TextController::Instance.SetTimeText(timeText.get(), secondsLeft); }

}  // namespace hop

#include "flow/LevelMusic.hpp"

#include "core/GameLoopController.hpp"
#include "engine/GameObject.hpp"
#include "player/TimeController.hpp"
#include "player/playerLife.hpp"

namespace hop {

void LevelMusic::StartPlay(GameObject* player) {
    if (!player) return;
    const auto* life = player->Get<playerLife>();
    if (life && life->IsActive())
        if (auto* loop = player->Get<GameLoopController>()) loop->PlayGameLoop();
    // The flag is set either way; the timer itself stands while the player
    // is not in control.
    if (auto* time = player->Get<TimeController>()) time->StartCounter();
}

}  // namespace hop

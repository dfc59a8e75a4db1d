#include "player/playerDieAnimation.hpp"

#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "flow/GameOverController.hpp"
#include "player/playerLife.hpp"

namespace hop {

void playerDieAnimation::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.name() != GameObjects::PlayerName) return;
    // Lives, shield and unstoppable state do not protect against a pit.
    auto* life = o.Get<playerLife>();
    if (!life || !life->IsActive()) return;
    if (auto* gameOver = o.Get<GameOverController>())
        gameOver->GameOverAnimation();
    else
        life->Deactivate();
    // The stocks used in this run are kept even though the run is lost.
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->SavePlayerData();
}

}  // namespace hop

/*
 * On creation the finish passes its x to the camera zone and to the player's progress. The first
 * touch by an active player then ends the run through LevelCompleteController, or by deactivating
 * playerLife where there is none.
 */
#include "flow/NextLevel.hpp"

#include "areas/CameraPolygonController.hpp"
#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "flow/LevelCompleteController.hpp"
#include "player/Progress.hpp"
#include "player/playerLife.hpp"

namespace hop {

void NextLevel::OnCreate() {
    const float x = gameObject().position().x;
    // A finish at x 100 gives the camera a limit of 106.
    if (CameraPolygonController* zone = CameraPolygonController::Instance.get())
        zone->CurrentLevelMaxPosition = x + CameraMargin;
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (auto* progress = p ? p->Get<Progress>() : nullptr) progress->maxPosition = x;
}

void NextLevel::OnTriggerEnter(Collider& other) {
    if (finished || other.gameObject().name() != GameObjects::PlayerName) return;
    auto* life = other.gameObject().Get<playerLife>();
    // A player already out of the run (hit in the same step) does not finish.
    if (!life || !life->IsActive()) return;
    // Set only after the life check, so an inactive player's touch does not use up the finish.
    finished = true;
    if (auto* complete = other.gameObject().Get<LevelCompleteController>())
        complete->LevelComplete();
    else
        life->Deactivate();
}

}  // namespace hop

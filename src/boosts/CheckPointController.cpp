/*
 * Turns a tap into a restart point. OnBoostClick checks the stock, the player's life and the
 * distance to the last standing spot kept by Restore, then moves the flag there and stores the
 * same coordinates in PlayerInfo. SetCheckPointSpritePosition can also run before OnSetup has
 * collected the ground points.
 */
#include "boosts/CheckPointController.hpp"

#include <cmath>

#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "player/CollisionController.hpp"
#include "player/Restore.hpp"
#include "player/playerLife.hpp"
#include "ui/ToastController.hpp"

namespace hop {

void CheckPointController::OnSetup() {
    TakeReferences();
    UpdateBoost();
    InitButtons();
}

void CheckPointController::TakeReferences() {
    collisionController = Ref<CollisionController>(gameObject().Get<CollisionController>());
    // Cleared first, since SetCheckPointSpritePosition can run this again and the points would
    // otherwise be listed twice.
    checkPointGroundPoints.clear();
    if (GameObject* flag = checkPointSprite.get())
        for (GameObject* point : flag->children()) checkPointGroundPoints.emplace_back(point);
}

int CheckPointController::BoostsLeft() const {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    return info ? info->boostCheckPoint : 0;
}

void CheckPointController::OnBoostClick() {
    const auto* life = gameObject().Get<playerLife>();
    if (BoostsLeft() < 1 || !life || !life->IsActive()) return;
    const auto* restore = gameObject().Get<Restore>();
    PlayerInfo* info = PlayerInfo::Instance.get();
    if (!restore || !info) return;
    const Vec2 here = gameObject().position();
    // With dx 0.9 and dy 1.2 the distance is 1.5, which is not below the limit, so the tap only
    // shows the toast.
    const float dx = here.x - restore->lastX, dy = here.y - restore->lastY;
    // Only where the player stands (or has just stood): never in mid-air.
    if (!(std::sqrt(dx * dx + dy * dy) < CHECKPOINT_DISTANCE_LIMIT)) {
        if (ToastController* toast = ToastController::instance.get())
            toast->ActivateToast(NotAvailableText, ToastType::TOAST_CHECKPOINT);
        return;
    }
    // Restore's spot is used, not here: the player may already be almost the limit away from it.
    SetCheckPointSpritePosition(restore->lastX, restore->lastY);
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Boost.get());
    info->SetCheckPoint(restore->lastX, restore->lastY);
    UpdateBoost();
}

void CheckPointController::SetCheckPointSpritePosition(float lastX, float lastY) {
    GameObject* flag = checkPointSprite.get();
    if (!flag) return;
    if (checkPointGroundPoints.empty()) TakeReferences();  // the start marker may come first
    // Without a CollisionController the flag goes to the exact coordinates, with no search around
    // them.
    if (CollisionController* c = collisionController.get())
        c->SetTransformPosition(*flag, checkPointGroundPoints, lastX, lastY);
    else
        flag->SetPosition({lastX, lastY});
    flag->SetActive(true);
}

void CheckPointController::DeactivateCheckPoint() {
    if (GameObject* flag = checkPointSprite.get()) flag->SetActive(false);
}

}  // namespace hop

/*
 * Puts static state that outlives a scene back to fixed starting values, in three groups: clocks
 * and services, shared instances, then switches and bookkeeping. A new static that changes during
 * play needs a line here too, or its value carries over into the next run.
 */
#include "game/GameWideState.hpp"

#include "areas/CameraPolygonController.hpp"
#include "blocks/BlocksController.hpp"
#include "boosts/BoostsController.hpp"
#include "boosts/Bullet.hpp"
#include "bosses/HealthBarController.hpp"
#include "core/AnalyticsController.hpp"
#include "core/CanvasController.hpp"
#include "core/GameLinks.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "core/ThemeController.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/Screen.hpp"
#include "flow/MenuCtrl.hpp"
#include "game/ReplayRecorder.hpp"
#include "player/PlayerSkinController.hpp"
#include "ui/AdMobController.hpp"
#include "ui/Popup.hpp"
#include "ui/ShopControllerGame.hpp"
#include "ui/ShopControllerLevels.hpp"
#include "ui/ToastController.hpp"
#include "ui/UIAnimation.hpp"
#include "world/ObjectsController.hpp"

namespace hop {

void GameWideState::Reset() {
    // The engine's clocks, the screen and the services the host plugs in.
    Time::ResetForTests();
    // A fixed seed makes each run after a reset draw the same random sequence.
    Random::SetSeed(1234);
    Screen::SetSize(1280, 720);
    // This drops whatever store is in use, even one a living GameContext has set.
    Settings::Use(nullptr);
    AdService::Use(nullptr);
    AnalyticsController::UseService(nullptr);
    // This Instance is an object, not a reference filled by a set-up, so its flag is restored in
    // place.
    AnalyticsController::Instance.analyticsEnabled = true;

    // Shared instances: each is set again by its component's set-up.
    CameraPolygonController::Instance = {};
    BlocksController::Instance = {};
    BoostsController::Instance = {};
    HealthBarController::Instance = {};
    CanvasController::levelCtrl = {};
    GameObjects::Instance = {};
    PlayerInfo::Instance = {};
    SoundManager::Instance = {};
    ThemeController::Instance = {};
    PlayerSkinController::Instance = {};
    Popup::instance = {};
    ShopControllerGame::Instance = {};
    ShopControllerLevels::Instance = {};
    ToastController::instance = {};
    UIAnimation::Instance = {};
    ObjectsController::Instance = {};

    // Game-wide switches and bookkeeping.
    SoundManager::soundEnabled = true;
    SoundManager::musicEnabled = true;
    // Scores::Begin clears this guard as well, but that needs a scene with a Scores component.
    SceneLoader::isSceneLoading = false;
    MenuCtrl::showedStartPanel = false;
    GameLinks::opener = nullptr;
    ReplayRecorder::folder.clear();
    Bullet::startRotataion = 0.0f;
    AdMobController::ResetClassData();
}

}  // namespace hop

/*
 * Starts a run in one pass of OnSetup, with everything derived from a single start point. The
 * point is chosen first and the player moved there; the same point then decides the camera zone,
 * the activation edges and the theme shown by background and clouds. Only after that does Restore
 * reset the player's components, by the checkpoint or the fresh path. The marker object switches
 * itself off at the end.
 */
#include "player/PlayerStartCoordinates.hpp"

#include "areas/CameraPolygonController.hpp"
#include "areas/SpecialThemeController.hpp"
#include "blocks/CloudsController.hpp"
#include "boosts/CheckPointController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/ThemeController.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/Restore.hpp"
#include "ui/UIAnimation.hpp"
#include "world/ObjectsController.hpp"

namespace hop {

void PlayerStartCoordinates::OnSetup() {
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->color.a = 0.0f;
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->ShowUI();

    const PlayerInfo* info = PlayerInfo::Instance.get();
    const bool checkPoint = info && info->CheckPointExists();
    const Vec2 marker = gameObject().position();
    // A checkpoint is used exactly as stored, while the marker is lowered by StartDrop: a marker
    // at y = -2 starts the player at -2.5.
    const Vec2 start = checkPoint ? Vec2{info->checkPointX, info->checkPointY} : Vec2{marker.x, marker.y - StartDrop};

    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (p) {
        p->SetPosition(start);
        if (auto* anim = p->Get<Animator>()) anim->ResetTrigger("restore");
    }

    // The camera zone around the start: the whole level, or the part of it
    // before, inside or after a special area (the finish has published its
    // right edge on its own creation).
    SpecialThemeController* areas = SpecialThemeController::Instance.get();
    // Filled in three layers, each overriding the one before: the default edges, then the level's
    // own right edge, then the complete zone from the special areas. Asking the areas earlier
    // would let the level's edge overwrite theirs.
    SpecialTheme::Zone zone{CameraPolygonController::LeftPositionDefault, CameraPolygonController::RightPositionDefault,
                            ZoneTop, ZoneBottom};
    if (CameraPolygonController* camera = CameraPolygonController::Instance.get())
        zone.right = camera->CurrentLevelMaxPosition;
    if (areas) zone = areas->GetCameraPolygonPositions(start.x, start.y);
    if (CameraPolygonController* camera = CameraPolygonController::Instance.get())
        camera->SetPolygonPoints(zone.left, zone.right, zone.top, zone.bottom);
    if (ObjectsController* objects = ObjectsController::Instance.get())
        objects->SetEdgePositions(zone.left, zone.right);

    // One answer feeds both the area state and the theme, so the two cannot disagree about where
    // the run starts.
    const bool inside = areas && areas->IsPositionInsideSpecialTheme(start.x, start.y);
    const Theme theme = inside ? Theme::SPECIAL : ThemeController::GetThemeCurrentScene();
    if (areas) {
        areas->SetSpecialThemeState(inside);
        areas->UpdateDownArrowSprite();
    }
    if (ThemeController* themes = ThemeController::Instance.get()) themes->SetThemeBackground(theme);
    if (CloudsController* clouds = CloudsController::Instance.get()) clouds->UpdateClouds(theme);

    // Each branch runs InitializeScripts once: StartLevelCheckPoint calls it itself, seeds the
    // last position and hides the menu canvas, so only the fresh start spells those steps out.
    if (Restore* restore = p ? p->Get<Restore>() : nullptr) {
        auto* flag = p->Get<CheckPointController>();
        if (checkPoint) {
            restore->StartLevelCheckPoint();
            if (flag) flag->SetCheckPointSpritePosition(start.x, start.y);
        } else {
            // Seeded here too: a fall before the first safe standing step
            // (or a start on blocks) must not respawn the player at (0, 0).
            restore->SetLastPosition(start.x, start.y);
            restore->InitializeScripts();
            restore->DisableCanvasAndFadePanel();
            if (flag) flag->DeactivateCheckPoint();
        }
    }
    gameObject().SetActive(false);
}

}  // namespace hop

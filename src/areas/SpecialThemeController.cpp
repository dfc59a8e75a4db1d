/*
 * Shows the down button near a watched marker and runs the passage through the ground.
 * SpecialTheme passes in the marker's x on the frames it watches one; a click, or the button
 * staying up too long, starts a coroutine that takes control of the player, sinks it, moves the
 * area's state on, places the player at the landing and hands control back after the rise.
 * Questions about theme and zone go to the current area and fall back to the level's own values
 * without one.
 */
#include "areas/SpecialThemeController.hpp"

#include <cmath>

#include "areas/CameraPolygonController.hpp"
#include "core/GameObjects.hpp"
#include "core/ThemeController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "flow/GameOverController.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"
#include "world/ObjectsController.hpp"

namespace hop {

Ref<SpecialThemeController> SpecialThemeController::Instance;

void SpecialThemeController::OnSetup() {
    Instance = Ref<SpecialThemeController>(this);
    if (GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr) {
        playerTransform = Ref<GameObject>(p);
        playerJump = Ref<class playerJump>(p->Get<class playerJump>());
    }
    downButtonActive = false;
    downButtonClicked = false;
    if (UiButton* button = DownButton.get()) {
        // The listener holds a Ref and checks it, so a click after the controller is gone does
        // nothing.
        const Ref<SpecialThemeController> self(this);
        button->AddClickListener([self] {
            if (SpecialThemeController* c = self.get()) c->OnDownButtonClick();
        });
        // Laid out once while shown, so that the Down key knows the hidden
        // button's place: it drives the button in play and moves the focus
        // only under a panel.
        if (UiEventSystem* ui = UiEventSystem::Instance()) ui->Layout();
        button->gameObject().SetActive(false);
    }
}

bool SpecialThemeController::IsPositionInsideSpecialTheme(float x, float y) const {
    const SpecialTheme* area = CurrentTheme.get();
    return area && area->IsPositionInsideSpecialTheme(x, y);
}

SpecialTheme::Zone SpecialThemeController::GetCameraPolygonPositions(float playerX, float playerY) const {
    if (const SpecialTheme* area = CurrentTheme.get()) return area->GetCameraPolygonPositions(playerX, playerY);
    const CameraPolygonController* zone = CameraPolygonController::Instance.get();
    return {CameraPolygonController::LeftPositionDefault,
            zone ? zone->CurrentLevelMaxPosition : CameraPolygonController::RightPositionDefault, SpecialTheme::BandTop,
            SpecialTheme::BandBottom};
}

void SpecialThemeController::SetSpecialThemeState(bool inside) {
    if (SpecialTheme* area = CurrentTheme.get())
        area->SetCurrentState(inside ? SpecialThemeState::INSIDE_SPECIAL_GAME : SpecialThemeState::BEFORE_SPECIAL_GAME);
}

void SpecialThemeController::UpdateDownArrowSprite() {
    if (SpecialTheme* area = CurrentTheme.get()) area->UpdateDownArrowSprite();
}

void SpecialThemeController::TryUpdateDownButton(float targetX) {
    const GameObject* p = playerTransform.get();
    const class playerJump* jump = playerJump.get();
    if (!p) return;
    const float d = std::fabs(p->position().x - targetX);
    const bool grounded = jump && jump->isGrounded;
    // Strictly nearer than 0.7 shows the button and strictly farther hides it; at exactly 0.7 a
    // grounded player leaves it as it was. Leaving the ground hides it whatever the distance.
    if (d < PlayerDistanceThreshold && !downButtonActive && grounded) {
        UpdateDownButton(true);
        downButtonActiveTime = Time::GameClock();
    } else if (downButtonActive && (d > PlayerDistanceThreshold || !grounded)) {
        UpdateDownButton(false);
    }
    // More than 6 s with the button up counts as a click; hiding and showing it again starts the
    // time afresh.
    if (downButtonActive && Time::GameClock() - downButtonActiveTime > DownButtonActiveThreshold) OnDownButtonClick();
}

void SpecialThemeController::UpdateDownButton(bool activate) {
    downButtonActive = activate;
    if (UiButton* button = DownButton.get()) button->gameObject().SetActive(activate);
}

void SpecialThemeController::OnDownButtonClick() {
    if (downButtonClicked || !CurrentTheme) return;
    // Set before the routine starts, because the routine's early exit clears the flag again.
    downButtonClicked = true;
    StartSequence(PlayerMovingDownAnimation());
}

Theme SpecialThemeController::ThemeAt(float x, float y) {
    const SpecialThemeController* c = Instance.get();
    return c && c->IsPositionInsideSpecialTheme(x, y) ? Theme::SPECIAL : ThemeController::GetThemeCurrentScene();
}

void SpecialThemeController::ClearCurrentTheme() {
    // A passage already running keeps its own Ref to the area and is not cut short by this.
    if (SpecialThemeController* c = Instance.get()) c->CurrentTheme = nullptr;
}

bool SpecialThemeController::PlayerInside() const {
    // Sinking in, at index 2, still counts as outside.
    const SpecialTheme* area = CurrentTheme.get();
    // Index 3 inside, 4 sinking out of it.
    return area && (area->themeStateIndex == 3 || area->themeStateIndex == 4);
}

bool SpecialThemeController::PlayerLost() const {
    const GameObject* p = playerTransform.get();
    const GameOverController* g = p ? p->Get<GameOverController>() : nullptr;
    return g && g->lossPending;
}

Routine SpecialThemeController::PlayerMovingDownAnimation() {
    // Refs are carried across the waits because the area or the player may be destroyed while the
    // routine is suspended; raw pointers are fetched again after them.
    const Ref<SpecialTheme> areaRef = CurrentTheme;
    const Ref<GameObject> playerRef = playerTransform;
    GameObject* p = playerRef.get();
    SpecialTheme* area = areaRef.get();
    if (!p || !area) {
        downButtonClicked = false;
        co_return;
    }
    const Ref<Rigidbody> bodyRef(p->Get<Rigidbody>());
    // Kept for the end of the passage. With gravity at 0 the player moves at the steady speeds set
    // below.
    const float gravity = bodyRef ? bodyRef->gravityScale() : 0.0f;
    if (Rigidbody* body = bodyRef.get()) {
        body->SetGravityScale(0.0f);
        body->SetVelocity(area->GetPlayerMovingDownVelocity());
    }
    if (auto* life = p->Get<playerLife>()) life->Deactivate();
    if (auto* restore = p->Get<Restore>()) restore->UpdatePlayerCollider(false);
    if (auto* run = p->Get<player>()) run->SetAnimatorSpeed(0.0f);
    area->ToNextState();  // a NOT_ACTIVE slot: the button is no longer watched
    area->UpdateTilemapRenderer(true);
    // Once lost, lost for the rest of the passage, even after a continue.
    bool lost = false;
    co_await WaitSeconds{SinkTime};

    lost = lost || PlayerLost();
    // Drops the sideways part, since the gap to the marker is closed by now. The body sinks 1 unit
    // during the first wait and 1.5 during the next.
    if (Rigidbody* body = bodyRef.get(); body && !lost) body->SetVelocity({0.0f, -RiseSpeed});
    co_await WaitSeconds{DownTime};

    lost = lost || PlayerLost();
    if (Rigidbody* body = bodyRef.get(); body && !lost) body->SetVelocity({0.0f, 0.0f});
    co_await WaitSeconds{RestTime};

    area = areaRef.get();
    p = playerRef.get();
    if (!area || !p) co_return;
    // Slot 2 becomes 3 on the way in, 4 becomes 5 on the way out. The updates below read this
    // state, so they must come after it.
    area->ToNextState();
    lost = lost || PlayerLost();
    if (!lost) {
        if (Rigidbody* body = bodyRef.get()) body->SetVelocity({0.0f, RiseSpeed});
        area->UpdatePlayerPosition();
    }
    // A continue before the player has stood at the new place must bring it
    // back there, not to the far side of the passage.
    if (auto* restore = p->Get<Restore>()) {
        const bool inside = area->CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME;
        const Vec2 landing = area->themePositions[inside ? 1 : 3];
        // The standing place is the landing plus the rise of 2 units/s for 1.2 s: a landing at y
        // -5 gives -2.6.
        restore->SetLastPosition(landing.x, landing.y + RiseSpeed * static_cast<float>(RiseTime));
    }
    area->UpdateTheme();
    area->UpdateDownArrowSprite();
    area->UpdateCameraPolygonPoints();
    // Follows the zone update, which gives ObjectsController its new edges.
    if (ObjectsController* objects = ObjectsController::Instance.get()) objects->UpdateAllObjects();
    UpdateDownButton(false);
    // Lets the inside exit start the passage out.
    downButtonClicked = false;
    co_await WaitSeconds{RiseTime};

    // The ground's drawing order is reset before the loss check, so it comes back after a lost
    // passage too.
    if (SpecialTheme* a = areaRef.get()) a->UpdateTilemapRenderer(false);
    p = playerRef.get();
    if (!p || lost || PlayerLost()) co_return;
    if (Rigidbody* body = bodyRef.get()) body->SetGravityScale(gravity);
    if (auto* life = p->Get<playerLife>()) life->Activate();
    if (auto* restore = p->Get<Restore>()) restore->UpdatePlayerCollider(true);
}

}  // namespace hop

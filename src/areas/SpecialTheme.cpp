/*
 * Tracks the player's progress through a special area and derives from it which marker to watch
 * and which look, landing and camera zone apply. Set-up registers the area with
 * SpecialThemeController and reads the marker positions; each frame then runs the handler for the
 * current state. The controller's passage moves the state on twice, once when the player goes
 * under and once just before it is moved. The theme, position and zone updates follow the second
 * step because they read the state it sets.
 */
#include "areas/SpecialTheme.hpp"

#include "areas/CameraPolygonController.hpp"
#include "areas/SpecialThemeController.hpp"
#include "blocks/CloudsController.hpp"
#include "core/ThemeController.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "world/ObjectsController.hpp"

namespace hop {
namespace {
constexpr float SinkSpeed = 2.0f;      // world units per second
constexpr float CatchUpFactor = 2.0f;  // closes the horizontal gap in 0.5 s
}  // namespace

void SpecialTheme::OnSetup() {
    if (SpecialThemeController* controller = SpecialThemeController::Instance.get())
        controller->CurrentTheme = Ref<SpecialTheme>(this);
    GameObject& o = gameObject();
    // The positions are read once here, so moving a marker afterwards does not move the landings
    // or zones.
    for (size_t i = 0; i < themePositions.size() && i < o.childCount(); ++i)
        themePositions[i] = o.GetChild(i)->position();
    if (o.childCount() > 0) downArrowSprite = Ref<SpriteRenderer>(o.GetChild(0)->Get<SpriteRenderer>());
    downButtonUpdateFunctions[static_cast<size_t>(SpecialThemeState::NOT_ACTIVE)] = &SpecialTheme::NothingToShow;
    downButtonUpdateFunctions[static_cast<size_t>(SpecialThemeState::BEFORE_SPECIAL_GAME)] =
        &SpecialTheme::WatchEntrance;
    downButtonUpdateFunctions[static_cast<size_t>(SpecialThemeState::INSIDE_SPECIAL_GAME)] =
        &SpecialTheme::WatchInsideExit;
}

void SpecialTheme::OnFrame() {
    const Handler h = downButtonUpdateFunctions[static_cast<size_t>(CurrentState())];
    if (h) (this->*h)();
}

void SpecialTheme::WatchEntrance() {
    if (SpecialThemeController* c = SpecialThemeController::Instance.get()) c->TryUpdateDownButton(EntranceX());
}

void SpecialTheme::WatchInsideExit() {
    if (SpecialThemeController* c = SpecialThemeController::Instance.get()) c->TryUpdateDownButton(InsideExitX());
}

SpecialThemeState SpecialTheme::CurrentState() const {
    // Past the last slot the area is done with for the run.
    if (themeStateIndex < 0 || themeStateIndex >= static_cast<int>(themeStates.size()))
        return SpecialThemeState::NOT_ACTIVE;
    return themeStates[static_cast<size_t>(themeStateIndex)];
}

void SpecialTheme::SetCurrentState(SpecialThemeState state) {
    // Slots 0, 2, 4 and 5 are NOT_ACTIVE, so the way in runs 1, 2, 3 and the way out 3, 4, 5.
    // Setting a state picks the slot to go on from: a start inside takes slot 3 and has just the
    // way out left.
    switch (state) {
        case SpecialThemeState::BEFORE_SPECIAL_GAME:
            themeStateIndex = 1;
            break;
        case SpecialThemeState::INSIDE_SPECIAL_GAME:
            themeStateIndex = 3;
            break;
        default:
            themeStateIndex = 0;
            break;
    }
}

void SpecialTheme::ToNextState() { ++themeStateIndex; }

void SpecialTheme::UpdateTheme() {
    // Slot 5, after the way out, reads as NOT_ACTIVE and so brings back the scene's own theme.
    const Theme theme = CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME
                            ? Theme::SPECIAL
                            : ThemeController::GetThemeCurrentScene();
    if (ThemeController* themes = ThemeController::Instance.get()) themes->SetThemeBackground(theme);
    if (CloudsController* clouds = CloudsController::Instance.get()) clouds->UpdateClouds(theme);
}

void SpecialTheme::UpdatePlayerPosition() {
    SpecialThemeController* c = SpecialThemeController::Instance.get();
    GameObject* p = c ? c->playerTransform.get() : nullptr;
    if (!p) return;
    const bool inside = CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME;
    // Needs the state already moved on: in slot 2 this would still pick the outside landing.
    p->SetPosition(inside ? themePositions[1] : themePositions[3]);
}

void SpecialTheme::UpdateDownArrowSprite() {
    // Only ever turned off: once inside, the way in is behind the player.
    if (CurrentState() != SpecialThemeState::INSIDE_SPECIAL_GAME) return;
    if (SpriteRenderer* arrow = downArrowSprite.get()) arrow->SetEnabled(false);
}

Vec2 SpecialTheme::GetPlayerMovingDownVelocity() const {
    SpecialThemeController* c = SpecialThemeController::Instance.get();
    GameObject* p = c ? c->playerTransform.get() : nullptr;
    // Must be asked before the state moves on: in slot 4 the exit would no longer be chosen and
    // the player would drift towards the entrance.
    const float target = CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME ? InsideExitX() : EntranceX();
    const float px = p ? p->position().x : target;
    // A player 0.6 left of the marker moves right at 1.2 units/s, which covers the gap in the 0.5
    // s of SinkTime. Without a player the gap is 0.
    return {(target - px) * CatchUpFactor, -SinkSpeed};
}

void SpecialTheme::UpdateTilemapRenderer(bool movingDown) {
    if (TileMapRenderer* ground = GroundTilemap.get())
        ground->sortingOrder = movingDown ? TilemapOrderMovingDown : TilemapOrderDefault;
}

float SpecialTheme::LevelRight() {
    const CameraPolygonController* zone = CameraPolygonController::Instance.get();
    return zone ? zone->CurrentLevelMaxPosition : CameraPolygonController::RightPositionDefault;
}

void SpecialTheme::ApplyZone(const Zone& zone) {
    if (CameraPolygonController* c = CameraPolygonController::Instance.get())
        c->SetPolygonPoints(zone.left, zone.right, zone.top, zone.bottom);
    if (ObjectsController* objects = ObjectsController::Instance.get())
        objects->SetEdgePositions(zone.left, zone.right);
}

void SpecialTheme::UpdateCameraPolygonPoints() {
    // With the inside landing at x 100 and the inside exit at 130, the inside zone runs from 96 to
    // 136.
    if (CurrentState() == SpecialThemeState::INSIDE_SPECIAL_GAME)
        ApplyZone(
            {InsideLandingX() - offsetSpecialGameLeft, InsideExitX() + offsetSpecialGameRight, BandTop, BandBottom});
    else
        ApplyZone({OutsideLandingX() - offsetOutsideSpecialGameLeft, LevelRight(), BandTop, BandBottom});
}

bool SpecialTheme::IsPositionInsideSpecialTheme(float x, float /*y*/) const {
    // Both edges count, and they match the inside camera zone. The height plays no part, as this
    // area lies on the level's own band.
    return x >= InsideLandingX() - offsetSpecialGameLeft && x <= InsideExitX() + offsetSpecialGameRight;
}

SpecialTheme::Zone SpecialTheme::GetCameraPolygonPositions(float playerX, float playerY) const {
    // Tested first, so it wins where the stretches overlap: with the entrance at 90 and the inside
    // landing at 100, x 98 gets the zone that ends at 100. The choice goes by position, not by
    // state.
    if (playerX < EntranceX() + offsetOutsideSpecialGameRight)
        return {CameraPolygonController::LeftPositionDefault, EntranceX() + offsetOutsideSpecialGameRight, BandTop,
                BandBottom};
    if (IsPositionInsideSpecialTheme(playerX, playerY))
        return {InsideLandingX() - offsetSpecialGameLeft, InsideExitX() + offsetSpecialGameRight, BandTop, BandBottom};
    return {OutsideLandingX() - offsetOutsideSpecialGameLeft, LevelRight(), BandTop, BandBottom};
}

}  // namespace hop

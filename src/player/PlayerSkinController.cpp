/*
 * Turns the star total and the stored choice in PlayerInfo into the look of the skins panel and of
 * the player. OnSetup goes by what the scene has filled in: with a panel it draws the entries and
 * hooks up their buttons, with a first set of bones it dresses the player. A select click goes
 * through SetPlayer, which stores the choice and redraws the two entries concerned, while a stars
 * click shows a toast. One skin number, 0 to 6, indexes the tables, the scene arrays and the
 * panel's children, so their orders must match.
 */
#include "player/PlayerSkinController.hpp"

#include <cstdio>

#include "core/AnalyticsController.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/ToastController.hpp"

namespace hop {

Ref<PlayerSkinController> PlayerSkinController::Instance;

namespace {
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
UiText* TextOf(GameObject* o) { return o ? o->Get<UiText>() : nullptr; }
GameObject* Child(GameObject* o, size_t i) { return o ? o->GetChild(i) : nullptr; }
}  // namespace

void PlayerSkinController::OnCreate() { Instance = this; }

// Falls back to skin 0 when PlayerInfo is missing or holds a number outside 0 to 6, so callers can
// use the result as an array index without a check.
int PlayerSkinController::ChosenSkin() {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    const int c = info ? info->currentPlayer : 0;
    return c >= 0 && c < NUM_OF_PLAYER_CONSUMABLES ? c : 0;
}

// Compares the star total with the cost and spends nothing: 59 stars leave skin 1 locked, 60 open
// it. Skin 0 is open even without PlayerInfo, which matches the fallback of ChosenSkin.
bool PlayerSkinController::IsAvailable(int index) {
    if (index < 0 || index >= NUM_OF_PLAYER_CONSUMABLES) return false;
    const PlayerInfo* info = PlayerInfo::Instance.get();
    return index == 0 || (info && info->totalStars >= SkinStarCost[static_cast<size_t>(index)]);
}

std::string PlayerSkinController::StarsToastText(int index) {
    // Not range-checked here: the index must already be 0 to 6, as OnPlayerStarsClick makes sure.
    const size_t i = static_cast<size_t>(index);
    return "Collect " + std::to_string(SkinStarCost[i]) + " stars and get " + SkinNames[i] + " for free !";
}

std::string PlayerSkinController::StarsButtonText(int totalStars, int cost) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03d / %03d", totalStars, cost);
    return buf;
}

void PlayerSkinController::OnSetup() {
    if (GameObject* parent = PlayerShopItemsParent.get()) {
        // Each listener copies this Ref and its own i, and tests the Ref at click time, so a click
        // that finds it empty does nothing.
        const Ref<PlayerSkinController> self(this);
        for (int i = 0; i < NUM_OF_PLAYER_CONSUMABLES; ++i) {
            UpdatePlayerButton(i);
            GameObject* entry = parent->GetChild(static_cast<size_t>(i));
            if (GameObject* b = Child(entry, ITEM_BUTTON_SELECT_INDEX))
                if (UiButton* button = b->Get<UiButton>())
                    button->AddClickListener([self, i] {
                        if (self) self->OnPlayerSelectClick(i);
                    });
            if (GameObject* b = Child(entry, ITEM_BUTTON_STARS_INDEX))
                if (UiButton* button = b->Get<UiButton>())
                    button->AddClickListener([self, i] {
                        if (self) self->OnPlayerStarsClick(i);
                    });
        }
    }
    if (PlayerBones[0]) OnPlayerStart();
}

void PlayerSkinController::UpdatePlayerButton(int index) {
    if (index < 0 || index >= NUM_OF_PLAYER_CONSUMABLES) return;
    GameObject* entry = Child(PlayerShopItemsParent.get(), static_cast<size_t>(index));
    if (!entry) return;
    const bool chosen = index == ChosenSkin();
    SetActive(Child(entry, ITEM_LIGHT_ANIM_INDEX), chosen);
    if (UiText* name = TextOf(Child(Child(entry, ITEM_NAME_INDEX), 0)))
        name->SetText(SkinNames[static_cast<size_t>(index)]);
    GameObject* select = Child(entry, ITEM_BUTTON_SELECT_INDEX);
    GameObject* stars = Child(entry, ITEM_BUTTON_STARS_INDEX);
    if (IsAvailable(index)) {
        SetActive(select, true);
        SetActive(stars, false);
        SetActive(Child(entry, ITEM_LOCK_INDEX), false);
        if (GameObject* img = Child(select, BUTTON_IMAGE_INDEX))
            if (UiImage* image = img->Get<UiImage>()) image->color = {1, 1, 1, chosen ? 1.0f : 0.5f};
        if (UiText* label = TextOf(Child(select, BUTTON_TEXT_INDEX))) label->SetText(chosen ? "SELECTED" : "SELECT");
    } else {
        SetActive(select, false);
        SetActive(stars, true);
        SetActive(Child(entry, ITEM_LOCK_INDEX), true);
        const PlayerInfo* info = PlayerInfo::Instance.get();
        if (UiText* label = TextOf(Child(stars, BUTTON_TEXT_INDEX)))
            label->SetText(StarsButtonText(info ? info->totalStars : 0, SkinStarCost[static_cast<size_t>(index)]));
    }
}

void PlayerSkinController::SetPlayer(int index) {
    PlayerInfo* info = PlayerInfo::Instance.get();
    // A locked skin has no select button; a scripted click must not wear it either.
    if (!info || !IsAvailable(index) || index == ChosenSkin()) return;
    // Read before the new choice is stored: afterwards ChosenSkin would give the new number and
    // the old entry would stay marked as selected.
    const int before = ChosenSkin();
    info->SetCurrentPlayer(index);
    UpdatePlayerButton(index);
    UpdatePlayerButton(before);
}

void PlayerSkinController::OnPlayerStarsClick(int index) {
    if (index < 0 || index >= NUM_OF_PLAYER_CONSUMABLES) return;
    if (ToastController* t = ToastController::instance.get())
        t->ActivateToast(StarsToastText(index), ToastType::TOAST_PLAYERS);
}

void PlayerSkinController::OnPlayerStart() {
    const int c = ChosenSkin();
    const size_t chosen = static_cast<size_t>(c);
    // Every set is switched off and renamed first, so a set worn earlier does not keep the plain
    // name "Bones" beside the chosen one.
    for (size_t i = 0; i < PlayerBones.size(); ++i) {
        if (GameObject* bones = PlayerBones[i].get()) {
            bones->SetActive(false);
            bones->SetName("Bones_" + std::to_string(i));
        }
    }
    if (GameObject* bones = PlayerBones[chosen].get()) {
        bones->SetActive(true);
        bones->SetName("Bones");
    }
    // SetPlayerColor tints through this reference, so a tint has to come after this step to reach
    // the chosen skin.
    CurrentMesh = PlayerMeshes[chosen];
    SpriteRenderer* mesh = CurrentMesh.get();
    // The clips read their frames through the skin's set; the state machine stays.
    if (Animator* animator = mesh ? mesh->gameObject().Get<Animator>() : nullptr)
        if (!OverrideControllers[chosen].empty()) animator->SetAnimationSet(OverrideControllers[chosen]);
}

void PlayerSkinController::SetPlayerColor(Color color) {
    if (SpriteRenderer* mesh = CurrentMesh.get()) mesh->materialColor = color;
}

// Reports each skin whose cost lies above the old total and at or below the new one: going from 50
// to 110 reports skins 1 and 2 (60 and 100) and stops at 130.
void PlayerSkinController::TryInformAnalytics(int totalStarsOld, int totalStarsNew) {
    if (totalStarsOld == totalStarsNew) return;
    for (int i = 1; i < NUM_OF_PLAYER_CONSUMABLES; ++i) {
        const int cost = SkinStarCost[static_cast<size_t>(i)];
        // Stopping here relies on SkinStarCost rising with the index; a cheaper skin placed after
        // a dearer one could go unreported.
        if (cost > totalStarsNew) break;
        if (cost > totalStarsOld) AnalyticsController::CustomEvent(AnalyticsController::PlayerUnlockEventName(i), {});
    }
}

}  // namespace hop

#pragma once
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class SpriteRenderer;

// The seven skins: in the menu it drives the skins panel (select, or the
// stars still needed), in a level it puts the chosen skin on the player.
class PlayerSkinController : public Component {
public:
    // Before the player's life component, whose set-up tints the skin.
    static constexpr int ExecutionOrder = -100;

    static constexpr int NUM_OF_PLAYER_CONSUMABLES = 7;
    static constexpr std::array<const char*, NUM_OF_PLAYER_CONSUMABLES> SkinNames{
        "Bramo", "Santa", "Robot", "Policeman", "Cowboy", "Pirate", "Senior"};
    static constexpr std::array<int, NUM_OF_PLAYER_CONSUMABLES> SkinStarCost{0, 60, 100, 130, 170, 210, 250};

    // Children of one entry of the skins panel.
    static constexpr size_t ITEM_NAME_INDEX = 1;
    static constexpr size_t ITEM_LIGHT_ANIM_INDEX = 2;
    static constexpr size_t ITEM_LOCK_INDEX = 4;
    static constexpr size_t ITEM_BUTTON_STARS_INDEX = 5;
    static constexpr size_t ITEM_BUTTON_SELECT_INDEX = 7;
    static constexpr size_t BUTTON_TEXT_INDEX = 0;
    static constexpr size_t BUTTON_IMAGE_INDEX = 1;

    static Ref<PlayerSkinController> Instance;  // set on creation

    void OnCreate() override;
    // The panel is wired where the scene has one; in a level the chosen skin
    // goes on the player here, ahead of the player's own set-up.
    void OnSetup() override;

    void OnPlayerStart();
    void SetPlayerColor(Color color);
    void TryInformAnalytics(int totalStarsOld, int totalStarsNew);

    void OnPlayerSelectClick(int index) { SetPlayer(index); }
    void OnPlayerStarsClick(int index);
    void SetPlayer(int index);
    void UpdatePlayerButton(int index);

    static bool IsAvailable(int index);
    // "Collect 60 stars and get Santa for free !"
    static std::string StarsToastText(int index);
    // "045 / 060"
    static std::string StarsButtonText(int totalStars, int cost);

    // Set in the scene. The player draws one sprite whose frames come from
    // the skin's animation set, so each skin's "mesh" is that renderer.
    std::array<Ref<SpriteRenderer>, NUM_OF_PLAYER_CONSUMABLES> PlayerMeshes;
    std::array<Ref<GameObject>, NUM_OF_PLAYER_CONSUMABLES> PlayerBones;
    std::array<std::string, NUM_OF_PLAYER_CONSUMABLES> OverrideControllers;  // animation sets
    Ref<GameObject> PlayerShopItemsParent;
    Ref<SpriteRenderer> CurrentMesh;

private:
    static int ChosenSkin();
};

}  // namespace hop

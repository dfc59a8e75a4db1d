/*
 * Connects the game screen's controls to the player's components; a component the player lacks is
 * skipped, and a null button or text is passed on as it is.
 */
#include "boosts/ShootHud.hpp"

#include "boosts/AnanasController.hpp"
#include "boosts/BulletManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

void ShootHud::Wire(GameObject& player, const Hud& hud) {
    if (auto* bullets = player.Get<BulletManager>()) bullets->BindShootButton(hud.shoot);
    if (auto* ananas = player.Get<AnanasController>()) ananas->ananasLeftText = hud.ananasLeft;
}

}  // namespace hop

/*
 * Adds the magnet under the camera unless one is found by name, and links the counter to the
 * player's Scores if it has one.
 */
#include "pickups/GemHud.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Scores.hpp"

namespace hop {

void GemHud::AddMagnet(Scene& scene, GameObject& camera) {
    if (scene.Find(MagnetName)) return;
    scene.Create(MagnetName, &camera).SetLocalPosition(MagnetOffset);
}

void GemHud::Wire(GameObject& player, UiText& counter) {
    if (auto* scores = player.Get<Scores>()) scores->coins = &counter;
}

}  // namespace hop

/*
 * Passes the player's start kind and then the death zone kind to the registry.
 */
#include "player/PlayerKinds.hpp"

#include "levels/KindRegistry.hpp"
#include "player/DeathZoneKind.hpp"
#include "player/PlayerStartKind.hpp"

namespace hop {

// One line per kind.
void PlayerKinds::Register(KindRegistry& registry) {
    registry.Register(PlayerStartKind::Kind());
    registry.Register(DeathZoneKind::Kind());
}

}  // namespace hop

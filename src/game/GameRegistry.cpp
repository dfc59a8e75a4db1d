/*
 * Fills the caller's registry by passing it to each folder's Register in turn, and keeps nothing
 * itself.
 */
#include "game/GameRegistry.hpp"

#include "areas/AreaKinds.hpp"
#include "blocks/BlockKinds.hpp"
#include "bosses/BossKinds.hpp"
#include "enemies/EnemyKinds.hpp"
#include "flow/FlowKinds.hpp"
#include "hazards/HazardKinds.hpp"
#include "levels/KindRegistry.hpp"
#include "pickups/PickupKinds.hpp"
#include "player/PlayerKinds.hpp"
#include "projectiles/ProjectileKinds.hpp"

namespace hop {

void GameRegistry::RegisterKinds(KindRegistry& kinds) {
    // One line per folder that declares kinds.
    PlayerKinds::Register(kinds);
    // A new folder of kinds needs its own call in this list, or the registry never receives what
    // it declares.
    FlowKinds::Register(kinds);
    EnemyKinds::Register(kinds);
    PickupKinds::Register(kinds);
    HazardKinds::Register(kinds);
    ProjectileKinds::Register(kinds);
    BlockKinds::Register(kinds);
    AreaKinds::Register(kinds);
    BossKinds::Register(kinds);
}

}  // namespace hop

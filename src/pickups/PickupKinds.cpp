/*
 * Hands the registry the gem, chest, life and pineapple kinds, each made by its own Kind() call; a
 * kind left out here is not registered by this function.
 */
#include "pickups/PickupKinds.hpp"

#include "levels/KindRegistry.hpp"
#include "pickups/ChestKind.hpp"
#include "pickups/GemKind.hpp"
#include "pickups/LifePickupKind.hpp"
#include "pickups/PineapplePickupKind.hpp"

namespace hop {

// One line per kind.
void PickupKinds::Register(KindRegistry& registry) {
    registry.Register(GemKind::Kind());
    registry.Register(ChestKind::Kind());
    registry.Register(LifePickupKind::Kind());
    registry.Register(PineapplePickupKind::Kind());
}

}  // namespace hop

#include "pickups/PickupKinds.hpp"

#include "levels/KindRegistry.hpp"
#include "pickups/ChestKind.hpp"
#include "pickups/GemBrickKind.hpp"
#include "pickups/GemKind.hpp"

namespace hop {

// One line per kind.
void PickupKinds::Register(KindRegistry& registry) {
    registry.Register(GemKind::Kind());
    registry.Register(ChestKind::Kind());
    registry.Register(GemBrickKind::Kind());
}

}  // namespace hop

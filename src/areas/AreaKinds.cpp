/*
 * Hands the special area and special room kinds to the kind registry, area first and room second.
 */
#include "areas/AreaKinds.hpp"

#include "areas/SpecialAreaKind.hpp"
#include "areas/SpecialRoomKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void AreaKinds::Register(KindRegistry& registry) {
    registry.Register(SpecialAreaKind::Kind());
    registry.Register(SpecialRoomKind::Kind());
}

}  // namespace hop

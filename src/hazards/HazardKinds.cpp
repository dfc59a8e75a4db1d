#include "hazards/HazardKinds.hpp"

#include "hazards/DamageTriggerKind.hpp"
#include "hazards/MovingNailsKind.hpp"
#include "hazards/NailsKind.hpp"
#include "hazards/SawKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void HazardKinds::Register(KindRegistry& registry) {
    registry.Register(DamageTriggerKind::Kind());
    registry.Register(SawKind::Kind());
    registry.Register(NailsKind::Kind());
    registry.Register(MovingNailsKind::Kind());
}

}  // namespace hop

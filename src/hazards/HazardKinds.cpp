#include "hazards/HazardKinds.hpp"

#include "hazards/DamageTriggerKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void HazardKinds::Register(KindRegistry& registry) { registry.Register(DamageTriggerKind::Kind()); }

}  // namespace hop
